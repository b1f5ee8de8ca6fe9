#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class SkillActivationBoxes;

// A skill box that a shot opens: it grants its pair's first or second skill.
class ActivateSkill : public engine::Behaviour {
public:
    static constexpr const char* kTag = "SkillBox";

    engine::Handle<SkillActivationBoxes> skill;
    // true grants the pair's first skill, false its second.
    bool skillNumber = true;
    // A shot has reached this box.
    bool skillGranted = false;

    void Activate();
};
