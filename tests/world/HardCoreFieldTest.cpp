/*
 * Checks how the HardCore generator hands its field to the zombie spawner. Laying the field fills
 * a static list of free tiles, the spawner's static list receives a position for each of them, and
 * the tiles themselves are destroyed by the next frame. Tests that need tile positions therefore
 * read them straight after Lay, and those about the clean-up run one frame first.
 */
#include <gtest/gtest.h>

#include "FieldScene.h"
#include "data/SceneNames.h"
#include "support/ExpectNear.h"

namespace {

class HardCoreField : public FieldScene {
protected:
    // The range [12, 13) leaves 12 as the only possible percentage, so the field holds both
    // obstacles and free tiles. It replaces the 0 to 0 that Fill has set.
    LevelGenerator_HC_Mode* Lay(bool withSpawner = true) {
        return Field<LevelGenerator_HC_Mode>(
            SceneNames::kHardCore,
            [](LevelGenerator& g) {
                g.minPropPercentage = 12;
                g.maxPropPercentage = 13;
            },
            withSpawner);
    }
};

TEST_F(HardCoreField, EveryFreeTileBecomesASpawnPositionInQueueOrder) {
    Lay();
    // No frame may run before this line, or the handles would be null and Positions would return
    // its far-off marker for them.
    const std::vector<engine::Vector3> free = Positions(LevelGenerator_HC_Mode::emptyTiles);
    const std::vector<engine::Vector3>& spawns = ZombieSpawner_HC::zombieLocationsList_HC;
    ASSERT_EQ(static_cast<int>(spawns.size()), LevelGenerator_HC_Mode::emptyTileAvailabilityIndex);
    ASSERT_EQ(spawns.size(), free.size());
    for (std::size_t i = 0; i < spawns.size(); ++i) {
        // Only the height differs from the tile: x and z are taken over unchanged, so exact
        // equality is right here.
        EXPECT_EQ(spawns[i], (engine::Vector3{free[i].x, LevelGenerator_HC_Mode::kSpawnHeight, free[i].z})) << i;
    }
}

TEST_F(HardCoreField, TheTilesGoOnceTheFieldStandsAndTheRestStays) {
    LevelGenerator_HC_Mode* g = Lay();
    // The handles are copied before the frame runs. They turn null when their object is destroyed,
    // which is what the checks below rely on.
    const std::vector<engine::Handle<engine::GameObject>> tiles = g->startingWalls;
    const std::vector<engine::Handle<engine::GameObject>> obstacles = g->obstacles();
    ASSERT_FALSE(obstacles.empty());
    Frames(1);
    for (const auto& tile : tiles) EXPECT_TRUE(tile.IsNull());
    for (const auto& tile : LevelGenerator_HC_Mode::emptyTiles) EXPECT_TRUE(tile.IsNull());
    for (const auto& obstacle : obstacles) EXPECT_FALSE(obstacle.IsNull());
    EXPECT_FALSE(g->backgroundTile.IsNull());
    EXPECT_FALSE(g->centerOfTheWorld.IsNull());
    // The positions outlive the tiles they came from.
    EXPECT_EQ(static_cast<int>(ZombieSpawner_HC::zombieLocationsList_HC.size()),
              LevelGenerator_HC_Mode::emptyTileAvailabilityIndex);
}

TEST_F(HardCoreField, ThePlayerGoesUpOnThePlatform) {
    Lay();
    support::ExpectNear(ThePlayerGameObject::Instance->GetPosition(), LevelGenerator_HC_Mode::kPlayerStart);
}

TEST_F(HardCoreField, WithoutTheSpawnerTheFieldIsLaidAndOneWarningSaysSo) {
    Lay(false);
    EXPECT_GT(LevelGenerator_HC_Mode::emptyTileAvailabilityIndex, 0);
    EXPECT_TRUE(ZombieSpawner_HC::zombieLocationsList_HC.empty());
    int said = 0;
    // A bool adds 0 or 1, so this counts matching lines and would also catch a warning given
    // twice.
    for (const std::string& line : warnings) said += line.find("no HardCore spawner") != std::string::npos;
    EXPECT_EQ(said, 1);
}

TEST_F(HardCoreField, AlwaysTakesTheHousesPieces) {
    auto* g = Field<LevelGenerator_HC_Mode>(SceneNames::kHardCore, [](LevelGenerator& f) {
        f.minPropPercentage = 12;
        f.maxPropPercentage = 13;
        // With the other lists empty, a generator that followed the drawn world would have nothing
        // to lay.
        f.obstacleCubesForest = f.obstacleCubesRuins = f.obstacleCubesBattlefield = {};
        f.obstacleCubesHouses = Obstacles(1);
    });
    EXPECT_FALSE(g->obstacles().empty());
}

}  // namespace
