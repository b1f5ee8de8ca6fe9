/*
 * Lays out a test range: manager and ground, then the pool, the nuke's cloud and the player's rig,
 * then the HUD, the exhibits and two walkers. The HUD comes after the rig because it is built from
 * the rig's weapon changer, which is looked up in the scene. Build registers no prefab itself, so
 * the names it uses must be registered before it runs.
 */
#include "scenes/SkillRangeScene.h"

#include "combat/WeaponChange_Script.h"
#include "data/Scene_Manager.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Primitive.h"
#include "scenes/BarricadePrefab.h"
#include "scenes/BazookaPrefab.h"
#include "scenes/BlastEffectPrefab.h"
#include "scenes/C4ChargePrefab.h"
#include "scenes/ChestPrefab.h"
#include "scenes/FightHud.h"
#include "scenes/GameObjectPoolPrefab.h"
#include "scenes/GrenadePrefab.h"
#include "scenes/ZombiePrefab.h"
#include "scenes/NukeCloudPrefab.h"
#include "scenes/PlayerRigPrefab.h"
#include "scenes/SceneKit.h"
#include "scenes/ShardPrefab.h"
#include "scenes/SkillTreeHud.h"
#include "scenes/SupplyBoxPrefab.h"
#include "scenes/SupplySmokePrefab.h"
#include "scenes/TurretPrefab.h"
#include "scenes/WatchTowerPrefab.h"

namespace {

// What stands where: the large props in a back row, the small things in a front row before the
// view, left to right.
struct Exhibit {
    // The registered name, looked up when the exhibit is put in place.
    const char* prefab;
    float x;
    float height;
    // Used as world z, so larger values stand further from the origin.
    float ahead;
};
constexpr Exhibit kRow[] = {
    {BarricadePrefab::kName, -3.0f, 0.0f, 14.0f},   {WatchTowerPrefab::kName, 2.5f, 0.0f, 14.0f},
    {TurretPrefab::kName, -3.4f, 0.0f, 7.0f},       {ChestPrefab::kName, -2.1f, 0.0f, 7.0f},
    {SupplyBoxPrefab::kName, -0.8f, 1.2f, 7.0f},    {ShardPrefab::kName, 0.3f, 0.0f, 7.0f},
    {SupplySmokePrefab::kName, 1.1f, 0.1f, 7.0f},   {GrenadePrefab::kName, 1.8f, 0.15f, 7.0f},
    {C4ChargePrefab::kName, 2.5f, 0.1f, 7.0f},      {BazookaPrefab::kRocket, 3.2f, 0.6f, 7.0f},
    {BazookaPrefab::kLauncher, 3.9f, 1.0f, 7.0f},
};
// The blasts hang higher and further back, so they do not hide the row.
constexpr Exhibit kBlasts[] = {
    {BlastEffectPrefab::kGrenade, -2.0f, 8.0f, 22.0f},
    {BlastEffectPrefab::kC4, 5.0f, 8.0f, 22.0f},
    {BlastEffectPrefab::kPropBurst, 11.0f, 8.0f, 22.0f},
};

// The half turn about y makes a prefab whose front is +z face back towards the origin. The three
// numbers go straight into the position: the chest, for one, stands at (-2.1, 0, 7).
engine::GameObject* Put(const Exhibit& exhibit) {
    return engine::Instantiate(engine::Prefab(exhibit.prefab), {exhibit.x, exhibit.height, exhibit.ahead},
                               engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
}

void Ground() {
    engine::GameObject* floor = engine::CreatePrimitive(engine::PrimitiveType::Cube, "Floor", {0.3f, 0.35f, 0.3f, 1.0f});
    floor->tag("Floor");
    // Reaches 60 units each way from the origin, well past the blasts at z = 22.
    floor->transform().localScale({120.0f, 1.0f, 120.0f});
    floor->transform().position({0.0f, -0.5f, 0.0f});
    floor->AddComponent<engine::BoxCollider>();
}

}  // namespace

void SkillRangeScene::Build(engine::Scene&) {
    SceneKit::Object("Scene_Manager")->AddComponent<Scene_Manager>();
    Ground();
    engine::Instantiate(engine::Prefab(GameObjectPoolPrefab::kName));
    engine::Instantiate(engine::Prefab(NukeCloudPrefab::kName));
    engine::Instantiate(engine::Prefab(PlayerRigPrefab::kName));
    // The true also finds a weapon changer on an inactive object.
    engine::GameObject* hud = FightHud::Build(engine::FindObjectOfType<WeaponChange_Script>(true));
    // Looks through the HUD's direct children for the tagged skill tree and switches on its
    // entries, which start inactive. A HUD without such a child is left as it is.
    for (int i = 0; i < hud->childCount(); ++i)
        if (hud->child(i)->CompareTag(SkillTreeHud::kTreeTag)) SkillTreeHud::GrantAll(*hud->child(i));
    for (const Exhibit& exhibit : kRow) Put(exhibit);
    for (const Exhibit& blast : kBlasts) Put(blast);
    // One walker on either side, outside the exhibits' rows and behind them at z = 20.
    for (float x : {-10.0f, 10.0f}) ZombiePrefab::Build(ZombieType::Walker)->transform().position({x, 0.0f, 20.0f});
}
