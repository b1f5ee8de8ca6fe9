/*
 * Assembles a mission from the shared fight kit and the mission's own pieces. The common fight is
 * built first, since its result is needed twice: to equip the avatar and, as the last step, to
 * hand over the gaze. In between come the level generator, the spawner with its grid and intro,
 * the mission zone, the base and the panel.
 */
#include "scenes/SinglePlayerScene.h"

#include "combat/ThePlayerGameObject.h"
#include "platform/core/Engine.h"
#include "scenes/FightSceneKit.h"
#include "scenes/EndOfFightPrefabs.h"
#include "scenes/LevelGeneratorPrefabs.h"
#include "scenes/PortalPrefabs.h"
#include "scenes/SceneKit.h"
#include "world/Level_Generator_SinglePlayer.h"
#include "world/OnDisableStartTheRound.h"
#include "world/ZombieSpawner_SP.h"

namespace {

constexpr float kGridZ = 30.0f;

void BuildSpawner() {
    engine::GameObject* body = SceneKit::Object("ZombieSpawner_SP");
    // With the grid at z = 30 this puts the spawner at z = 90, while the draw-in effect sits just
    // past the grid's start at z = 34.
    body->transform().position({0.0f, 0.0f, kGridZ + 60.0f});
    auto* spawner = body->AddComponent<ZombieSpawner_SP>();
    FightSceneKit::FillZombieLists(*spawner);
    spawner->particleDrawInEffect = FightSceneKit::DrawInEffect({0.0f, 4.0f, kGridZ + 4.0f});
    // Rows from the nearest, which every tier admits, to the farthest, which only tier 5 and up do.
    engine::GameObject* grid =
        FightSceneKit::SpawnGrid({0.0f, 3.0f, kGridZ}, 10, 40.0f, {0.0f, 2.0f, 12.0f, 28.0f, 44.0f, 56.0f});
    PortalPrefabs::AddMissionPortal(grid);
    FightSceneKit::SpawnEffectRing();
    // Made after the spawner because it holds a pointer to it.
    SceneKit::Object("Intro")->AddComponent<OnDisableStartTheRound>()->spawner = spawner;
}

}  // namespace

void SinglePlayerScene::Build(engine::Scene&) {
    const FightSceneKit::Fight fight = FightSceneKit::Build();
    // A fight may come without an avatar; the rest of the mission is still built.
    if (fight.avatar) PortalPrefabs::EquipPlayer(&fight.avatar->gameObject());
    LevelGeneratorPrefabs::AddSinglePlayer();
    BuildSpawner();
    FightSceneKit::RoomForAFullField(*EndOfFightPrefabs::AddMissionZone());
    // The base rings the player where the field's start puts them.
    engine::GameObject* base = EndOfFightPrefabs::AddFrontlineBase();
    base->transform().position({0.0f, 0.0f, Level_Generator_SinglePlayer::kMissionStartZ});
    FightSceneKit::RoomForAFullField(*base);
    EndOfFightPrefabs::AddSinglePlayerPanel();
    FightSceneKit::GiveTheGaze(fight);
}
