#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace engine {
class Text;
}

// The skill screen's board of level marks: one line of dashes per skill.
class SkillPropertiesValue : public engine::Behaviour {
public:
    // The board that registered itself last; null once its scene is gone.
    static inline engine::Handle<SkillPropertiesValue> Instance;

    engine::Handle<engine::Text> syringe, armor, jump, melee, grenade, c4, baricade, tower, turret, bazooka, nuke;

    void Awake() override;
    void Start() override;
    // While the record has unsaved changes the marks follow the levels.
    void Update() override;

    // Rewrites the eleven marks from the skill levels.
    void SkillRefresh();
    // Level 1 "-", 2 "--", 3 "---", anything else "".
    static std::string SetTextToSkills(int level);
};
