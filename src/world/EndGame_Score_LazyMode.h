#pragma once

#include "world/RisingScoreBoard.h"
#include "world/ScoringManager.h"

// The rising board of Lazy Mode: the end line stops the spawning.
class EndGame_Score_LazyMode : public RisingScoreBoard {
protected:
    bool FightIsOver() const override { return ScoringManager::endgame; }
};
