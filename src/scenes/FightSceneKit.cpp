/*
 * Assembles what fight scenes share and offers the pieces a scene adds to it afterwards. Build
 * makes the common objects in start order and returns handles to them in a Fight; GiveTheGaze
 * takes that Fight, so it comes after Build. The other helpers fill a spawner's lists, make new
 * objects or reserve room in components the scene already has. They read the constant tables at
 * the top and keep no state of their own.
 */
#include "scenes/FightSceneKit.h"

#include <cstddef>

#include "combat/ThePlayerGameObject.h"
#include "combat/WeaponChange_Script.h"
#include "data/Scene_Manager.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Primitive.h"
#include "platform/render/RenderSettings.h"
#include "scenes/EndOfFightPrefabs.h"
#include "scenes/FightHud.h"
#include "scenes/FightHudLayout.h"
#include "scenes/MenuGazeHud.h"
#include "scenes/GameObjectPoolPrefab.h"
#include "scenes/PlayerRigPrefab.h"
#include "scenes/RewardHud.h"
#include "scenes/SceneKit.h"
#include "scenes/SpawnEffectPrefab.h"
#include "scenes/StreakHud.h"
#include "scenes/ZombieKinds.h"
#include "world/DeliverSpawnEffectToLocation.h"
#include "world/DropGrid.h"
#include "world/EndGameSinglePlayer.h"
#include "world/ZoneManager_LazyMode.h"
#include "world/Zome_Manager.h"
#include "world/ZombieSpawner.h"

using engine::Color;
using engine::RenderSettings;

namespace {

constexpr int kSpawnEffects = 4;

// The ordinary zombies of every mode, by their share of the list a spawn draws from: mostly
// walkers, with bombers and fliers among them.
struct OrdinaryShare {
    ZombieType type;
    int entries;
};
// Shares are made by repeating names: the table expands to five list entries, three of them
// walkers, so an even draw gives a walker three times in five.
constexpr OrdinaryShare kOrdinaryZombies[] = {
    {ZombieType::Walker, 3},
    {ZombieType::Bomber, 1},
    {ZombieType::Flier, 1},
};
// The specials' slots 0, 1 and 2, which the missions and HardCore bring in groups.
constexpr ZombieType kSpecialSlots[] = {ZombieType::Baller, ZombieType::Speeder, ZombieType::Shooter};
constexpr std::size_t kZoneColliders = 1024;
constexpr std::size_t kBaseZombies = 64;
// Both must match the canvas FightHudLayout counts in, since they turn its positions into
// fractions of the screen.
constexpr float kHudWidth = 1920.0f;
constexpr float kHudHeight = 1080.0f;
// Just above the tip line, clear of the end panel's sheet.
constexpr float kGazeInfoLineY = 225.0f;

}  // namespace

void FightSceneKit::Weather() {
    engine::GameObject* sun = SceneKit::Object("Sun");
    sun->transform().rotation(engine::Quaternion::Euler({35.0f, -30.0f, 0.0f}));
    auto* light = sun->AddComponent<engine::Light>();
    light->intensity(1.1f);
    light->color(Color{1.0f, 0.92f, 0.8f});
    RenderSettings::ambientSkyColor(Color{0.42f, 0.45f, 0.52f});
    RenderSettings::ambientGroundColor(Color{0.2f, 0.19f, 0.17f});
    RenderSettings::skyZenithColor(Color{0.3f, 0.36f, 0.46f});
    RenderSettings::skyHorizonColor(Color{0.58f, 0.6f, 0.62f});
    RenderSettings::skyGroundColor(Color{0.28f, 0.27f, 0.25f});
    // The fog meets the sky at the horizon, so the field's far end fades instead of stopping.
    RenderSettings::fog(true);
    RenderSettings::fogMode(engine::FogMode::Linear);
    // The same colour as skyHorizonColor above; change both together, or the faded ground will
    // stand out against the sky.
    RenderSettings::fogColor(Color{0.58f, 0.6f, 0.62f});
    RenderSettings::fogStartDistance(35.0f);
    RenderSettings::fogEndDistance(170.0f);
}

FightSceneKit::Fight FightSceneKit::Build() {
    Fight fight;
    fight.sceneManager = SceneKit::Object("Scene_Manager")->AddComponent<Scene_Manager>();
    Weather();
    engine::Instantiate(engine::Prefab(GameObjectPoolPrefab::kName));
    // Without a rig the handles stay empty: the HUD is then built with a null holder, and
    // GiveTheGaze does nothing.
    if (engine::GameObject* rig = engine::Instantiate(engine::Prefab(PlayerRigPrefab::kName))) {
        const PlayerRigPrefab::Parts parts = PlayerRigPrefab::PartsOf(*rig);
        fight.rig = rig;
        fight.avatar = parts.avatar;
        fight.holder = parts.weaponHolder;
    }
    fight.hud = FightHud::Build(fight.holder.get());
    RewardHud::Build();
    StreakHud::Build();
    return fight;
}

