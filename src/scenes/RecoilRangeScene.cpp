/*
 * Builds a small shooting range from code: ground and targets first, then the armed view, then a
 * button on the screen. The bullet's builder is registered before the shooter is given the
 * prefab's name. The camera object is the hub: recoil, audio source and shooter all sit on it, and
 * the shooter is handed the recoil, the muzzle and the shot sound by pointer or value. The recoil
 * knows its gun by tag instead.
 */
#include "scenes/RecoilRangeScene.h"

#include "combat/Recoil.h"
#include "combat/ShootWeapon.h"
#include "combat/ShortLivedShot.h"
#include "combat/Shooting.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Primitive.h"
#include "scenes/SceneKit.h"

namespace {

using engine::GameObject;

constexpr float kEyeHeight = 1.6f;
const engine::Vector3 kGunAt{0.3f, -0.32f, 1.0f};
// Measured in the holder's space. The gun is 0.5 long and centred there, so its front face is at z
// = 0.25 and bullets start 0.1 ahead of it.
const engine::Vector3 kMuzzleAt{0.0f, 0.0f, 0.35f};
// The hold button, bottom right; the shooter fires from the mouse and does not read it.
const SceneKit::Place kHoldButton{{1.0f, 0.0f}, {-180.0f, 180.0f}, {200.0f, 200.0f}};

GameObject* Bullet() {
    GameObject* shot = engine::CreatePrimitive(engine::PrimitiveType::Sphere, "RecoilBullet", {1.0f, 0.85f, 0.3f, 1.0f});
    shot->transform().localScale({0.1f, 0.1f, 0.1f});
    shot->AddComponent<ShortLivedShot>();
    return shot;
}

void Range() {
    // A length of 60 about z = 25 covers z from -5 to 55, which takes in both the view at z = 0
    // and the targets at z = 20.
    SceneKit::Floor(20.0f, 60.0f, 25.0f);
    for (int i = 0; i < 3; ++i) {
        GameObject* target = engine::CreatePrimitive(engine::PrimitiveType::Cube, "Target", {0.7f, 0.2f, 0.2f, 1.0f});
        // For i = 0, 1, 2 this gives x = -3, 0, 3, so the middle target is straight ahead of the
        // view.
        target->transform().position({-3.0f + 3.0f * static_cast<float>(i), 1.0f, 20.0f});
    }
}

// The view with the gun in front of it; the gun kicks inside its own holder, so its rest
// pose is no rotation, as the recoil's pull-back expects.
GameObject* Shooter() {
    GameObject* view = SceneKit::Object("Main Camera");
    view->tag("MainCamera");
    view->transform().position({0.0f, kEyeHeight, 0.0f});
    view->AddComponent<engine::Camera>()->nearClipPlane(0.05f);
    // The holder carries the offset from the view and keeps a scale of one, so the muzzle, its
    // other child, is not squeezed by the gun's own 0.08 x 0.12 x 0.5 scale.
    GameObject* holder = SceneKit::Object("Gun Holder", &view->transform());
    holder->transform().localPosition(kGunAt);
    GameObject* gun = engine::CreatePrimitive(engine::PrimitiveType::Cube, "Gun", {0.15f, 0.15f, 0.17f, 1.0f});
    gun->transform().SetParent(&holder->transform(), false);
    gun->transform().localScale({0.08f, 0.12f, 0.5f});
    gun->tag(RecoilRangeScene::kWeaponTag);
    GameObject* muzzle = SceneKit::Object("Bullet Spawn", &holder->transform());
    muzzle->transform().localPosition(kMuzzleAt);

    auto* recoil = view->AddComponent<Recoil>();
    // Must be the tag put on the gun above, as no pointer to the gun is passed.
    recoil->WeaponTag = RecoilRangeScene::kWeaponTag;
    recoil->recoil = RecoilRangeScene::kRecoil;
    view->AddComponent<engine::AudioSource>();
    auto* shooter = view->AddComponent<ShootWeapon>();
    shooter->bullet = engine::Prefab(RecoilRangeScene::kBulletPrefab);
    shooter->bulletSpawn = muzzle;
    shooter->shotSound = engine::SoundSynth::Gunshot();
    shooter->wepRecoil = recoil;
    return view;
}

void HoldButton() {
    engine::Canvas* canvas = SceneKit::ScreenCanvas("Recoil Range Hud");
    engine::Image* button = SceneKit::Panel(canvas->transform(), "Shoot", {0.15f, 0.17f, 0.2f, 0.8f}, kHoldButton);
    button->gameObject().AddComponent<Shooting>();
    SceneKit::Label(button->transform(), "Shoot Label", "HOLD", {{0.5f, 0.5f}, {0.0f, 0.0f}, kHoldButton.size}, 36);
}

}  // namespace

void RecoilRangeScene::RegisterPrefabs() { engine::Prefab::Register(kBulletPrefab, &Bullet); }

void RecoilRangeScene::Build(engine::Scene&) {
    RegisterPrefabs();
    Range();
    Shooter();
    HoldButton();
}
