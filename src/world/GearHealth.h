#pragma once

#include "platform/core/Behaviour.h"

// The hit points of a zombie's helmet or vest; bullets wear them down. (Only what the bullets
// use so far; the gear falling off comes with the zombie manager.)
class GearHealth : public engine::Behaviour {
public:
    int hitpoints = 150;
};
