/*
 * Lays out a test range around one fixed player: floor, rig, HUD, zones, base, end line, both end
 * panels and the key listener. Distances run along +z from kPlayerZ, and the build order follows
 * what each piece needs from those before it.
 */
#include "scenes/EndRangeScene.h"

#include "combat/ThePlayerGameObject.h"
#include "data/Scene_Manager.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/EndOfFightPrefabs.h"
#include "scenes/EndRangeKeys.h"
#include "scenes/FightHud.h"
#include "scenes/PlayerRigPrefab.h"
#include "scenes/SceneKit.h"

namespace {

constexpr float kZoneLeft = -12.0f;
constexpr float kBaseRight = 10.0f;
constexpr float kBaseAhead = 22.0f;

void Player() {
    engine::GameObject* rig = engine::Instantiate(engine::Prefab(PlayerRigPrefab::kName));
    if (rig == nullptr) return;
    rig->transform().position({0.0f, 0.0f, EndRangeScene::kPlayerZ});
    const PlayerRigPrefab::Parts parts = PlayerRigPrefab::PartsOf(*rig);
    // A standing onlooker: nothing here should push the view about.
    if (parts.avatar) parts.avatar->GetComponent<engine::Rigidbody>()->isKinematic(true);
}

}  // namespace

void EndRangeScene::Build(engine::Scene&) {
    SceneKit::Object("Scene_Manager")->AddComponent<Scene_Manager>();
    SceneKit::Floor(80.0f, 140.0f, -30.0f);
    // The rig comes before the HUD, whose prefab searches the scene for a weapon holder as it is
    // built.
    Player();
    engine::Instantiate(engine::Prefab(FightHud::kPrefabName));

    // Each zone keeps its x; its z is its own start rule's.
    EndOfFightPrefabs::AddMissionZone()->transform().position({kZoneLeft, 0.0f, 0.0f});
    // The base stands at z -82 + 22 = -60, beyond the end line at -82 + 7 = -75.
    EndOfFightPrefabs::AddFrontlineBase()->transform().position({kBaseRight, 0.0f, kPlayerZ + kBaseAhead});
    EndOfFightPrefabs::AddLazyZone();
    EndOfFightPrefabs::AddLazyEndLine()->transform().position({0.0f, 0.0f, EndRangeScene::kEndLineZ});
    EndOfFightPrefabs::AddSinglePlayerPanel();
    EndOfFightPrefabs::AddLazyPanel();
    SceneKit::Object("End Range Keys")->AddComponent<EndRangeKeys>();
}
