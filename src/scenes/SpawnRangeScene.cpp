/*
 * Lays out a development field with a row of twelve zombie points on each of three sides, 18 units
 * from the origin. Build makes the ground, the player rig and the fight's counters first, then the
 * tip line and the effect ring, and last one spawner per mode. Each mode gets its points by a
 * different route: the missions from a grid, Lazy Mode through its spawner's static list, HardCore
 * through a component that hands them over when the fight starts.
 */
#include "scenes/SpawnRangeScene.h"

#include "combat/PlayerStats_LazyMode.h"
#include "data/Scene_Manager.h"
#include "data/TipsOnDemandText.h"
#include "platform/core/Engine.h"
#include "combat/ThePlayerGameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Primitive.h"
#include "platform/ui/Canvas.h"
#include "scenes/FightSceneKit.h"
#include "scenes/PlayerRigPrefab.h"
#include "scenes/RadarBlipPrefab.h"
#include "scenes/SceneKit.h"
#include "scenes/SpawnRangePositions.h"
#include "world/DropGrid.h"
#include "world/OnDisableStartTheRound.h"
#include "world/Spawner_LazyMode.h"
#include "world/ZombieSpawner_HC.h"
#include "world/ZombieSpawner_SP.h"

namespace {

// Each spawner object stands this far beyond its row, seen from the centre: 18 + 8 = 26 units out.
constexpr float kSpawnerBehind = 8.0f;

// Across the row, 2 units apart, centred on it.
float Across(int i) { return (static_cast<float>(i) - (SpawnRangeScene::kPointsPerRow - 1) / 2.0f) * 2.0f; }

void BuildTipLine() {
    engine::Canvas* canvas = SceneKit::ScreenCanvas("Tips");
    engine::Text* line =
        SceneKit::Label(canvas->transform(), "TipsOnDemand", "", {{0.5f, 1.0f}, {0.0f, -60.0f}, {900.0f, 50.0f}});
    // The label's pointer is not kept anywhere, so the tag is what marks it for finding later.
    line->gameObject().tag(TipsOnDemandText::kTag);
}

// Ahead: the missions' grid of points, sinking into the field, and its intro.
void BuildMissions() {
    engine::GameObject* body = SceneKit::Object("ZombieSpawner_SP");
    body->transform().position({0.0f, 0.0f, SpawnRangeScene::kRowDistance + kSpawnerBehind});
    auto* spawner = body->AddComponent<ZombieSpawner_SP>();
    FightSceneKit::FillZombieLists(*spawner);
    // The effect sits at z = 22, between the row at 18 and the spawner at 26.
    spawner->particleDrawInEffect =
        FightSceneKit::DrawInEffect({0.0f, 4.0f, SpawnRangeScene::kRowDistance + 4.0f});
    // The width is 2 * (12 - 1) = 22 units, the same span Across gives the two side rows.
    FightSceneKit::SpawnGrid({0.0f, 3.0f, SpawnRangeScene::kRowDistance}, SpawnRangeScene::kPointsPerRow,
                             2.0f * (SpawnRangeScene::kPointsPerRow - 1), {0.0f});

    // The intro holds a pointer to the spawner, so the spawner has to be made first.
    SceneKit::Object("Intro")->AddComponent<OnDisableStartTheRound>()->spawner = spawner;
}

// Left: Lazy Mode's points, as its grid would register them.
void BuildLazyMode() {
    engine::GameObject* body = SceneKit::Object("Spawner_LazyMode");
    body->transform().position({-SpawnRangeScene::kRowDistance - kSpawnerBehind, 0.0f, 0.0f});
    FightSceneKit::FillOrdinaryList(*body->AddComponent<Spawner_LazyMode>());
    // The list is static and outlives the scene; uncleared, a second build would leave the earlier
    // build's points in it ahead of the new twelve.
    Spawner_LazyMode::zombieLocationsList.clear();
    for (int i = 0; i < SpawnRangeScene::kPointsPerRow; ++i) {
        engine::GameObject* point = SceneKit::Object("LazySpawnPoint");
        // A side row runs along z: Across(0) = (0 - 5.5) * 2 = -11 and Across(11) = 11.
        point->transform().position({-SpawnRangeScene::kRowDistance, 0.0f, Across(i)});
        Spawner_LazyMode::zombieLocationsList.emplace_back(point);
    }
}

// Right: HardCore's positions, as its generator hands them over.
void BuildHardCore() {
    engine::GameObject* body = SceneKit::Object("ZombieSpawner_HC");
    body->transform().position({SpawnRangeScene::kRowDistance + kSpawnerBehind, 0.0f, 0.0f});
    auto* spawner = body->AddComponent<ZombieSpawner_HC>();
    FightSceneKit::FillZombieLists(*spawner);
    spawner->radarPoint = engine::Prefab(RadarBlipPrefab::kName);
    // The positions wait in this component because the spawner empties its own list at the start,
    // so anything put there now would be lost.
    auto* positions = SceneKit::Object("HardCoreField")->AddComponent<SpawnRangePositions>();
    for (int i = 0; i < SpawnRangeScene::kPointsPerRow; ++i) {
        positions->positions.push_back({SpawnRangeScene::kRowDistance, 2.5f, Across(i)});
    }
}

}  // namespace

void SpawnRangeScene::Build(engine::Scene&) {
    SceneKit::Object("Scene_Manager")->AddComponent<Scene_Manager>();
    SceneKit::SunAndFloor({50.0f, 30.0f, 0.0f}, 70.0f, {0.30f, 0.32f, 0.26f});
    // The player stands fast: HardCore's zombies come at a run and would shove a free body
    // off the field.
    engine::GameObject* rig = engine::Instantiate(engine::Prefab(PlayerRigPrefab::kName));
    // Without a rig, or with a rig that has no avatar, the rest of the field is still built.
    if (rig != nullptr) {
        const PlayerRigPrefab::Parts parts = PlayerRigPrefab::PartsOf(*rig);
        if (parts.avatar) parts.avatar->GetComponent<engine::Rigidbody>()->isKinematic(true);
    }
    // The start of the fight: spawning on, the fight's counters fresh.
    SceneKit::Object("FightStart")->AddComponent<PlayerStats_LazyMode>();
    BuildTipLine();
    FightSceneKit::SpawnEffectRing();
    BuildMissions();
    BuildLazyMode();
    BuildHardCore();
}
