/*
 * Resets the fight's counters at start, then compares two shared counters with the last shown
 * values each frame and redraws only on a change.
 */
#include "combat/PlayerStats_LazyMode.h"

#include <string>

#include "data/Player_Data.h"
#include "world/ScoringManager.h"

void PlayerStats_LazyMode::Start() {
    ScoringManager::ResetPlayerIngameKillsAndScore();
    kill = 0;
    nomss = 0;
}

void PlayerStats_LazyMode::Update() {
    const int inLevelKills = Player_Data::_inLevelKills;
    const int streak = ScoringManager::consecutiveHeadshots;
    if (kill == inLevelKills && nomss == streak) return;
    // A streak of 2 enables images 0 and 1 and disables the others.
    for (std::size_t i = 0; i < headShotHolder.size(); ++i)
        if (headShotHolder[i]) headShotHolder[i]->enabled(static_cast<int>(i) < streak);
    if (kills) kills->text(std::to_string(inLevelKills));
    kill = inLevelKills;
    nomss = streak;
}
