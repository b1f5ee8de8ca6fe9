/*
 * Fills the engine's tables of scenes and prefabs, pairing names with the functions that build
 * them. Nothing is built here: a scene's Build runs when the engine loads that name. RegisterAll
 * therefore has to run before the scene named by FirstSceneName is loaded.
 */
#include "scenes/GameScenes.h"

#include "platform/core/SceneManager.h"
#include "scenes/BowRangeScene.h"
#include "scenes/DataScene.h"
#include "scenes/DevToolsScene.h"
#include "scenes/EndRangeScene.h"
#include "scenes/FieldRangeScene.h"
#include "scenes/FightHud.h"
#include "scenes/LevelGeneratorPrefabs.h"
#include "scenes/GameObjectPoolPrefab.h"
#include "scenes/HardCoreScene.h"
#include "scenes/LazyModeScene.h"
#include "scenes/SinglePlayerScene.h"
#include "scenes/ZombiePrefab.h"
#include "scenes/MenuScene.h"
#include "scenes/PlayerRigPrefab.h"
#include "scenes/PortalPrefabs.h"
#include "scenes/PortalRangeScene.h"
#include "scenes/RecoilRangeScene.h"
#include "scenes/RewardHud.h"
#include "scenes/SkillPrefabs.h"
#include "scenes/SkillRangeScene.h"
#include "scenes/StartUpScene.h"
#include "scenes/SpawnEffectPrefab.h"
#include "scenes/SpawnRangeScene.h"
#include "scenes/StreakHud.h"
#include "scenes/TrainingZombiePrefab.h"
#include "scenes/ZombieKindsScene.h"
#include "data/SceneNames.h"

// The order of the calls mixes scenes and prefabs freely, since scene registration passes a
// function without calling it. What matters is that the whole list is done before a scene that
// uses these prefabs is built.
void GameScenes::RegisterAll() {
    engine::SceneManager::RegisterScene(StartUpScene::kName, StartUpScene::Build);
    engine::SceneManager::RegisterScene(DataScene::kName, DataScene::Build);
    engine::SceneManager::RegisterScene(MenuScene::kName, MenuScene::Build);
    // From here some names come from SceneNames instead of the scene class. A load request must
    // use the same string as the registration.
    engine::SceneManager::RegisterScene(SceneNames::kLazyMode, LazyModeScene::Build);
    engine::SceneManager::RegisterScene(SceneNames::kSinglePlayer, SinglePlayerScene::Build);
    engine::SceneManager::RegisterScene(SceneNames::kHardCore, HardCoreScene::Build);
    engine::SceneManager::RegisterScene(SceneNames::kZombieKinds, ZombieKindsScene::Build);
    engine::SceneManager::RegisterScene(SceneNames::kSpawnRange, SpawnRangeScene::Build);
    engine::SceneManager::RegisterScene(SceneNames::kEndRange, EndRangeScene::Build);
    engine::SceneManager::RegisterScene(SceneNames::kFieldRange, FieldRangeScene::Build);
    // Registers the field and obstacle pieces that the level generators refer to by name.
    LevelGeneratorPrefabs::Register();
    engine::SceneManager::RegisterScene(SceneNames::kPortalRange, PortalRangeScene::Build);
    MenuScene::RegisterPrefabs();
    engine::SceneManager::RegisterScene(RecoilRangeScene::kName, RecoilRangeScene::Build);
    RecoilRangeScene::RegisterPrefabs();
    engine::SceneManager::RegisterScene(BowRangeScene::kName, BowRangeScene::Build);
    BowRangeScene::RegisterPrefabs();
    PlayerRigPrefab::Register();
    FightHud::Register();
    // Also registers the bullet, hole, zombie bullet and portal bullet prefabs, which is why they
    // have no calls of their own here.
    GameObjectPoolPrefab::Register();
    PortalPrefabs::Register();
    ZombiePrefab::Register();
    SpawnEffectPrefab::Register();
    RewardHud::Register();
    StreakHud::Register();
    SkillPrefabs::Register();
    engine::SceneManager::RegisterScene(SceneNames::kSkillRange, SkillRangeScene::Build);
    TrainingZombiePrefab::Register();
    engine::SceneManager::RegisterScene(DevToolsScene::kName, DevToolsScene::Build);
}

const char* GameScenes::FirstSceneName() { return StartUpScene::kName; }
