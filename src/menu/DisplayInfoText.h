#pragma once

#include <string>

#include "platform/core/Behaviour.h"

// Marks a selectable object: the line the gaze shows for it; its first word labels the action button.
class DisplayInfoText : public engine::Behaviour {
public:
    std::string infoText;
    std::string cantPlayNoWeapon;  // not read
};
