/*
 * Builds a small playable scene from registered prefabs and the mission portal. The order matters:
 * the fight HUD is made before the portal, which looks for that canvas among the scene's roots,
 * and the grid is placed before the portal is laid out from its transform.
 */
#include "scenes/PortalRangeScene.h"

#include "combat/PlayerStats_LazyMode.h"
#include "combat/ThePlayerGameObject.h"
#include "data/Scene_Manager.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSettings.h"
#include "scenes/FightHud.h"
#include "scenes/GameObjectPoolPrefab.h"
#include "scenes/PlayerRigPrefab.h"
#include "scenes/PortalPrefabs.h"
#include "scenes/SceneKit.h"
#include "world/DropGrid.h"

namespace {
void Dusk() {
    engine::RenderSettings::ambientSkyColor({0.42f, 0.38f, 0.52f, 1.0f});
    engine::RenderSettings::ambientGroundColor({0.2f, 0.18f, 0.22f, 1.0f});
    engine::RenderSettings::skyZenithColor({0.2f, 0.18f, 0.32f, 1.0f});
    engine::RenderSettings::skyHorizonColor({0.55f, 0.45f, 0.55f, 1.0f});
    engine::RenderSettings::fog(true);
    engine::RenderSettings::fogMode(engine::FogMode::Linear);
    engine::RenderSettings::fogColor({0.5f, 0.43f, 0.52f, 1.0f});
    // Linear fog leaves things clear up to 12 units and hides them fully at 70, so it is half
    // thick at 41.
    engine::RenderSettings::fogStartDistance(12.0f);
    engine::RenderSettings::fogEndDistance(70.0f);
}
}  // namespace

void PortalRangeScene::Build(engine::Scene&) {
    SceneKit::Object("Scene_Manager")->AddComponent<Scene_Manager>();
    SceneKit::SunAndFloor({35.0f, 40.0f, 0.0f}, 80.0f, {0.26f, 0.27f, 0.24f});
    Dusk();
    engine::GameObject* rig = engine::Instantiate(engine::Prefab(PlayerRigPrefab::kName));
    engine::Instantiate(engine::Prefab(FightHud::kPrefabName));
    engine::Instantiate(engine::Prefab(GameObjectPoolPrefab::kName));
    SceneKit::Object("FightStart")->AddComponent<PlayerStats_LazyMode>();
    // Without a rig or its avatar the scene is still built, only with no dynamite holder or portal
    // detector.
    if (rig != nullptr) {
        const PlayerRigPrefab::Parts parts = PlayerRigPrefab::PartsOf(*rig);
        if (parts.avatar) PortalPrefabs::EquipPlayer(&parts.avatar->gameObject());
    }
    engine::GameObject* grid = SceneKit::Object("DropGrid");
    // Local points are turned into world points from here: the core at local z -1 stands at 13,
    // the dynamite at local z -9 at 5.
    grid->transform().position({0.0f, 0.0f, kGridDistance});
    grid->AddComponent<DropGrid>();
    PortalPrefabs::AddMissionPortal(grid);
}
