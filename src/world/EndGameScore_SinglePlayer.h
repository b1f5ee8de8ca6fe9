#pragma once

#include "data/Utility_MasterClass.h"
#include "world/RisingScoreBoard.h"
#include "world/ScoringManager.h"

// The rising board of missions and HardCore: a victory or the player's death stops the spawning.
class EndGameScore_SinglePlayer : public RisingScoreBoard {
protected:
    bool FightIsOver() const override { return ScoringManager::endgame || Utility_MasterClass::playerDied; }
};
