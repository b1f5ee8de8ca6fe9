#include <gtest/gtest.h>

#include "FieldScene.h"
#include "data/SceneNames.h"
#include "data/Utility_MasterClass.h"
#include "platform/physics/CapsuleCollider.h"
#include "scenes/FieldPieces.h"
#include "scenes/LevelGeneratorPrefabs.h"
#include "scenes/WorldMaterials.h"
#include "scenes/ZombieKinds.h"

namespace {

// The fight scenes' generators as the scene assembler adds them, with the game's own pieces.
class FieldPrefabs : public FieldScene {
protected:
    void Quiet() { Utility_MasterClass::spawnEnemies = false; }
};

// Eleven cores stretch the ten rows to 21, which gives the 210 tiles behind the spawn count below.
// The lower height bound fails if the body drops through the platform, the upper one if it is left
// hanging above it.
TEST_F(FieldPrefabs, HardCoresPlayerStandsOnThePlatformAboveTheField) {
    Player_Data::_powerCoresDefault = 11;
    Fight(SceneNames::kHardCore, [this] {
        Quiet();
        engine::GameObject::Create("Spawner")->AddComponent<ZombieSpawner_HC>();
        // A body that falls, so only the platform holds it up there.
        avatar.body->useGravity(true);
        avatar.body->gameObject().AddComponent<engine::CapsuleCollider>();
        LevelGeneratorPrefabs::AddHardCore();
    });
    Frames(180);
    const engine::Vector3 at = ThePlayerGameObject::Instance->GetPosition();
    EXPECT_GT(at.y, FieldPieces::kPlatformTop - 0.5f);
    EXPECT_LT(at.y, FieldPieces::kPlatformTop + 3.0f);
    EXPECT_NEAR(at.x, 0.0f, 4.0f);
    EXPECT_NEAR(at.z, 118.0f, 4.0f);
    // 10 x 21 tiles less the obstacles and the open outer columns' turns.
    EXPECT_GT(ZombieSpawner_HC::zombieLocationsList_HC.size(), 150u);
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

TEST_F(FieldPrefabs, LazyModesGeneratorTakesThePlayerAndTheZone) {
    engine::Handle<engine::GameObject> zone;
    Fight(SceneNames::kLazyMode, [&] {
        Quiet();
        zone = engine::GameObject::Create("Zone");
        LevelGeneratorPrefabs::AddLazyMode(avatar.rig.get(), zone.get());
    });
    EXPECT_FLOAT_EQ(zone->transform().position().z, LevelGenerator_LazyMode::kZoneZ);
    EXPECT_TRUE(avatar.body->isKinematic());
    // A tile is either free or carries one obstacle, so the two counts must add up to the 10 x 10
    // field whatever percentage was drawn.
    EXPECT_EQ(LevelGenerator_LazyMode::emptyTileAvailabilityIndex + static_cast<int>(
                  engine::FindObjectOfType<LevelGenerator_LazyMode>()->obstacles().size()),
              100);
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

float Luminance(engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// Lazy Mode is fought down a long field: whatever the world, its ground must be clearly lighter
// than a walker's clothes, so the zombies stand out dark against it.
TEST_F(FieldPrefabs, LazyModesGroundsShowTheWalkersDarkAgainstThem) {
    Fight(SceneNames::kLazyMode, [&] {
        Quiet();
        LevelGeneratorPrefabs::AddLazyMode(avatar.rig.get(), engine::GameObject::Create("Zone"));
    });
    const auto* generator = engine::FindObjectOfType<LevelGenerator_LazyMode>();
    ASSERT_NE(generator, nullptr);
    ASSERT_EQ(generator->tileMaterials.size(), static_cast<std::size_t>(WorldMaterials::kCount));
    const float cloth = Luminance(ZombieKinds::Of(ZombieType::Walker).cloth);
    for (const auto& ground : generator->tileMaterials) {
        SCOPED_TRACE(ground->name());
        EXPECT_GT(Luminance(ground->color()), cloth + 0.2f);
    }
}

TEST_F(FieldPrefabs, EveryWorldHasItsOwnGround) {
    const auto& all = WorldMaterials::All();
    ASSERT_EQ(all.size(), static_cast<std::size_t>(WorldMaterials::kCount));
    // Starting j at i + 1 compares each pair once and never a material with itself.
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) EXPECT_NE(all[i]->color(), all[j]->color());
}

}  // namespace
