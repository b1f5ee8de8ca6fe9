/*
 * Assembles the player: a physics body with a camera at eye height, a second camera for the held
 * weapon, the weapon holder and an overhead camera that draws the radar into a texture. Build
 * collects the pieces in a Parts while it wires them and finishes with AttachView. PartsOf finds
 * them again later by child name and component, so renaming an object in the hierarchy means
 * changing it there too. Register comes first, since it also registers the firearms and radar
 * blips.
 */
#include "scenes/PlayerRigPrefab.h"

#include "combat/PlayOneShoot.h"
#include "combat/RadarFollowPlayer.h"
#include "combat/ThePlayerGameObject.h"
#include "combat/WeaponChange_Script.h"
#include "combat/WeaponSwayControl.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Engine.h"
#include "platform/gfx/RenderTexture.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/RawImage.h"
#include "scenes/FirearmAnimation.h"
#include "scenes/FirearmPrefabs.h"
#include "scenes/RadarBlipPrefab.h"
#include "scenes/SceneKit.h"
#include "scenes/WeaponHolderAnimation.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// A person's size: the view at eye height over a capsule standing on the rig's origin.
constexpr float kEyeHeight = 1.7f;
constexpr float kBodyHeight = 1.8f;
constexpr float kBodyRadius = 0.35f;
constexpr float kBodyMass = 70.0f;
// Where placed props go (a few steps ahead) and where the bazooka shows (at the right shoulder).
constexpr Vector3 kPlacerAhead{0.0f, 0.0f, 3.0f};
constexpr Vector3 kBazookaAt{0.35f, 1.45f, 0.4f};
// Where the held weapon sits in the view: right of and below the eye, an arm's length ahead.
constexpr Vector3 kSlotAt{0.22f, -0.22f, 0.5f};
// The radar looks straight down from above the blips (which fly at 50) over a square of 80 units.
constexpr float kRadarHeight = 80.0f;
// An orthographic size is half the height of the picture, so 40 covers the square of 80 units.
constexpr float kRadarHalfSize = 40.0f;
constexpr int kRadarPixels = 256;

// The shift is done unsigned so that the highest layer, 31, doesn't overflow a signed int.
std::int32_t LayerBit(int layer) { return static_cast<std::int32_t>(1u << layer); }

// The avatar is created without a parent; Build hangs it under the camera holder afterwards. It
// also fills parts.avatar, which Build uses right after this call.
GameObject* Avatar(PlayerRigPrefab::Parts& parts) {
    GameObject* object = GameObject::Create("ThePlayer");
    object->tag(ThePlayerGameObject::kTag);
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->mass(kBodyMass);
    // Without this, a collision would tip the upright capsule over, and the camera on it as well.
    body->constraints(engine::RigidbodyConstraints::FreezeRotation);
    auto* collider = object->AddComponent<engine::CapsuleCollider>();
    collider->height(kBodyHeight);
    collider->radius(kBodyRadius);
    // Raised by half its height, 0.9, so the capsule's foot is at the avatar's origin.
    collider->center({0.0f, kBodyHeight / 2.0f, 0.0f});
    auto* sounds = object->AddComponent<PlayOneShoot>();
    sounds->speaker = object->AddComponent<engine::AudioSource>();
    sounds->clipToPlay = engine::SoundSynth::Explosion();      // death
    sounds->aditionalClips = {engine::SoundSynth::Hit()};      // hurt
    auto* avatar = object->AddComponent<ThePlayerGameObject>();
    avatar->soundClip_1 = engine::SoundSynth::UiTick();        // heal
    avatar->placerPOsition = SceneKit::Object("placerPOsition", &object->transform());
    avatar->placerPOsition->transform().localPosition(kPlacerAhead);
    avatar->bazookASpawner = SceneKit::Object("bazookASpawner", &object->transform());
    avatar->bazookASpawner->transform().localPosition(kBazookaAt);
    parts.avatar = avatar;
    return object;
}

