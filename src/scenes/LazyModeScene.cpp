#include "scenes/LazyModeScene.h"

#include "platform/core/Engine.h"
#include "scenes/FightSceneKit.h"
#include "scenes/EndOfFightPrefabs.h"
#include "scenes/LevelGeneratorPrefabs.h"
#include "scenes/SceneKit.h"
#include "world/PortalStats.h"
#include "world/Spawner_LazyMode.h"

namespace {

constexpr float kGridZ = 75.0f;

void BuildSpawner() {
    engine::GameObject* body = SceneKit::Object("Spawner_LazyMode");
    body->transform().position({0.0f, 0.0f, kGridZ + 15.0f});
    FightSceneKit::FillOrdinaryList(*body->AddComponent<Spawner_LazyMode>());
    FightSceneKit::SpawnGrid({0.0f, 3.0f, kGridZ}, 10, 40.0f, {0.0f, 8.0f});
    FightSceneKit::SpawnEffectRing();
}

}  // namespace

void LazyModeScene::Build(engine::Scene&) {
    const FightSceneKit::Fight fight = FightSceneKit::Build();
    // The zone is made before the field's generator, so the generator's start places it last; the
    // generator puts the player at the field's near end.
    engine::GameObject* zone = EndOfFightPrefabs::AddLazyZone();
    FightSceneKit::RoomForAFullField(*zone);
    LevelGeneratorPrefabs::AddLazyMode(fight.rig.get(), zone);
    // Its start clears the portal's warning state that a mission may have left.
    SceneKit::Object("PortalStats")->AddComponent<PortalStats>();
    BuildSpawner();
    EndOfFightPrefabs::AddLazyEndLine();
    EndOfFightPrefabs::AddLazyPanel();
    FightSceneKit::GiveTheGaze(fight);
}
