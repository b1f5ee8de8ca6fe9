#pragma once

#include <string>

#include "platform/core/Behaviour.h"

// Names the weapon page shown first; no behaviour of its own.
class SetStartWeaponTag : public engine::Behaviour {
public:
    std::string TAG;
};
