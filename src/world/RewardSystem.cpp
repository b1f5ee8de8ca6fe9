/*
 * Drains a shared count of waiting kills through coroutines, paying and showing one kill per step.
 * PopUp calls DetermineScore before Show because Show prints the SCORE which that payment has just
 * set. DisableRewardSystem and StopPlayback undo what Show switched on, and the method table lists
 * both by name.
 */
#include "world/RewardSystem.h"

#include <string>

#include "world/ScoringManager.h"

const engine::MethodTable& RewardSystem::methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<RewardSystem>({
        {"DisableRewardSystem", &RewardSystem::DisableRewardSystem},
        {"StopPlayback", &RewardSystem::StopPlayback},
    });
    return table;
}

void RewardSystem::DisplayReward(int index, ZombieType zt) { rewrdConsecDisplay = StartCoroutine(PopUp(index, zt)); }

// Pays one waiting kill per second until none waits. A kill whose own routine never started is
// paid by whichever routine finds its count, with that routine's index and kind.
engine::Routine RewardSystem::PopUp(int index, ZombieType zt) {
    while (ScoringManager::timesToDisplayAnimation > 0) {
        ScoringManager::DetermineScore(index, zt);
        Show(index);
        // Drops before the wait, so another routine running within that second cannot pay the same
        // kill again. With 2 waiting and two routines, each pays one.
        --ScoringManager::timesToDisplayAnimation;
        co_await engine::WaitForSeconds{kSecondsPerPopUp};
    }
    ScoringManager::SCORE = 0;
    if (amountOfReward) amountOfReward->text("");
}

void RewardSystem::Show(int index) {
    const bool known = index >= 0 && index < static_cast<int>(rewardIconS.size());
    if (rewardIcon) {
        // An index outside the list keeps the previous sprite, and the icon is still shown.
        if (known) rewardIcon->sprite(rewardIconS[static_cast<std::size_t>(index)]);
        rewardIcon->enabled(true);
    }
    if (rewardAnimation) rewardAnimation->SetBool(kDisplayParameter, true);
    if (amountOfReward) amountOfReward->text("+" + std::to_string(ScoringManager::SCORE));
}

void RewardSystem::DisableRewardSystem() {
    if (rewardIcon) rewardIcon->enabled(false);
    StopPlayback();
}

void RewardSystem::StopPlayback() {
    if (rewardAnimation) rewardAnimation->SetBool(kDisplayParameter, false);
}
