#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "world/RewardSystem.h"

// On the pop-up's animated object: the animation's end event hides the pop-up.
class RewardSystemAnimation : public engine::Behaviour {
public:
    engine::Handle<RewardSystem> rewardSysManager;

    void DisableRewardSystem();

    const engine::MethodTable& methods() const override;
};