engine::Camera* ViewCamera(GameObject& avatar) {
    GameObject* object = SceneKit::Object("mainCamera", &avatar.transform());
    object->tag("MainCamera");
    object->transform().localPosition({0.0f, kEyeHeight, 0.0f});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->fieldOfView(ThePlayerGameObject::kNormalFieldOfView);
    camera->nearClipPlane(0.05f);
    // The view draws everything but the held weapon, which has its own camera, and the blips,
    // which are meant for the radar alone.
    camera->cullingMask(~(LayerBit(PlayerRigPrefab::kWeaponLayer) | LayerBit(PlayerRigPrefab::kBlipLayer)));
    return camera;
}

engine::Camera* WeaponCamera(GameObject& view) {
    GameObject* object = SceneKit::Object("weaponCamera", &view.transform());
    auto* camera = object->AddComponent<engine::Camera>();
    camera->fieldOfView(ThePlayerGameObject::kNormalFieldOfView);
    // A nearer clip plane than the view's 0.05, since the weapon is held close to the eye.
    camera->nearClipPlane(0.01f);
    camera->depth(1.0f);
    // Drawn after the view because of the higher depth, this camera clears only the depth buffer.
    // The world's picture stays, and the weapon is drawn over a wall it would otherwise sink into.
    camera->clearFlags(engine::CameraClearFlags::Depth);
    camera->cullingMask(LayerBit(PlayerRigPrefab::kWeaponLayer));
    return camera;
}

// Sways the holder while the player walks; the holder's own animator plays the weapon change.
GameObject* WeaponSway(GameObject& view) {
    GameObject* sway = SceneKit::Object("WeaponSway", &view.transform());
    sway->layer(PlayerRigPrefab::kWeaponLayer);
    sway->AddComponent<engine::Animator>()->runtimeAnimatorController(FirearmAnimation::Sway());
    sway->AddComponent<WeaponSwayControl>();
    return sway;
}

WeaponChange_Script* WeaponHolder(GameObject& view) {
    // The holder hangs under the sway object so that each has its own animator; the walking sway
    // and the weapon change add up instead of overwriting each other.
    GameObject* object = SceneKit::Object("WeaponHolder", &WeaponSway(view)->transform());
    object->tag(WeaponChange_Script::kTag);
    object->layer(PlayerRigPrefab::kWeaponLayer);
    auto* animator = object->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(WeaponHolderAnimation::Controller());
    auto* holder = object->AddComponent<WeaponChange_Script>();
    holder->changeANimation = animator;
    // Exactly three children, the slots: the reload button walks them.
    auto slot = [&](const char* name) {
        GameObject* s = SceneKit::Object(name, &object->transform());
        s->layer(PlayerRigPrefab::kWeaponLayer);
        s->transform().localPosition(kSlotAt);
        return s;
    };
    // These calls also fix the child order: secondary, primary, spare. Anything else created
    // directly under the holder would be walked as a slot.
    holder->SecondaryWeapon_Slot = slot("SecondaryWeapon_Slot");
    holder->PrimaryWeapon_Slot = slot("PrimaryWeapon_Slot");
    holder->SpareWeapon_Slot = slot("SpareWeapon_Slot");
    return holder;
}

