/*
 * Lays single player fields inside a fight scene and checks where the player ends up, which
 * material the start tile shows and which warnings a poorly equipped generator leaves. Two tests
 * use the ready prefab through Lay; the other two build a bare generator with Field, and one of
 * them also strips its templates. Results are read from the player instance, the generator and its
 * statics, and the fixture's list of warnings.
 */
#include <gtest/gtest.h>

#include "FieldScene.h"
#include "data/SceneNames.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/LevelGeneratorPrefabs.h"
#include "support/ExpectNear.h"
#include "world/SetMaterial.h"

namespace {

class SinglePlayerStart : public FieldScene {
protected:
    Level_Generator_SinglePlayer* Lay(const std::string& scene) {
        Level_Generator_SinglePlayer* generator = nullptr;
        // The builder writes to a local variable through a reference, so it must have run by the
        // time Fight returns; otherwise the caller gets null.
        Fight(scene, [&generator] {
            generator = LevelGeneratorPrefabs::AddSinglePlayer()->GetComponent<Level_Generator_SinglePlayer>();
        });
        return generator;
    }
    int Said(const std::string& part) const {
        int count = 0;
        // A comparison adds 0 or 1, so a line that repeats the part still counts once.
        for (const std::string& line : warnings) count += line.find(part) != std::string::npos;
        return count;
    }
};

TEST_F(SinglePlayerStart, AMissionPutsThePlayerOnTheStartAndColoursItsGround) {
    Level_Generator_SinglePlayer* g = Lay(SceneNames::kSinglePlayer);
    support::ExpectNear(ThePlayerGameObject::Instance->GetPosition(), {0.0f, 1.0f, -5.0f});
    const SetMaterial* start = engine::FindObjectOfType<SetMaterial>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->plane->GetComponent<engine::MeshRenderer>()->sharedMaterial(), g->tileMaterials[g->world()]);
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

TEST_F(SinglePlayerStart, InHardCoreThePlayerGoesFarUpTheField) {
    Lay(SceneNames::kHardCore);
    support::ExpectNear(ThePlayerGameObject::Instance->GetPosition(), Level_Generator_SinglePlayer::kHardCoreStart);
}

TEST_F(SinglePlayerStart, AStartWithoutItsPartsIsWarnedAboutOnce) {
    Field<Level_Generator_SinglePlayer>(SceneNames::kSinglePlayer, [](LevelGenerator&) {});
    EXPECT_EQ(Said("PlayerStartSpawner or SetMaterial"), 1);
    EXPECT_EQ(Level_Generator_SinglePlayer::emptyTileAvailabilityIndex, 100);
}

TEST_F(SinglePlayerStart, NoTemplatesLayNothingAndSayWhy) {
    auto* g = Field<Level_Generator_SinglePlayer>(SceneNames::kSinglePlayer, [](LevelGenerator& f) {
        f.tilePlane = engine::Prefab();
        f.playerStartLocation = engine::Prefab();
        f.tileMaterials.clear();
    });
    EXPECT_TRUE(g->startingWalls.empty());
    EXPECT_EQ(Level_Generator_SinglePlayer::emptyTileAvailabilityIndex, 0);
    EXPECT_EQ(Said("tile template is missing"), 1);
    EXPECT_EQ(Said("no tile materials"), 1);
}

}  // namespace