void FightSceneKit::GiveTheGaze(const Fight& fight) {
    if (!fight.rig || !fight.hud) return;
    const PlayerRigPrefab::Parts parts = PlayerRigPrefab::PartsOf(*fight.rig);
    if (!parts.viewCamera) return;
    MenuGazeHud::AddSelector(parts.viewCamera->gameObject());
    const FightHudLayout::Spot fire = FightHudLayout::kFire;
    // Anchors here are fractions of the screen with no offset, where Spot::place() offsets from
    // the corner. The fire button's centre, 1680 by 330, becomes 0.875 by about 0.306. The info
    // line is 60 high around 225, so its lower edge at 195 clears the tip line's top at 190.
    const MenuGazeHud::ScreenPlaces places{
        {{0.5f, kGazeInfoLineY / kHudHeight}, {0.0f, 0.0f}, {1500.0f, 60.0f}},
        {{fire.centre.x / kHudWidth, fire.centre.y / kHudHeight}, {0.0f, 0.0f}, fire.size},
        false};
    MenuGazeHud::BuildScreenParts(fight.hud->transform(), places);
    EndOfFightPrefabs::HoldSheetForTheGaze();
}

void FightSceneKit::FillOrdinaryList(ZombieSpawner& spawner) {
    // Cleared first, so filling the same spawner twice does not double its entries.
    spawner.enemyList.clear();
    for (const OrdinaryShare& share : kOrdinaryZombies)
        for (int i = 0; i < share.entries; ++i) spawner.enemyList.emplace_back(ZombieKinds::Of(share.type).prefabName);
}

void FightSceneKit::FillZombieLists(ZombieSpawner& spawner) {
    FillOrdinaryList(spawner);
    spawner.specialEnemyList.clear();
    // The position in this list is the slot number, so the table's order matters: slot 1 is the
    // speeder.
    for (ZombieType special : kSpecialSlots) spawner.specialEnemyList.emplace_back(ZombieKinds::Of(special).prefabName);
}

void FightSceneKit::SpawnEffectRing() {
    auto* ring = SceneKit::Object("SpawnEffects")->AddComponent<DeliverSpawnEffectToLocation>();
    for (int i = 0; i < kSpawnEffects; ++i) ring->particleEffects.emplace_back(SpawnEffectPrefab::Build());
}

engine::GameObject* FightSceneKit::DrawInEffect(engine::Vector3 at) {
    engine::GameObject* drawIn =
        engine::CreatePrimitive(engine::PrimitiveType::Cylinder, "DrawInEffect", {0.6f, 0.3f, 0.9f});
    drawIn->transform().position(at);
    // The cylinder is two units tall at scale 1, so this column is 8 high and 0.6 wide, centred on
    // the given point.
    drawIn->transform().localScale({0.6f, 4.0f, 0.6f});
    return drawIn;
}

engine::GameObject* FightSceneKit::SpawnGrid(engine::Vector3 at, int pointsPerRow, float rowWidth,
                                             std::initializer_list<float> rowsAhead) {
    engine::GameObject* grid = SceneKit::Object("DropGrid");
    grid->transform().position(at);
    // The points span the full width, ends included: five points over 20 units stand 5 apart, at
    // -10, -5, 0, 5 and 10. With one point there is no gap to divide by, so the step is zero.
    const float step = pointsPerRow > 1 ? rowWidth / static_cast<float>(pointsPerRow - 1) : 0.0f;
    for (float ahead : rowsAhead) {
        for (int i = 0; i < pointsPerRow; ++i) {
            const float across = -rowWidth / 2.0f + step * static_cast<float>(i);
            SceneKit::Object("SpawnPoint", &grid->transform())->transform().localPosition({across, 0.0f, ahead});
        }
    }
    grid->AddComponent<DropGrid>();
    return grid;
}

void FightSceneKit::RoomForAFullField(engine::GameObject& zoneOrBase) {
    // The object may carry any of the three components, and those it lacks are skipped. Reserving
    // adds capacity only; the lists keep their contents and size.
    if (auto* zone = zoneOrBase.GetComponent<Zome_Manager>()) zone->coliders.reserve(kZoneColliders);
    if (auto* zone = zoneOrBase.GetComponent<ZoneManager_LazyMode>()) zone->coliders.reserve(kZoneColliders);
    if (auto* base = zoneOrBase.GetComponent<EndGameSinglePlayer>()) base->zombiesInFrontline.reserve(kBaseZombies);
}
