#include "scenes/LazyModeScene.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderSettings.h"
#include "scenes/FightSceneKit.h"
#include "scenes/EndOfFightPrefabs.h"
#include "scenes/LevelGeneratorPrefabs.h"
#include "scenes/SceneKit.h"
#include "world/PortalStats.h"
#include "world/Spawner_LazyMode.h"

namespace {

// The spawn rows lie on the far half of the field, some 110 units from the player's start.
constexpr float kGridZ = 60.0f;
// Where the zone stands as the scene builds it. An unscoped start brings it up to the field; a
// scoped one leaves it here, so it still has a few units to be pushed back.
constexpr float kZoneBuiltZ = 3.0f;
// The end line lies where the zone's back edge stops: the zombies push the zone back to the
// field's near end, then cross it to the line.
constexpr float kEndLineZ = -EndOfFightPrefabs::kLazyZoneDepth;
constexpr float kFogStart = 55.0f;
constexpr float kFogEnd = 240.0f;

// The moor's weather, with the fog drawn back: the whole field is the range here, so a zombie
// fresh from the far rows still shows through the haze and is clear by mid-field.
void ThinnerFog() {
    engine::RenderSettings::fogStartDistance(kFogStart);
    engine::RenderSettings::fogEndDistance(kFogEnd);
}

void BuildSpawner() {
    engine::GameObject* body = SceneKit::Object("Spawner_LazyMode");
    body->transform().position({0.0f, 0.0f, kGridZ + 15.0f});
    FightSceneKit::FillZombieLists(*body->AddComponent<Spawner_LazyMode>());
    FightSceneKit::SpawnGrid({0.0f, 3.0f, kGridZ}, 10, 40.0f, {0.0f, 8.0f});
    FightSceneKit::SpawnEffectRing();
}

}  // namespace

void LazyModeScene::Build(engine::Scene&) {
    const FightSceneKit::Fight fight = FightSceneKit::Build();
    ThinnerFog();
    // The zone is made before the field's generator, so the generator's start places it last; the
    // generator puts the player at the field's near end.
    engine::GameObject* zone = EndOfFightPrefabs::AddLazyZone();
    zone->transform().position({0.0f, 0.0f, kZoneBuiltZ});
    FightSceneKit::RoomForAFullField(*zone);
    LevelGeneratorPrefabs::AddLazyMode(fight.rig.get(), zone);
    // Its start clears the portal's warning state that a mission may have left.
    SceneKit::Object("PortalStats")->AddComponent<PortalStats>();
    BuildSpawner();
    EndOfFightPrefabs::AddLazyEndLine()->transform().position({0.0f, 0.0f, kEndLineZ});
    EndOfFightPrefabs::AddLazyPanel();
    FightSceneKit::GiveTheGaze(fight);
}
