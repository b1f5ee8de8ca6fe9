/*
 * Computes spawner settings from tables and small step rules, with no state kept between calls.
 * Levels pass through Row before gear or a group is chosen, and tiers and slots are clamped before
 * they index a table. SpecialRange and PointsNeeded describe the same slots and must change
 * together.
 */
#include "world/SpawnRules.h"

#include <cmath>

namespace {

constexpr int kTierRows = 12;
constexpr int kWaveQuota[kTierRows] = {10, 20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 70};
constexpr int kLevelAdded[kTierRows] = {0, 0, 0, 0, 1, 2, 2, 3, 3, 4, 5, 4};

int Clamped(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

}  // namespace

SpawnRules::MissionStart SpawnRules::MissionStartFor(int tier) {
    const int row = Clamped(tier, 0, kTierRows - 1);
    // The division is in integers: tiers 0 to 9 give a zombieSpeed of 0, tier 10 gives 1.
    MissionStart start{kWaveQuota[row], kLevelAdded[row], 5.0f - static_cast<float>(tier), 10.0f,
                       static_cast<float>(tier / 10)};
    if (tier <= 2) {
        start.interval = 7.0f;
    } else {
        start.speedMax = 10.0f + 5.0f * static_cast<float>(tier);
    }
    return start;
}

// Levels above 5 share row 5 too, so level 8 gets the same gear and group as level 5.
int SpawnRules::Row(int level) { return level < 0 || level > 5 ? 5 : level; }

// slotCount must match the slots written, because unused entries are 0, which is itself a valid
// slot.
SpawnRules::SpecialGroup SpawnRules::GroupFor(Mode mode, int level) {
    switch (Row(level)) {
        case 2: return {7, 0, {0}, 1};
        case 3: return {6, 1, {0, 1}, 2};
        case 4: return {5, 3, {0, 1, 2}, 3};
        case 5:
            if (mode == Mode::Missions) return {4, 5, {0, 1, 2, 2}, 4};
            return {4, 5, {0, 1, 1, 0}, 4};
        default: return {};
    }
}

bool SpawnRules::WearsVest(int level) { return Row(level) >= 1; }
bool SpawnRules::WearsHelmet(int level) { return Row(level) >= 4; }

SpawnRules::IndexRange SpawnRules::SpecialRange(Mode mode, int slot, int points) {
    // A written end of -1 reaches the last point.
    static constexpr IndexRange kMissions[3] = {{0, 10}, {20, 40}, {25, -1}};
    static constexpr IndexRange kHardCore[3] = {{10, -1}, {20, -1}, {30, -1}};
    // For Missions slot 1, 30 points give [20, 30) and 15 points give [14, 15). An empty list
    // gives [0, 0), which has nothing to draw.
    const IndexRange written = (mode == Mode::Missions ? kMissions : kHardCore)[Clamped(slot, 0, 2)];
    const int end = written.end < 0 || written.end > points ? points : written.end;
    const int first = written.first > points - 1 ? points - 1 : written.first;
    return {first < 0 ? 0 : first, end};
}

int SpawnRules::PointsNeeded(Mode mode, int slot) {
    static constexpr int kMissions[3] = {10, 40, 26};
    static constexpr int kHardCore[3] = {11, 21, 31};
    return (mode == Mode::Missions ? kMissions : kHardCore)[Clamped(slot, 0, 2)];
}

// At tier 3 the levels run 3, 4, 5 and then 3 again.
int SpawnRules::NextMissionLevel(int level, int tier) { return level > tier + 1 ? tier : level + 1; }

int SpawnRules::NextHardCoreLevel(int level, int tier) { return level > tier ? tier : level + 1; }

// From 2 the steps are 1.5, 1, 0.5 and then 2 again.
float SpawnRules::NextInterval(float interval) { return interval >= 1.0f ? interval - 0.5f : 2.0f; }

float SpawnRules::NextLazyInterval(float interval) { return interval > 1.0f ? interval - 0.5f : 1.0f; }

// 10 grows to 15, then 22, then 33; a threshold below 2 would stay put, as its floored half is 0.
float SpawnRules::NextLazyThreshold(float threshold) { return threshold + std::floor(threshold / 2.0f); }

// The limits are exclusive: tier 2 rejects a point at exactly 20.
bool SpawnRules::GridAdmits(int tier, float localZ) {
    if (tier <= 1) return localZ < 4.0f;
    if (tier == 2) return localZ < 20.0f;
    if (tier == 3) return localZ < 36.0f;
    if (tier == 4) return localZ < 51.0f;
    return true;
}
