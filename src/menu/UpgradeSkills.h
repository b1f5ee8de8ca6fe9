#pragma once

#include "platform/core/Behaviour.h"

// A skill item of the skill upgrade screen; the gaze hands its skill to the screen.
// Only what the gaze uses so far; the skill screen fills in the rest.
class UpgradeSkills : public engine::Behaviour {
public:
    int assigned = 0;
    void AssignSkillEnum() { ++assigned; }
};
