/*
 * Pins down the spawn rules as plain functions, with no scene or engine objects. Tables cover the
 * values chosen by tier, level, mode and point count, while the step rules are run in a loop that
 * feeds each result back in, so a whole sequence is compared at once. The sequences show where a
 * value wraps, swings or stops, which a single call would not reveal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/SpawnRules.h"

namespace {

using Mode = SpawnRules::Mode;

struct StartCase {
    int tier;
    int quota;
    int levelAdded;
    float interval;
    float speedMax;
    float zombieSpeed;
};

class MissionStartTable : public testing::TestWithParam<StartCase> {};

TEST_P(MissionStartTable, TierSetsQuotaLevelIntervalAndTopSpeed) {
    const StartCase c = GetParam();
    const SpawnRules::MissionStart start = SpawnRules::MissionStartFor(c.tier);
    EXPECT_EQ(start.waveQuota, c.quota);
    EXPECT_EQ(start.levelAdded, c.levelAdded);
    EXPECT_FLOAT_EQ(start.interval, c.interval);
    EXPECT_FLOAT_EQ(start.speedMax, c.speedMax);
    EXPECT_FLOAT_EQ(start.zombieSpeed, c.zombieSpeed);
}

// From tier 3 on, the interval is 5 minus the tier and the top speed is 10 plus 5 times the tier:
// tier 6 gives -1 and 40, tier 14 gives -9 and 80. The quota stays at 70 from tier 10. The added
// level peaks at 5 on tier 10 and is back at 4 on tier 11, so it can't be replaced by a steadily
// rising formula.
INSTANTIATE_TEST_SUITE_P(Tiers, MissionStartTable,
                         testing::Values(StartCase{0, 10, 0, 7, 10, 0}, StartCase{1, 20, 0, 7, 10, 0},
                                         StartCase{2, 25, 0, 7, 10, 0}, StartCase{3, 30, 0, 2, 25, 0},
                                         StartCase{4, 35, 1, 1, 30, 0}, StartCase{5, 40, 2, 0, 35, 0},
                                         StartCase{6, 45, 2, -1, 40, 0}, StartCase{7, 50, 3, -2, 45, 0},
                                         StartCase{8, 55, 3, -3, 50, 0}, StartCase{9, 60, 4, -4, 55, 0},
                                         StartCase{10, 70, 5, -5, 60, 1}, StartCase{11, 70, 4, -6, 65, 1},
                                         StartCase{14, 70, 4, -9, 80, 1}),
                         [](const testing::TestParamInfo<StartCase>& info) {
                             return "Tier" + std::to_string(info.param.tier);
                         });

struct LevelCase {
    int level;
    bool vest;
    bool helmet;
    int after;
    int liveLimit;
    std::vector<int> missionSlots;
    std::vector<int> hardCoreSlots;
};

// Entries past slotCount are not part of the group, so they are left out of the comparison.
std::vector<int> Slots(const SpawnRules::SpecialGroup& group) {
    return std::vector<int>(group.slots.begin(), group.slots.begin() + group.slotCount);
}

class SpecialsByLevel : public testing::TestWithParam<LevelCase> {};

TEST_P(SpecialsByLevel, LevelDecidesGearAndTheGroupOfSpecials) {
    const LevelCase c = GetParam();
    EXPECT_EQ(SpawnRules::WearsVest(c.level), c.vest);
    EXPECT_EQ(SpawnRules::WearsHelmet(c.level), c.helmet);
    const SpawnRules::SpecialGroup missions = SpawnRules::GroupFor(Mode::Missions, c.level);
    const SpawnRules::SpecialGroup hardCore = SpawnRules::GroupFor(Mode::HardCore, c.level);
    EXPECT_EQ(Slots(missions), c.missionSlots);
    EXPECT_EQ(Slots(hardCore), c.hardCoreSlots);
    // Levels 0 and 1 have no group, so the spawn count and live limit in their rows are not
    // compared with anything.
    if (c.missionSlots.empty()) return;
    EXPECT_EQ(missions.afterSpawns, c.after);
    EXPECT_EQ(missions.liveSpecialsMax, c.liveLimit);
    EXPECT_EQ(hardCore.afterSpawns, c.after);
    EXPECT_EQ(hardCore.liveSpecialsMax, c.liveLimit);
}

// Levels 5 and 9 share one row of results, and so does -1: a level below zero gets the top group
// and full gear, not the empty group of level 0.
INSTANTIATE_TEST_SUITE_P(
    Levels, SpecialsByLevel,
    testing::Values(LevelCase{0, false, false, 0, 0, {}, {}}, LevelCase{1, true, false, 0, 0, {}, {}},
                    LevelCase{2, true, false, 7, 0, {0}, {0}}, LevelCase{3, true, false, 6, 1, {0, 1}, {0, 1}},
                    LevelCase{4, true, true, 5, 3, {0, 1, 2}, {0, 1, 2}},
                    LevelCase{5, true, true, 4, 5, {0, 1, 2, 2}, {0, 1, 1, 0}},
                    LevelCase{9, true, true, 4, 5, {0, 1, 2, 2}, {0, 1, 1, 0}},
                    LevelCase{-1, true, true, 4, 5, {0, 1, 2, 2}, {0, 1, 1, 0}}),
    [](const testing::TestParamInfo<LevelCase>& info) {
        // Test names may hold only letters, digits and underscores, so the minus sign of -1 can't
        // go into the name.
        const int level = info.param.level;
        return level < 0 ? std::string("LevelBelowZero") : "Level" + std::to_string(level);
    });

struct RangeCase {
    const char* name;
    Mode mode;
    int slot;
    int points;
    int first;
    int end;
};

class SpecialRanges : public testing::TestWithParam<RangeCase> {};

// A short list narrows a slot's range to its last points and never reaches past the list.
TEST_P(SpecialRanges, RangeStaysInsideThePointList) {
    const RangeCase c = GetParam();
    // The end is exclusive. Mission slot 1 covers 20 to 40 on a full list; with 30 points the end
    // drops to 30, and with 5 points the start also drops, to 4, which leaves the single index 4.
    // The range must not be empty, since a point is picked from it.
    const SpawnRules::IndexRange range = SpawnRules::SpecialRange(c.mode, c.slot, c.points);
    EXPECT_EQ(range.first, c.first);
    EXPECT_EQ(range.end, c.end);
    EXPECT_LT(range.first, range.end);
    EXPECT_LE(range.end, c.points);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, SpecialRanges,
    testing::Values(RangeCase{"MissionsSlot0", Mode::Missions, 0, 50, 0, 10},
                    RangeCase{"MissionsSlot1", Mode::Missions, 1, 50, 20, 40},
                    RangeCase{"MissionsSlot2", Mode::Missions, 2, 50, 25, 50},
                    RangeCase{"HardCoreSlot0", Mode::HardCore, 0, 50, 10, 50},
                    RangeCase{"HardCoreSlot1", Mode::HardCore, 1, 50, 20, 50},
                    RangeCase{"HardCoreSlot2", Mode::HardCore, 2, 50, 30, 50},
                    RangeCase{"MissionsSlot0OnFivePoints", Mode::Missions, 0, 5, 0, 5},
                    RangeCase{"MissionsSlot1OnFivePoints", Mode::Missions, 1, 5, 4, 5},
                    RangeCase{"MissionsSlot1OnThirtyPoints", Mode::Missions, 1, 30, 20, 30},
                    RangeCase{"HardCoreSlot2OnOnePoint", Mode::HardCore, 2, 1, 0, 1}),
    [](const testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

TEST(SpawnRules, MissionLevelClimbsToTierPlusTwoThenStartsOverAtTier) {
    std::vector<int> levels;
    // With tier 1 the level may reach 3, and the step after that returns to 1, not to 0.
    for (int level = 1, i = 0; i < 5; ++i) levels.push_back(level = SpawnRules::NextMissionLevel(level, 1));
    EXPECT_EQ(levels, (std::vector<int>{2, 3, 1, 2, 3}));
}

TEST(SpawnRules, HardCoreLevelClimbsThenSwingsBetweenTierAndOneAbove) {
    std::vector<int> levels;
    // Starting below the tier, the level climbs 1, 2, 3, 4; from then on it falls back one step to
    // 3 and rises again, without returning to 1.
    for (int level = 0, i = 0; i < 6; ++i) levels.push_back(level = SpawnRules::NextHardCoreLevel(level, 3));
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4, 3, 4}));
}

TEST(SpawnRules, LevelUpIntervalShortensByHalvesThenStartsOverAtTwo) {
    std::vector<float> intervals;
    // The declaration makes i a float as well, which counts exactly at this size. Halves are exact
    // in binary too, so the vectors can be compared with ==. The step from 0.5 would reach 0, and
    // that is where 2 comes in.
    for (float interval = 2.0f, i = 0; i < 5; ++i) intervals.push_back(interval = SpawnRules::NextInterval(interval));
    EXPECT_EQ(intervals, (std::vector<float>{1.5f, 1.0f, 0.5f, 2.0f, 1.5f}));
    // An interval at or below 0, as from tier 5 on, becomes 2 at the first level-up.
    EXPECT_FLOAT_EQ(SpawnRules::NextInterval(-1.0f), 2.0f);
}

TEST(SpawnRules, LazyIntervalShortensToOneAndStays) {
    std::vector<float> intervals;
    // Ten steps are two more than the eight needed to get from 5 to 1, so the list also shows that
    // the value holds there.
    for (float interval = 5.0f, i = 0; i < 10; ++i) intervals.push_back(interval = SpawnRules::NextLazyInterval(interval));
    EXPECT_EQ(intervals, (std::vector<float>{4.5f, 4.0f, 3.5f, 3.0f, 2.5f, 2.0f, 1.5f, 1.0f, 1.0f, 1.0f}));
}

TEST(SpawnRules, LazyKillThresholdsGrowByHalfOfThemselves) {
    std::vector<float> thresholds{10.0f};
    // The fraction is dropped at each step and does not carry over: 15 gives 22.5, kept as 22, and
    // 22 then gives 33 rather than 33.75.
    for (int i = 0; i < 6; ++i) thresholds.push_back(SpawnRules::NextLazyThreshold(thresholds.back()));
    EXPECT_EQ(thresholds, (std::vector<float>{10, 15, 22, 33, 49, 73, 109}));
}

struct GridCase {
    const char* name;
    int tier;
    float localZ;
    bool kept;
};

class MissionGrid : public testing::TestWithParam<GridCase> {};

TEST_P(MissionGrid, TierDecidesWhichPointsStay) {
    EXPECT_EQ(SpawnRules::GridAdmits(GetParam().tier, GetParam().localZ), GetParam().kept);
}

// The limits are exclusive, so a point exactly on one is dropped: 4 for tier 1, 20 for tier 2, 36
// for tier 3 and 51 for tier 4. Tier 5 keeps a point even at 500.
INSTANTIATE_TEST_SUITE_P(Points, MissionGrid,
                         testing::Values(GridCase{"Tier0Below4", 0, 3.9f, true}, GridCase{"Tier1At4", 1, 4.0f, false},
                                         GridCase{"Tier2At19_9", 2, 19.9f, true}, GridCase{"Tier2At20", 2, 20.0f, false},
                                         GridCase{"Tier3At35_9", 3, 35.9f, true}, GridCase{"Tier3At36", 3, 36.0f, false},
                                         GridCase{"Tier4At50_9", 4, 50.9f, true}, GridCase{"Tier4At51", 4, 51.0f, false},
                                         GridCase{"Tier5Anywhere", 5, 500.0f, true}),
                         [](const testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

}  // namespace
