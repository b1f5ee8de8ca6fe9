/*
 * Checks how a tile shows its portal cube, how cleaning frees it, when a portal tile asks for its
 * restore, and which angles a side wall may draw. The tile tests share one scene builder and
 * compare the tile's current material with two remembered ones: the one it started with and the
 * one for a freed tile. Cleaning begins in one call and has its visible result a frame later, so
 * the tests run frames between the call and the checks.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitive.h"
#include "support/CaseName.h"
#include "world/HealRestorePortalTile.h"
#include "world/SideWallRandomRotate.h"
#include "world/TileClass.h"

namespace {

// A tile with its portal cube, a cleaning effect and a freed colour.
class TileScene : public WorldFixture {
protected:
    TileClass* Tile(bool spawner) {
        Load("TileTest", [this, spawner] {
            engine::GameObject* object = engine::CreatePrimitive(engine::PrimitiveType::Cube, "Tile");
            // The settings below are made right after the component is added and while the scene
            // is still loading, so the tile already has them when the first test line looks at its
            // cube.
            tile = object->AddComponent<TileClass>();
            tile->spawnerTile = spawner;
            engine::GameObject* cube = engine::GameObject::Create("PortalCube");
            cube->transform().SetParent(&object->transform(), false);
            tile->portalCube = cube;
            tile->cleaningInProgress = engine::GameObject::Create("Dust")->AddComponent<engine::ParticleSystem>();
            tile->onFreeTileMat = freed;
            // Kept so that a test can show that the material was left alone, not merely that it
            // differs from the freed one.
            startMaterial = object->GetComponent<engine::MeshRenderer>()->sharedMaterial();
        });
        return tile.get();
    }
    std::shared_ptr<engine::Material> Shown() const {
        return tile->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    }

    engine::Handle<TileClass> tile;
    std::shared_ptr<engine::Material> freed = engine::Material::Create();
    std::shared_ptr<engine::Material> startMaterial;
};

struct CubeCase {
    const char* name;
    bool spawner;
};

// The scene fixture is no parameterised test itself, so the parameter interface is added here and
// the plain TEST_F tests can go on using TileScene.
class TileCube : public TileScene, public ::testing::WithParamInterface<CubeCase> {};

TEST_P(TileCube, ShowsThePortalCubeOnlyOnASpawnerTile) {
    Tile(GetParam().spawner);
    EXPECT_EQ(tile->portalCube->activeSelf(), GetParam().spawner);
}

INSTANTIATE_TEST_SUITE_P(Table, TileCube,
                         ::testing::Values(CubeCase{"SpawnerTile", true}, CubeCase{"PlainTile", false}), CaseName());

TEST_F(TileScene, CleaningASpawnerTileFreesItOnTheNextCalls) {
    Tile(true);
    tile->StartCleaningTheTile();
    // The tile counts as cleaned from the call itself, while the cube and the colour change later.
    // Code that asks cleaned() must not take it to mean that the cube has gone.
    EXPECT_TRUE(tile->cleaned());
    EXPECT_TRUE(tile->cleaningInProgress->isPlaying());
    Frames(1);
    EXPECT_FALSE(tile->portalCube->activeSelf());
    EXPECT_EQ(Shown(), freed);
}

TEST_F(TileScene, ATileIsCleanedOnce) {
    Tile(true);
    tile->StartCleaningTheTile();
    Frames(1);
    // Undoes the visible results of the first cleaning by hand. If the second call did anything,
    // the effect would play again or the cube would go off, so both staying put proves that it was
    // turned away.
    tile->cleaningInProgress->Stop();
    tile->portalCube->SetActive(true);
    tile->StartCleaningTheTile();
    Frames(1);
    EXPECT_FALSE(tile->cleaningInProgress->isPlaying());
    EXPECT_TRUE(tile->portalCube->activeSelf());
}

TEST_F(TileScene, FreeingAPlainTileDoesNothing) {
    Tile(false);
    // A plain tile hides its cube from the start, so it is switched on here; otherwise the check
    // after MakeMeFree couldn't tell whether the call had touched it.
    tile->portalCube->SetActive(true);
    tile->MakeMeFree();
    EXPECT_TRUE(tile->portalCube->activeSelf());
    EXPECT_EQ(Shown(), startMaterial);
}

TEST_F(TileScene, AMissingPortalCubeIsWarnedAboutNotFollowed) {
    Load("TileTest", [this] {
        tile = engine::GameObject::Create("Tile")->AddComponent<TileClass>();
        tile->spawnerTile = true;
    });
    tile->StartCleaningTheTile();
    Frames(2);
    // This tile has no cube, no cleaning effect and no freed material, and two frames run, yet a
    // single warning is expected. A warning per frame or per missing part would break this.
    EXPECT_EQ(warnings.size(), 1u);
}

// A portal tile asks for its restore only while its portal tile is gone, and only when set up.
TEST_F(TileScene, TheRestoreIsAskedOnlyOverAGonePortalTile) {
    engine::Handle<HealRestorePortalTile> trigger;
    engine::Handle<engine::GameObject> portal;
    engine::Handle<engine::BoxCollider> walker;
    Load("TileTest", [&] {
        engine::GameObject* object = engine::GameObject::Create("Tile");
        auto* kind = object->AddComponent<TileClass>();
        kind->spawnerTile = true;
        trigger = object->AddComponent<HealRestorePortalTile>();
        portal = engine::GameObject::Create("PortalTile");
        trigger->portalTIle = portal;
        trigger->tC = kind;
        trigger->healAndRestore = kind;
        walker = engine::GameObject::Create("Walker")->AddComponent<engine::BoxCollider>();
    });
    engine::Collider* walker_ = walker.get();
    trigger->OnTriggerStay(*walker_);
    // The portal tile is still there, so a touch asks for nothing.
    EXPECT_EQ(trigger->restoreAsks(), 0);
    portal->SetActive(false);
    trigger->OnTriggerEnter(*walker_);
    trigger->OnTriggerStay(*walker_);
    // Entering and staying both ask, and an ask isn't limited to one per visit: two calls give two
    // asks.
    EXPECT_EQ(trigger->restoreAsks(), 2);
    // Without its tile reference the trigger isn't set up any more. Two further calls leave the
    // asks at 2 and add one warning between them, which matters because staying can report again
    // and again.
    trigger->tC.Reset();
    trigger->OnTriggerStay(*walker_);
    trigger->OnTriggerStay(*walker_);
    EXPECT_EQ(trigger->restoreAsks(), 2);
    int said = 0;
    for (const std::string& line : warnings) said += line.find("HealRestorePortalTile") != std::string::npos;
    EXPECT_EQ(said, 1);
}

TEST(SideWallRandomRotate, DrawsEachAngleFromTheTable) {
    // A fixed seed makes the 600 drawn angles the same on each run, so a failure can be repeated.
    engine::Random::InitState(3);
    for (int i = 0; i < 200; ++i) {
        const engine::Vector3 angles = SideWallRandomRotate::DrawAngles();
        for (float a : {angles.x, angles.y, angles.z}) {
            // The lookup compares floats exactly, which works because a drawn angle is to be an
            // entry of the table itself, not a value computed from one.
            EXPECT_NE(std::find(SideWallRandomRotate::kAngles.begin(), SideWallRandomRotate::kAngles.end(), a),
                      SideWallRandomRotate::kAngles.end());
        }
    }
}

}  // namespace
