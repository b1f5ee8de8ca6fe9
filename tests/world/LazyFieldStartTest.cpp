/*
 * Checks where the Lazy Mode generator puts the player and the zone, and which material it gives
 * the ground. Lay sets the scoped flag, builds a zone and a player whose rigid body sits on a
 * child, and hands both to the generator before it starts. The parameterised test reads the
 * positions for both weapon kinds; the others look at the body, the warning when there is none,
 * and the materials.
 */
#include <gtest/gtest.h>

#include "FieldScene.h"
#include "data/SceneNames.h"
#include "data/Utility_MasterClass.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "support/CaseName.h"
#include "support/ExpectNear.h"

namespace {

// One row of the table: the weapon kind, then the expected z of the zone and the expected position
// of the player.
struct StartCase {
    const char* name;
    bool scoped;
    float zoneZ;
    engine::Vector3 player;
};

class LazyFieldStart : public FieldScene, public ::testing::WithParamInterface<StartCase> {
protected:
    void TearDown() override {
        // The flag is static and would otherwise carry over into whichever test runs next.
        Utility_MasterClass::scopedWeapon = false;
        FieldScene::TearDown();
    }
    LevelGenerator_LazyMode* Lay(bool scoped, bool bodyOnPlayer = true) {
        // Set ahead of the load, because the generator chooses the player's start and the zone's
        // place from it as the scene starts.
        Utility_MasterClass::scopedWeapon = scoped;
        return Field<LevelGenerator_LazyMode>(SceneNames::kLazyMode, [this, bodyOnPlayer](LevelGenerator_LazyMode& g) {
            engine::GameObject* zone = engine::GameObject::Create("Zone");
            zone->transform().position({3.0f, 1.0f, 20.0f});
            g.zone = zone;
            engine::GameObject* player = engine::GameObject::Create("Player");
            engine::GameObject* inner = engine::GameObject::Create("Body");
            // The body hangs on a child and not on the player object itself, so the generator has
            // to search below the player to find it.
            inner->transform().SetParent(&player->transform(), false);
            if (bodyOnPlayer) body = inner->AddComponent<engine::Rigidbody>();
            g.Player = player;
        });
    }
    engine::Handle<engine::Rigidbody> body;
};

TEST_P(LazyFieldStart, PlacesThePlayerAndTheZoneByTheWeapon) {
    LevelGenerator_LazyMode* g = Lay(GetParam().scoped);
    support::ExpectNear(g->Player->transform().position(), GetParam().player);
    support::ExpectNear(g->playerStartPositionHolder, GetParam().player);
    // Only z depends on the weapon. The zone was created at (3, 1, 20): an unscoped weapon brings
    // it to 10, a scoped one leaves it at 20, and x and y keep their values in both cases.
    support::ExpectNear(g->zone->transform().position(), {3.0f, 1.0f, GetParam().zoneZ});
    ASSERT_EQ(Named(kStart).size(), 1u);
    support::ExpectNear(Named(kStart)[0]->transform().position(), LevelGenerator_LazyMode::kStartCopyAt);
}

// The scoped start is the start copy's first child: (-2.5, 0, -47.3) plus (1, 1.5, 2).
INSTANTIATE_TEST_SUITE_P(Table, LazyFieldStart,
                         ::testing::Values(StartCase{"UnscopedAtTheNearEndZoneUpToTen", false, 10.0f,
                                                     {-2.5f, 1.0f, -45.0f}},
                                           StartCase{"ScopedAtTheStartPointZoneStays", true, 20.0f,
                                                     {-1.5f, 1.5f, -45.3f}}),
                         CaseName());

TEST_F(LazyFieldStart, ThePlayersBodyHoldsStillWithoutGravity) {
    // A body that kept its gravity or answered to forces would drift away from the start position
    // chosen for it.
    Lay(false);
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(body->useGravity());
}

TEST_F(LazyFieldStart, APlayerWithoutABodyIsPlacedAndWarnedAbout) {
    LevelGenerator_LazyMode* g = Lay(false, false);
    // The lack of a body must not stop the placement; it costs exactly one warning, counted below.
    support::ExpectNear(g->Player->transform().position(), LevelGenerator_LazyMode::kUnscopedStart);
    int said = 0;
    for (const std::string& line : warnings) said += line.find("no rigid body") != std::string::npos;
    EXPECT_EQ(said, 1);
}

TEST_F(LazyFieldStart, TheStartTileAndTheBackgroundTakeTheWorldsMaterial) {
    auto* g = Field<LevelGenerator_LazyMode>(SceneNames::kLazyMode, [this](LevelGenerator_LazyMode& f) {
        // Answers 3 only for a draw from [0, 5), the choice among five worlds. Other ranges get
        // their lowest value, such as [0, 4) for a list of four obstacles, so the rest of the
        // field stays as by default.
        f.range = [](int low, int end) { return end == 5 && low == 0 ? 3 : low; };
        // Fill's background is an empty object without a renderer. This callback runs after Fill,
        // so a cube that can show its material takes its place.
        f.backgroundTile = engine::CreatePrimitive(engine::PrimitiveType::Cube, "Background");
        f.playerStartTile = engine::CreatePrimitive(engine::PrimitiveType::Cube, "StartTile");
    });
    EXPECT_EQ(g->world(), 3);
    EXPECT_EQ(g->backgroundTile->GetComponent<engine::MeshRenderer>()->sharedMaterial(), materials[3]);
    EXPECT_EQ(g->playerStartTile->GetComponent<engine::MeshRenderer>()->sharedMaterial(), materials[3]);
    EXPECT_EQ(g->startingWalls[0]->GetComponent<engine::MeshRenderer>()->sharedMaterial(), materials[3]);
}

}  // namespace
