/*
 * Checks how many turns the level generators spend on obstacles and what each turn leaves behind.
 * A test builds a field with scripted draws, then compares the generator's obstacles() list and
 * the objects in the scene with the static count of free tiles. The field has 100 tiles, so a
 * percentage up to 100 is also the number of turns: 12 percent gives 12 turns and leaves 88 tiles
 * free. The free-tile counters are static, so each one must be read before another field of the
 * same generator is built.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FieldScene.h"
#include "data/SceneNames.h"
#include "support/CaseName.h"

namespace {

class ObstacleTurns : public FieldScene {
protected:
    // The percentage is drawn from [min, min + 1): exactly min.
    template <class Generator>
    Generator* WithPercentage(int percent, const Draws& draws = Lowest, int obstacleCount = kObstacles) {
        return Field<Generator>("TurnsTest", [&](LevelGenerator& g) {
            Fill(g, percent, percent + 1, draws);
            // The four lists get the same entries, so the result does not depend on which of them
            // the generator reads.
            g.obstacleCubesForest = g.obstacleCubesHouses = g.obstacleCubesRuins = g.obstacleCubesBattlefield =
                Obstacles(obstacleCount);
        });
    }
    int CountOf(int entry) const { return static_cast<int>(Named(ObstacleName(entry)).size()); }
};

TEST_F(ObstacleTurns, TwelvePercentOfAHundredTilesTakesTwelveTurns) {
    LevelGenerator_LazyMode* g = WithPercentage<LevelGenerator_LazyMode>(12);
    EXPECT_EQ(g->obstacles().size(), 12u);
    EXPECT_EQ(LevelGenerator_LazyMode::emptyTileAvailabilityIndex, 88);
}

TEST_F(ObstacleTurns, ObstaclesStandOnTheirTilesTurnedByTheYawDraw) {
    // Only a draw that ends at kYawEnd is taken for the yaw and answered with 135; the others get
    // their lowest value.
    const Draws yaw = [](int low, int end) { return end == LevelGenerator::kYawEnd ? 135 : low; };
    LevelGenerator_LazyMode* g = WithPercentage<LevelGenerator_LazyMode>(12, yaw);
    const std::vector<engine::Vector3> tiles = TilesInCreationOrder();
    for (const auto& obstacle : g->obstacles()) {
        const engine::Vector3 at = obstacle->transform().position();
        EXPECT_NE(std::find(tiles.begin(), tiles.end(), at), tiles.end());
        EXPECT_NEAR(obstacle->transform().eulerAngles().y, 135.0f, 0.01f);
        EXPECT_EQ(obstacle->transform().parent(), &g->centerOfTheWorld->transform());
    }
}

// The outer columns of HardCore's field stay open: a turn that meets one places nothing, and
// that tile is neither an obstacle's nor free.
TEST_F(ObstacleTurns, HardCoreTurnsThatMeetAnOuterColumnPlaceNothing) {
    LevelGenerator_HC_Mode* g = WithPercentage<LevelGenerator_HC_Mode>(30);
    int outer = 0;
    for (const auto& obstacle : g->obstacles()) {
        const float x = obstacle->transform().position().x;
        EXPECT_TRUE(x != -50.0f && x != 40.0f) << x;
    }
    // Two columns of ten make 20 outer tiles. A turn that meets one takes it off the free list
    // without placing anything, so with 27 obstacles placed, 3 turns are spent on outer tiles and
    // 17 of those stay free.
    for (const engine::Vector3& at : Positions(LevelGenerator_HC_Mode::emptyTiles)) outer += at.x == -50.0f || at.x == 40.0f;
    const int placed = static_cast<int>(g->obstacles().size());
    EXPECT_LT(placed, 30);  // with 20 outer tiles in 100 a few turns meet one, for this seed
    EXPECT_EQ(LevelGenerator_HC_Mode::emptyTileAvailabilityIndex, 70);
    EXPECT_EQ(outer, 20 - (30 - placed));
}

TEST_F(ObstacleTurns, TheLastEntryOfTheListStandsAtMostOnce) {
    // Every obstacle draw picks the last drawable entry.
    const Draws last = [](int low, int end) { return low == 0 && (end == 3 || end == 4) ? end - 1 : low; };
    // A draw over [0, 4) gives entry 3 and one over [0, 3) gives entry 2. One against 19 therefore
    // means that the range shrinks once the last entry has been used.
    WithPercentage<LevelGenerator_LazyMode>(20, last);
    EXPECT_EQ(CountOf(3), 1);
    EXPECT_EQ(CountOf(2), 19);
}

TEST_F(ObstacleTurns, AOneEntryListKeepsPlacingItsOnlyEntry) {
    // With one entry there is nothing else to draw from, so the once-only rule for the last entry
    // must not apply.
    WithPercentage<LevelGenerator_LazyMode>(10, Lowest, 1);
    EXPECT_EQ(CountOf(0), 10);
}

struct OverfullCase {
    const char* name;
    int percent;
};

class ObstacleTurnsOverfull : public ObstacleTurns, public ::testing::WithParamInterface<OverfullCase> {};

// More turns than tiles end when the tiles run out.
TEST_P(ObstacleTurnsOverfull, StopsWhenTheTilesRunOut) {
    LevelGenerator_LazyMode* g = WithPercentage<LevelGenerator_LazyMode>(GetParam().percent);
    EXPECT_EQ(g->obstacles().size(), 100u);
    EXPECT_EQ(LevelGenerator_LazyMode::emptyTileAvailabilityIndex, 0);
    LevelGenerator_HC_Mode* hc = WithPercentage<LevelGenerator_HC_Mode>(GetParam().percent);
    // The 20 outer tiles are used up as well but get no obstacle: 100 - 20 = 80.
    EXPECT_EQ(hc->obstacles().size(), 80u);
    EXPECT_EQ(LevelGenerator_HC_Mode::emptyTileAvailabilityIndex, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, ObstacleTurnsOverfull,
                         ::testing::Values(OverfullCase{"AllTheTiles", 100}, OverfullCase{"MoreThanAllTheTiles", 150},
                                           OverfullCase{"FarBeyond", 100000}),
                         CaseName());

TEST_F(ObstacleTurns, AWorldWithoutObstaclesUsesUpItsTurnsOnBareTiles) {
    // A turn takes its tile even with nothing to place: 100 - 12 = 88.
    LevelGenerator_LazyMode* g = WithPercentage<LevelGenerator_LazyMode>(12, Lowest, 0);
    EXPECT_TRUE(g->obstacles().empty());
    EXPECT_EQ(LevelGenerator_LazyMode::emptyTileAvailabilityIndex, 88);
}

TEST_F(ObstacleTurns, ANegativePercentagePlacesNothing) {
    LevelGenerator_LazyMode* g = WithPercentage<LevelGenerator_LazyMode>(-40);
    EXPECT_TRUE(g->obstacles().empty());
    EXPECT_EQ(LevelGenerator_LazyMode::emptyTileAvailabilityIndex, 100);
}

// The older generator places its enemy attack prop first: k + 1 turns, k = (draw x turns) / 100.
TEST_F(ObstacleTurns, TheOlderGeneratorPlacesAttackPropsFirst) {
    // The draw over [5, 15) is answered with its highest value, 14, which serves both as the
    // percentage and as the draw in k; Fill's own percentages are 0 here.
    const Draws draws = [](int low, int end) { return low == 5 && end == 15 ? 14 : low; };
    Player_Data::_missionDefault = 0;
    auto* g = Field<LevelGeneratorScript>("TurnsTest", [&](LevelGeneratorScript& s) {
        Fill(s, 0, 0, draws);
        s.enemyAttackProps = {engine::Prefab(kAttackProp)};
    });
    // 14 percent of 100 tiles: 14 turns; k = 14 x 14 / 100 = 1, so two props.
    EXPECT_EQ(g->obstacles().size(), 14u);
    EXPECT_EQ(Named(kAttackProp).size(), 2u);
    EXPECT_EQ(g->obstacles()[0]->name(), kAttackProp);
    EXPECT_EQ(g->obstacles()[1]->name(), kAttackProp);
}

TEST_F(ObstacleTurns, TheOlderGeneratorWithoutAttackPropsLeavesThoseTilesBare) {
    const Draws draws = [](int low, int end) { return low == 5 && end == 15 ? 14 : low; };
    auto* g = Field<LevelGeneratorScript>("TurnsTest", [&](LevelGeneratorScript& s) { Fill(s, 0, 0, draws); });
    // Two of the 14 turns belong to the attack props and place nothing, which leaves 12.
    EXPECT_EQ(g->obstacles().size(), 12u);
}

}  // namespace
