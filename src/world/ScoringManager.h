#pragma once

// The fight's scoring state that lives for the whole run: the head-shot streak and the end flag.
// (Only what the avatar and the fight statistics use so far; the score tables and the payments
// come with the kill scoring.)
class ScoringManager {
private:
    struct State {
        int consecutiveHeadshots = 0;
        int inLevelHighestConsecutive = 0;
        bool endgame = false;
    };
    static State state;

public:
    static inline auto& consecutiveHeadshots = state.consecutiveHeadshots;
    static inline auto& inLevelHighestConsecutive = state.inLevelHighestConsecutive;
    static inline auto& endgame = state.endgame;

    // The start-of-fight reset: the fight's counters, full health, no armour, spawning on.
    static void ResetPlayerIngameKillsAndScore();

    // Back to the values of a fresh process, for test fixtures; the game never calls it.
    static void ResetStaticState() { state = State(); }
};

inline ScoringManager::State ScoringManager::state;
