#pragma once

#include "combat/SkillRecharge.h"
#include "platform/core/Behaviour.h"

// The grenade button's recharge; the throw itself is ThrowGranade's, on the same button.
class GranadeThrowTimer : public engine::Behaviour {
public:
    float bombWaitTime = 0.0f;
    float bombTimer = 0.0f;
    SkillRecharge recharge;

    void Start() override;
    void Update() override;
    void BoombClicked();
};
