#pragma once

#include "platform/core/Behaviour.h"

// A skill box that a shot opens. (Only what the bullets use so far; the skill button it wakes
// comes with the in-fight skills.)
class ActivateSkill : public engine::Behaviour {
public:
    bool skillGranted = false;

    void Activate() { skillGranted = true; }
};
