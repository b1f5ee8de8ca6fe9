#pragma once

#include "platform/core/Behaviour.h"

// An ammunition box that a shot picks up. (Only what the bullets use so far; the refill comes
// with the pick-ups.)
class LookAtPlayer : public engine::Behaviour {
public:
    bool givenAmmo = false;

    void GetBullets() { givenAmmo = true; }
};
