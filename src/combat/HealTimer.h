#pragma once

#include "combat/SkillRecharge.h"
#include "combat/SkillLevelValues.h"
#include "platform/core/Behaviour.h"

// The heal pack's button: heals the avatar and recharges.
class HealTimer : public engine::Behaviour {
public:
    float healWaitTime = SkillLevelValues::kHealWaitTime;
    float healTimer = 0.0f;
    SkillRecharge recharge;

    void Start() override;
    void Update() override;
    void HealPlayer();

    const engine::MethodTable& methods() const override;
};
