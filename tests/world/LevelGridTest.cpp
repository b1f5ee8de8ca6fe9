/*
 * Compares the grids of the four generators. A table row gives the width, the cores and missions,
 * and the expected columns, rows, first x and free tiles; Lay stores the saved values, then builds
 * the matching generator. The first parameterised test derives each tile's place from its creation
 * index, the second reads the free tile count. The plain tests at the end locate the edge pieces,
 * which follow different rules in each generator.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FieldScene.h"
#include "data/Player_Data.h"
#include "data/SceneNames.h"
#include "support/CaseName.h"

namespace {

enum class Kind { SinglePlayer, HardCore, Lazy, Script };

// Width, cores and missions go in; the fields after them are what the grid should come out as.
struct GridCase {
    const char* name;
    Kind kind;
    int width;
    int cores;
    int missions;
    int columns;
    int rows;
    int firstX;
    int freeTiles;  // the older generator always draws 5 to 14 percent of obstacles
};

class LevelGrid : public FieldScene, public ::testing::WithParamInterface<GridCase> {
protected:
    LevelGenerator* Lay(const GridCase& c) {
        // Both values are static and decide the number of rows, so they are set before the scene
        // loads. Every row of the table sets both, which keeps one case from leaking into the
        // next.
        Player_Data::_powerCoresDefault = c.cores;
        Player_Data::_missionDefault = c.missions;
        // Only the width changes; the length stays at the 10 from Fill, and further rows come from
        // cores or missions.
        auto size = [&c](LevelGenerator& g) { g.widthX = c.width; };
        switch (c.kind) {
            case Kind::SinglePlayer: return Field<Level_Generator_SinglePlayer>("GridTest", size);
            case Kind::HardCore: return Field<LevelGenerator_HC_Mode>("GridTest", size);
            case Kind::Lazy: return Field<LevelGenerator_LazyMode>("GridTest", size);
            case Kind::Script: return Field<LevelGeneratorScript>("GridTest", size);
        }
        return nullptr;
    }
};

TEST_P(LevelGrid, LaysColumnByColumnTenApart) {
    const GridCase& c = GetParam();
    Lay(c);
    const std::vector<engine::Vector3> tiles = TilesInCreationOrder();
    ASSERT_EQ(static_cast<int>(tiles.size()), c.columns * c.rows);
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        // Tiles run down a column before the next one begins, so dividing by the row count gives
        // the column and the remainder gives the row. With 13 rows, tile 14 is column 1, row 1, at
        // x -50 + 10 = -40 and z 10.
        const float x = static_cast<float>(c.firstX + 10 * (i / c.rows));
        const float z = static_cast<float>(10 * (i % c.rows));
        // Lazy Mode shifts its odd rows by 5 like brickwork: tile 11 of ten rows is column 1, row
        // 1, and stands at x -45 instead of -40.
        const bool brick = c.kind == Kind::Lazy && (i % c.rows) % 2 == 1;
        EXPECT_FLOAT_EQ(tiles[i].x, brick ? x - 5.0f : x) << "tile " << i;
        EXPECT_FLOAT_EQ(tiles[i].z, z) << "tile " << i;
    }
}

TEST_P(LevelGrid, WithNoObstaclesEveryTileIsFree) {
    const GridCase& c = GetParam();
    Lay(c);
    int free = 0;
    // Each generator keeps a static count of its own, so the one that was just laid has to be
    // asked.
    switch (c.kind) {
        case Kind::SinglePlayer: free = Level_Generator_SinglePlayer::emptyTileAvailabilityIndex; break;
        case Kind::HardCore: free = LevelGenerator_HC_Mode::emptyTileAvailabilityIndex; break;
        case Kind::Lazy: free = LevelGenerator_LazyMode::emptyTileAvailabilityIndex; break;
        case Kind::Script: free = LevelGeneratorScript::emptyTileAvailabilityIndex; break;
    }
    EXPECT_EQ(free, c.freeTiles);
}

// The first x is five times the width below zero: -50 for 10 columns, -55 for 11. The last row
// grows by its 4 missions and not by its 3 cores, to 14 rows and 140 tiles; the lowest draw of 5
// percent takes 7 of them, which leaves 133.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelGrid,
    ::testing::Values(GridCase{"SinglePlayerTenByTen", Kind::SinglePlayer, 10, 0, 0, 10, 10, -50, 100},
                      GridCase{"SinglePlayerThreeCoresAddThreeRows", Kind::SinglePlayer, 10, 3, 0, 10, 13, -50, 130},
                      GridCase{"HardCoreThreeCoresAddThreeRows", Kind::HardCore, 10, 3, 0, 10, 13, -50, 130},
                      GridCase{"HardCoreOddWidthStartsAtMinus55", Kind::HardCore, 11, 0, 0, 11, 10, -55, 110},
                      GridCase{"LazyIgnoresCoresAndShiftsOddRows", Kind::Lazy, 10, 3, 0, 10, 10, -50, 100},
                      GridCase{"OlderGeneratorGrowsWithMissions", Kind::Script, 10, 3, 4, 10, 14, -50, 133}),
    CaseName());

TEST_F(FieldScene, LazyEdgePiecesStayOnTheUnshiftedColumns) {
    Field<LevelGenerator_LazyMode>(SceneNames::kLazyMode, [](LevelGenerator&) {});
    std::vector<engine::GameObject*> pieces = Named(std::string(kSide) + "0");
    ASSERT_EQ(pieces.size(), 20u);  // both outer columns, every row
    for (const engine::GameObject* piece : pieces) {
        const engine::Vector3 at = piece->transform().position();
        // Shifted along with the odd rows, the pieces would also stand at -55 and 35.
        EXPECT_TRUE(at.x == -50.0f || at.x == 40.0f) << at.x << ", " << at.z;
    }
}

TEST_F(FieldScene, SinglePlayerEdgePiecesFlankBothOuterColumnsOnEveryRow) {
    Field<Level_Generator_SinglePlayer>("GridTest", [](LevelGenerator&) {});
    std::vector<engine::GameObject*> pieces = Named(std::string(kSide) + "0");
    ASSERT_EQ(pieces.size(), 20u);
    int left = 0;
    // The left pieces stand 15 outside the first column at -50. Ten of the twenty belong there,
    // one for each row, which leaves ten for the other side.
    for (const engine::GameObject* piece : pieces) left += piece->transform().position().x == -65.0f ? 1 : 0;
    EXPECT_EQ(left, 10);
}

// The centre column's pieces stand 25 nearer than each of its tiles, as laid down; the middle row
// of an odd length gets a piece 25 out on either side.
TEST_F(FieldScene, HardCoreEndPiecesRunDownTheCentreColumnAndFlankTheMiddleRow) {
    // One core makes 11 rows, an odd length with a true middle row at z 50.
    Player_Data::_powerCoresDefault = 1;
    Field<LevelGenerator_HC_Mode>(SceneNames::kHardCore, [](LevelGenerator&) {});
    std::vector<engine::GameObject*> pieces = Named(std::string(kSide) + "0");
    std::vector<engine::Vector3> at;
    for (const engine::GameObject* piece : pieces) at.push_back(piece->transform().position());
    // Eleven pieces along the centre column plus two beside the middle row. The first tile at z 0
    // puts its piece at -25; the flanking ones stand at -50 - 25 = -75 and 40 + 25 = 65.
    EXPECT_EQ(at.size(), 13u);
    EXPECT_EQ(std::count_if(at.begin(), at.end(), [](engine::Vector3 p) { return p.x == 0.0f; }), 11);
    EXPECT_NE(std::find(at.begin(), at.end(), engine::Vector3{0.0f, 0.0f, -25.0f}), at.end());
    EXPECT_NE(std::find(at.begin(), at.end(), engine::Vector3{-75.0f, 0.0f, 50.0f}), at.end());
    EXPECT_NE(std::find(at.begin(), at.end(), engine::Vector3{65.0f, 0.0f, 50.0f}), at.end());
}

}  // namespace
