#include "scenes/PortalPrefabs.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/DynamitePrefab.h"
#include "scenes/DynamiteSocketPrefab.h"
#include "scenes/PortalCorePickUpPrefab.h"
#include "scenes/PortalCorePrefab.h"
#include "scenes/PortalTilePrefab.h"
#include "scenes/ShardPrefab.h"
#include "world/DeactivatePortal.h"
#include "world/GetDynamitePlayer.h"
#include "world/ZombieSpawner_SP.h"

namespace {
// The tiles stand where the grid admits points at every tier (local z below 4).
constexpr engine::Vector3 kCore{0.0f, 0.0f, -1.0f};
constexpr engine::Vector3 kTiles[] = {{-5.0f, 0.0f, 1.0f}, {5.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 3.0f}};
constexpr engine::Vector3 kSocket{-4.0f, 0.0f, -6.0f};
constexpr engine::Vector3 kDynamite{-1.0f, 0.0f, -9.0f};

// Among the scene's roots: a scene still being built holds its objects there before they are
// placed, and the lookups by name see only placed ones.
engine::Transform* FightHudCanvas() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (scene == nullptr) return nullptr;
    for (engine::GameObject* root : scene->GetRootGameObjects())
        if (root->name() == PortalPrefabs::kFightHudName && root->GetComponent<engine::Canvas>() != nullptr)
            return &root->transform();
    return nullptr;
}

// On the grid's ground: the grid itself sinks to height 0 once the fight starts.
engine::Vector3 OnTheGround(const engine::Transform& grid, engine::Vector3 local) {
    engine::Vector3 at = grid.TransformPoint(local);
    at.y = 0.0f;
    return at;
}
constexpr engine::Vector3 kHolder{0.35f, 1.1f, 0.6f};
constexpr float kDetectorRadius = 0.5f;
}  // namespace

void PortalPrefabs::Register() {
    ShardPrefab::Register();
    PortalCorePickUpPrefab::Register();
}

engine::GameObject* PortalPrefabs::AddMissionPortal(engine::GameObject* dropGrid) {
    if (dropGrid == nullptr) {
        engine::Log::Error("The mission's portal needs the spawn grid to stand on");
        return nullptr;
    }
    Register();
    const engine::Transform& grid = dropGrid->transform();
    engine::GameObject* core = PortalCorePrefab::Build(OnTheGround(grid, kCore), FightHudCanvas());
    core->transform().rotation(grid.rotation());
    // A grid that has not started yet registers its children itself (the list starts afresh then).
    for (const engine::Vector3& at : kTiles)
        ZombieSpawner_SP::zombieLocationsList.emplace_back(PortalTilePrefab::Build(*dropGrid, at));
    DynamiteSocketPrefab::Build(OnTheGround(grid, kSocket));
    DynamitePrefab::Build(OnTheGround(grid, kDynamite));
    return core;
}

void PortalPrefabs::EquipPlayer(engine::GameObject* player) {
    if (player == nullptr) {
        engine::Log::Error("No player to give the dynamite holder to");
        return;
    }
    engine::GameObject* holder = engine::GameObject::Create("DynamiteHolder");
    holder->transform().SetParent(&player->transform(), false);
    holder->transform().localPosition(kHolder);
    player->AddComponent<GetDynamitePlayer>()->dynamiteHolder = &holder->transform();
    engine::GameObject* detector = engine::GameObject::Create(DeactivatePortal::kDetectorTag);
    detector->tag(DeactivatePortal::kDetectorTag);
    detector->transform().SetParent(&player->transform(), false);
    auto* sphere = detector->AddComponent<engine::SphereCollider>();
    sphere->radius(kDetectorRadius);
    sphere->isTrigger(true);
}
