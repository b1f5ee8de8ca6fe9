#pragma once

#include <string>

#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

// The lines every end panel shares: the player's Shards and the fight's kills, head shots and best
// head-shot streak.
struct FightCounterLines {
    engine::Handle<engine::Text> shards;
    engine::Handle<engine::Text> kills;
    engine::Handle<engine::Text> headShots;
    engine::Handle<engine::Text> headStreak;

    void Fill() const;

    static std::string StreakLine(int streak);
    static void Write(const engine::Handle<engine::Text>& line, const std::string& value);
};