void Radar(GameObject& root, PlayerRigPrefab::Parts& parts) {
    GameObject* rig = SceneKit::Object("RadarRig", &root.transform());
    rig->transform().localPosition({0.0f, kRadarHeight, 0.0f});
    // At the rig's own height, as the follower expects.
    SceneKit::Object("RadarFollowPlayer", &rig->transform())->AddComponent<RadarFollowPlayer>();
    GameObject* cameraObject = SceneKit::Object("RadarCamera", &rig->transform());
    cameraObject->tag(PlayerRigPrefab::kRadarCameraTag);
    // A quarter turn about x points the camera straight down.
    cameraObject->transform().localEulerAngles({90.0f, 0.0f, 0.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic(true);
    camera->orthographicSize(kRadarHalfSize);
    // Depth -1 puts the radar ahead of the weapon camera in the drawing order.
    camera->depth(-1.0f);
    camera->clearFlags(engine::CameraClearFlags::SolidColor);
    camera->backgroundColor({0.0f, 0.12f, 0.05f, 0.8f});
    // Only blips are drawn, so the terrain and the player's body don't show on the radar.
    camera->cullingMask(LayerBit(PlayerRigPrefab::kBlipLayer));
    // Each rig gets its own texture. 256 pixels over 80 units make 3.2 pixels to a unit.
    camera->targetTexture(engine::RenderTexture::Create(kRadarPixels, kRadarPixels));
    parts.radarRig = rig;
    parts.radarCamera = camera;
}

}  // namespace

void PlayerRigPrefab::Register() {
    // The weapon list and the radar refer to these prefabs, so they are registered together with
    // the rig.
    FirearmPrefabs::RegisterAll();
    RadarBlipPrefab::Register();
    engine::Prefab::Register(kName, &Build);
}

GameObject* PlayerRigPrefab::Build() {
    Parts parts;
    GameObject* avatar = Avatar(parts);
    GameObject* root = GameObject::Create(kName);
    // The root shares its tag with the avatar inside it, which is why PartsOf looks for the avatar
    // by component and not by tag.
    root->tag(ThePlayerGameObject::kTag);
    GameObject* holder = SceneKit::Object("thePlayer_cameraHolder", &root->transform());
    avatar->transform().SetParent(&holder->transform(), false);
    // The order matters from here on: the weapon camera and the holder are children of the view
    // camera, so it has to exist first.
    engine::Camera* view = ViewCamera(*avatar);
    parts.avatar->mainPlayerCamera = view;
    parts.avatar->weaponClipCamera = WeaponCamera(view->gameObject());
    parts.weaponHolder = WeaponHolder(view->gameObject());
    Radar(*root, parts);
    FirearmPrefabs::AddDictionary(*SceneKit::Object("WeaponList", &root->transform()));

    parts.root = root;
    parts.cameraHolder = holder;
    parts.viewCamera = view;
    parts.weaponCamera = parts.avatar->weaponClipCamera;
    // Comes last, when every field filled in above is set.
    AttachView(parts);
    return root;
}

PlayerRigPrefab::Parts PlayerRigPrefab::PartsOf(GameObject& root) {
    Parts parts;
    parts.root = &root;
    // Each lookup depends on the one before it. If the holder is missing, the avatar, the weapon
    // holder and both cameras keep their starting values, so callers should check a part before
    // using it.
    if (engine::Transform* holder = root.transform().Find("thePlayer_cameraHolder")) parts.cameraHolder = &holder->gameObject();
    if (parts.cameraHolder) {
        parts.avatar = parts.cameraHolder->GetComponentInChildren<ThePlayerGameObject>(true);
        parts.weaponHolder = parts.cameraHolder->GetComponentInChildren<WeaponChange_Script>(true);
    }
    if (parts.avatar) {
        // The cameras are read from the avatar's own fields instead of being searched for, since a
        // search by type couldn't tell the two apart.
        parts.viewCamera = parts.avatar->mainPlayerCamera;
        parts.weaponCamera = parts.avatar->weaponClipCamera;
    }
    if (engine::Transform* radar = root.transform().Find("RadarRig")) {
        parts.radarRig = &radar->gameObject();
        parts.radarCamera = radar->gameObject().GetComponentInChildren<engine::Camera>(true);
    }
    return parts;
}

void PlayerRigPrefab::ShowRadarOn(engine::RawImage& image) {
    // Looks at objects not yet placed too, so a scene builder can call it right after the rig.
    for (const auto& object : engine::Runtime::Current().scene().objects()) {
        // Dead objects that are still in the list are passed over, so an old rig's radar isn't
        // picked up.
        if (!object->alive() || !object->CompareTag(kRadarCameraTag)) continue;
        // The first tagged object with a camera wins. One without a camera doesn't end the search.
        if (auto* camera = object->GetComponent<engine::Camera>()) {
            image.texture(camera->targetTexture());
            return;
        }
    }
    // Reached only when no camera matched; the image keeps the texture it had.
    engine::Log::Warning("No radar camera (\"RadarCamera\") in this scene; the radar image stays empty");
}
