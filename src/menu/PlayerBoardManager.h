#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

// The player's board: the record's progress and statistics, followed every frame.
class PlayerBoardManager : public engine::Behaviour {
public:
    engine::Handle<engine::Text> level;  // not written
    engine::Handle<engine::Text> mission, shards, zollars, powerCores, skillTier, headshots, totalKills;
    // The records the player chases: the longest head-shot streak, the longest HardCore survival
    // and the most Lazy Mode kills.
    engine::Handle<engine::Text> highestHeadStreak, bestSurvivalTime, lazyModeTopKills;

    void Update() override;
};
