/*
 * Builds a small arena with a recorder in it, and records the player's side of the fight frame by
 * frame. Register only ties the name to the builder; the scene is made when it is loaded, and each
 * load empties the recording. The recorder then adds one snapshot per frame to a static list,
 * which tests can still read once the run is over.
 */
#include "FightTestScene.h"

#include "combat/AimButtonManager.h"
#include "combat/Firearm.h"
#include "combat/ShootButtonManager.h"
#include "combat/ThePlayerGameObject.h"
#include "combat/ShootControllsActivityManager.h"
#include "combat/WeaponChange_Script.h"
#include "combat/WeaponStatus.h"
#include "data/Scene_Manager.h"
#include "data/Utility_MasterClass.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Primitive.h"
#include "scenes/FightSceneKit.h"
#include "scenes/PlayerRigPrefab.h"
#include "scenes/SceneKit.h"

namespace {

// Maps a full-circle angle to a signed one: 350 becomes -10, while 10 and 180 stay as they are.
float SignedAngle(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

void BuildArena() {
    engine::GameObject* floor = engine::CreatePrimitive(engine::PrimitiveType::Cube, "Floor", {0.3f, 0.35f, 0.3f, 1.0f});
    floor->tag("Floor");
    floor->transform().localScale({60.0f, 1.0f, 60.0f});
    // The cube is 1 high and centred half a unit down, so its top lies at height 0.
    floor->transform().position({0.0f, -0.5f, 0.0f});
    // A primitive brings no collider: without one the player falls through the floor from
    // the first step and looks up at its underside.
    floor->AddComponent<engine::BoxCollider>();
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* target =
            engine::CreatePrimitive(engine::PrimitiveType::Cube, "Target", {0.7f, 0.2f, 0.2f, 1.0f});
        // The three targets stand at x -6, 0 and 6, 15 units ahead.
        target->transform().position({-6.0f + 6.0f * static_cast<float>(i), 1.0f, 15.0f});
    }
}

void Build(engine::Scene&) {
    // What every fight holds, then the arena.
    FightSceneKit::Build();
    BuildArena();
    engine::GameObject* judge = SceneKit::Object("Fight Test");
    judge->AddComponent<FightRecorder>();
    // The list is static and would still hold the last run, whose times would mix with the new
    // ones. The reserve spares it from growing during play.
    FightRecorder::frames.clear();
    FightRecorder::frames.reserve(4096);
}

}  // namespace

void FightTestScene::Register() { engine::SceneManager::RegisterScene(kName, Build); }

// Call it before loading as well as after a run, since these statics are not tied to a scene.
void FightTestScene::ResetStaticState() {
    ShootButtonManager::ResetStaticState();
    AimButtonManager::ResetStaticState();
    ShootControllsActivityManager::ResetStaticState();
    ThePlayerGameObject::ResetStaticState();
    WeaponChange_Script::ResetStaticState();
}

void FightRecorder::LateUpdate() {
    // Starts from the defaults, so whatever is absent in this frame keeps them: without a held
    // weapon, heldWeapon reads 0.
    FightSnapshot shot;
    // Unscaled, so the recording's clock runs on even when the game's time is slowed or stopped.
    shot.realTime = engine::Time::unscaledTime();
    shot.timeScale = engine::Time::timeScale();
    shot.shootButton = ShootButtonManager::shootButton;
    shot.pressedDown = ShootButtonManager::pressedDown;
    shot.aimButton = AimButtonManager::aimButton;
    shot.aimDownTheScope = Utility_MasterClass::aimDownTheScope;
    if (engine::GameObject* rig = engine::GameObject::Find(PlayerRigPrefab::kName)) {
        PlayerRigPrefab::Parts parts = PlayerRigPrefab::PartsOf(*rig);
        if (parts.viewCamera) {
            shot.viewFieldOfView = parts.viewCamera->fieldOfView();
            const engine::Vector3 view = parts.viewCamera->transform().eulerAngles();
            shot.viewYaw = view.y;
            // Signed, so that looking slightly up reads as a small negative angle and not as one
            // near 360.
            shot.viewPitch = SignedAngle(view.x);
        }
        if (parts.cameraHolder) {
            shot.holderYaw = parts.cameraHolder->transform().eulerAngles().y;
            shot.holderPosition = parts.cameraHolder->transform().position();
        }
    }
    WeaponChange_Script* holder = WeaponChange_Script::Instance.get();
    if (WeaponStatus* held = holder != nullptr ? holder->GetActiveWeapon() : nullptr) {
        shot.heldWeapon = held->weaponID;
        shot.clip = held->bulletsInClip;
        shot.reserve = held->AmmoInStock();
        shot.reloadRequested = held->reloadPlayerButton;
        shot.reloading = held->realoading;
        const engine::Transform& weapon = held->transform();
        shot.weaponLocal = weapon.localPosition();
        // The angle from no rotation at all, which gives one number for the tilt whatever its
        // axis.
        shot.weaponTilt = engine::Quaternion::Angle(weapon.localRotation(), engine::Quaternion::identity());
        if (const Firearm* firearm = held->GetComponent<Firearm>())
            shot.scopeOn = firearm->scopeCamera && firearm->scopeCamera->enabled();
    }
    // Appended in time order, which FightRecorder::At relies on when it keeps the last frame that
    // fits.
    frames.push_back(shot);
}
