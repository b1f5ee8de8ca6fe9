#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/Slider.h"

// The armour skill: puts on the armour its level gives; at level 3 it mends itself by the
// player's tier every 5 s in which it took no hit.
class OnEnableArmor : public engine::Behaviour {
public:
    static constexpr int kAutoRepairLevel = 3;
    static constexpr float kRepairPause = 5.0f;

    engine::Handle<engine::Slider> armor;
    float controlValue = 0.0f;
    float timerToStartRegeneration = 0.0f;
    float timerToRegenerate = 0.0f;

    void OnEnable() override;
    void Update() override;
};
