#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

// The skill screen's board of level marks: one line of dashes per skill.
class SkillPropertiesValue : public engine::Behaviour {
public:
    // The board that registered itself last; null once its scene is gone.
    static inline engine::Handle<SkillPropertiesValue> Instance;

    // The marks; until the UI text component exists each mark is its text.
    std::string syringe, armor, jump, melee, grenade, c4, baricade, tower, turret, bazooka, nuke;

    void Awake() override;

    // Rewrites the eleven marks from the skill levels.
    void SkillRefresh();
    // Level 1 "-", 2 "--", 3 "---", anything else "".
    static std::string SetTextToSkills(int level);
};
