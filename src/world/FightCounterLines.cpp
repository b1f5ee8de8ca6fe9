/*
 * Turns the player's counters into text for the end panels; a line with no text object is skipped.
 */
#include "world/FightCounterLines.h"

#include "data/Player_Data.h"

void FightCounterLines::Fill() const {
    Write(shards, std::to_string(Player_Data::Shards()));
    Write(headShots, std::to_string(Player_Data::_inLevelHeadshots));
    Write(kills, std::to_string(Player_Data::_inLevelKills));
    Write(headStreak, StreakLine(Player_Data::_inLevelLMHeadStreak));
}

// A streak of 4 reads "4 x 15 = 60".
std::string FightCounterLines::StreakLine(int streak) {
    return std::to_string(streak) + " x 15 = " + std::to_string(streak * 15);
}

void FightCounterLines::Write(const engine::Handle<engine::Text>& line, const std::string& value) {
    if (line) line->text(value);
}
