#include "scenes/HardCoreScene.h"

#include "platform/core/Engine.h"
#include "scenes/FightSceneKit.h"
#include "scenes/EndOfFightPrefabs.h"
#include "scenes/LevelGeneratorPrefabs.h"
#include "scenes/RadarBlipPrefab.h"
#include "scenes/SceneKit.h"
#include "world/PortalStats.h"
#include "world/ZombieSpawner_HC.h"

void HardCoreScene::Build(engine::Scene&) {
    const FightSceneKit::Fight fight = FightSceneKit::Build();
    // The platform stands at the field's far end: the player looks back down the field.
    if (fight.rig) fight.rig->transform().rotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    // The spawner before the field: the field's generator hands it the free tiles at its start,
    // and puts the player on its platform above them.
    engine::GameObject* body = SceneKit::Object("ZombieSpawner_HC");
    body->transform().position({0.0f, 0.0f, 90.0f});
    auto* spawner = body->AddComponent<ZombieSpawner_HC>();
    FightSceneKit::FillZombieLists(*spawner);
    spawner->radarPoint = engine::Prefab(RadarBlipPrefab::kName);
    LevelGeneratorPrefabs::AddHardCore();
    // In HardCore the core only hides its widgets and clears the warning state.
    SceneKit::Object("PortalStats")->AddComponent<PortalStats>();
    EndOfFightPrefabs::AddSinglePlayerPanel();
}
