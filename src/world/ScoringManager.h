#pragma once

// The scoring of a fight. Only the end-of-fight flag so far, which the gaze selector waits for in Lazy Mode.
class ScoringManager {
public:
    static inline bool endgame = false;

    static void ResetStaticState() { endgame = false; }
};
