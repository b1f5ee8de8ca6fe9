/*
 * Passes the hide call on to the linked RewardSystem, which owns the icon and the animator flag;
 * without a link nothing happens.
 */
#include "world/RewardSystemAnimation.h"

const engine::MethodTable& RewardSystemAnimation::methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<RewardSystemAnimation>({
        {"DisableRewardSystem", &RewardSystemAnimation::DisableRewardSystem},
    });
    return table;
}

void RewardSystemAnimation::DisableRewardSystem() {
    if (rewardSysManager) rewardSysManager->DisableRewardSystem();
}
