/*
 * Turns a weapon id into a complete weapon object, and registers one prefab per id under the name
 * in its weapon record. Build puts the status, sound and firearm on the root and everything that
 * moves with the weapon under its child "Model", using the shape and points from FirearmModels. It
 * then links the parts to one another, with extra pieces for the scoped weapons, the sniper rifle
 * and the double barrel. RegisterAll has to run before a weapon is instantiated by name, and
 * AddDictionary gives other code the same prefabs and their icons by id.
 */
#include "scenes/FirearmPrefabs.h"

#include <cstdint>
#include <vector>

#include "combat/AK47_Weaponize.h"
#include "combat/AcogAimingPosition.h"
#include "combat/AnimatorSoundManager.h"
#include "combat/AnimatorWeaponizeManager.h"
#include "combat/Animator_Reloading_Manager.h"
#include "combat/CrossHairSelector_OnWeapon.h"
#include "combat/DoubleBarrel_Weaponize.h"
#include "combat/Glock_Weaponize.h"
#include "combat/M110_Weaponize.h"
#include "combat/M4_Weaponize_Script.h"
#include "combat/SniperEjectShell.h"
#include "combat/Sniper_Weaponize.h"
#include "combat/TargetToLookAt.h"
#include "combat/Thompson_Weaponize.h"
#include "combat/WeaponInfo.h"
#include "combat/WeaponListDictionary.h"
#include "combat/WeaponStatus.h"
#include "data/WeaponRecords.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Engine.h"
#include "platform/gfx/RenderTexture.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitive.h"
#include "scenes/FirearmAnimation.h"
#include "scenes/FirearmModels.h"
#include "scenes/PlayerRigPrefab.h"
#include "scenes/SceneKit.h"
#include "scenes/WeaponSilhouettes.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// Rest at the slot; aimed, the sights (or the scope's eye end) come up to the eye, which sits
// this far left of and above the slot.
constexpr Vector3 kAimedOffset{-0.22f, 0.22f, -0.06f};
// Square, like the lens quad it is shown on, so the picture is not stretched.
constexpr int kScopePixels = 256;
// The narrow angle is what magnifies: a smaller value brings the view closer.
constexpr float kScopeFieldOfView = 20.0f;

// Each weapon's shot: a tone under noise, from the pistol's snap to the rifles' deep crack.
struct Shot {
    engine::SoundSynth::Voice voice;
    std::uint32_t seed;
};
// Build reads this as kShots[weaponId - 1], so the rows must stay in id order: the M4, id 4, is
// row 3. There is no fallback row as in FirearmModels::Of, so Build needs an id from 1 to 7.
const Shot kShots[] = {
    {{0.22f, 0.80f, 320.0f, 120.0f, 22.0f, 0.70f}, 0x243F6A88u},  // 1 pistol
    {{0.55f, 0.92f, 110.0f, 40.0f, 8.0f, 0.40f}, 0x85A308D3u},    // 2 double barrel
    {{0.18f, 0.85f, 240.0f, 90.0f, 26.0f, 0.55f}, 0x13198A2Eu},   // 3 Thompson
    {{0.20f, 0.85f, 260.0f, 100.0f, 24.0f, 0.65f}, 0x03707344u},  // 4 M4
    {{0.24f, 0.88f, 200.0f, 70.0f, 20.0f, 0.55f}, 0xA4093822u},   // 5 AK47
    {{0.70f, 0.90f, 150.0f, 35.0f, 6.0f, 0.50f}, 0x299F31D0u},    // 6 sniper rifle
    {{0.30f, 0.60f, 180.0f, 60.0f, 16.0f, 0.30f}, 0x082EFA98u},   // 7 M110, suppressed
};

// Walks the record types and compares each table's id, since the records are separate types and
// not an array. An id without a record gives an empty name.
std::string RecordName(int weaponId) {
    std::string name;
    WeaponRecords::ForEach([&]<class R>() {
        if (R::kTable.weaponID == weaponId) name = R::kTable.weaponName;
    });
    return name;
}

// The layer matters as much as the place: the scope camera leaves out the weapon layer, so a part
// made without it would show up in the scope's picture.
GameObject* Child(Transform& parent, const char* name, Vector3 at) {
    GameObject* object = SceneKit::Object(name, &parent);
    object->layer(PlayerRigPrefab::kWeaponLayer);
    object->transform().localPosition(at);
    return object;
}

engine::ParticleSystem* MuzzleFlash(Transform& model, Vector3 at) {
    GameObject* object = Child(model, "MuzzleFlash", at);
    auto* flash = object->AddComponent<engine::ParticleSystem>();
    flash->main.loop = false;
    flash->main.duration = 0.05f;
    flash->main.startLifetime = 0.05f;
    flash->main.startSpeed = 1.5f;
    flash->main.startSize = 0.06f;
    flash->main.startColor = {1.0f, 0.8f, 0.3f, 1.0f};
    flash->main.playOnAwake = false;
    flash->main.maxParticles = 32;
    flash->emission.rateOverTime = 0.0f;
    // With the steady rate at zero, the whole flash is this burst of six particles at time 0. At
    // speed 1.5 for 0.05 seconds each travels about 0.075 units, so the flash stays at the muzzle.
    flash->emission.SetBurst(0, {0.0f, 6});
    flash->shape.angle = 20.0f;
    return flash;
}

// The port throws brass to the right and up; the shells fall in the world, not with the weapon.
GameObject* ShellEjector(Transform& model, Vector3 at) {
    // Two objects: the outer one marks the port and keeps the weapon's orientation, and the inner
    // one is turned to aim the spray. The outer one is returned, so a caller that wants the
    // particles must look in its children.
    GameObject* ejector = Child(model, "ShellEjector", at);
    GameObject* shells = Child(ejector->transform(), "Shells", {});
    shells->transform().localEulerAngles({-45.0f, 80.0f, 0.0f});
    auto* particles = shells->AddComponent<engine::ParticleSystem>();
    particles->main.loop = false;
    particles->main.startLifetime = 0.6f;
    particles->main.startSpeed = 1.2f;
    particles->main.startSize = 0.012f;
    particles->main.startColor = {0.80f, 0.62f, 0.25f, 1.0f};
    particles->main.gravityModifier = 1.0f;
    particles->main.playOnAwake = false;
    particles->main.maxParticles = 64;
    particles->main.simulationSpace = engine::ParticleSimulationSpace::World;
    // No rate and no burst, so playing the system as built here throws nothing. The number of
    // shells is left to the user of the ejector, as Build does for the sniper rifle.
    particles->emission.rateOverTime = 0.0f;
    particles->shape.angle = 10.0f;
    return ejector;
}

// A camera at the scope's front drawing the view ahead into the lens at its eye end.
engine::Camera* Scope(Transform& model, Vector3 eye) {
    GameObject* scope = Child(model, "Scope", eye);
    scope->AddComponent<CrossHairSelector_OnWeapon>();
    // One texture joins the two halves: the camera below draws into it and the lens material shows
    // it.
    auto texture = engine::RenderTexture::Create(kScopePixels, kScopePixels);
    GameObject* lens = engine::CreatePrimitive(engine::PrimitiveType::Quad, "Lens");
    lens->layer(PlayerRigPrefab::kWeaponLayer);
    lens->transform().SetParent(&scope->transform(), false);
    // Set slightly behind the scope's eye end, towards the eye, so the end of the tube does not
    // cover the lens.
    lens->transform().localPosition({0.0f, 0.0f, -0.002f});
    lens->transform().localScale({0.034f, 0.034f, 1.0f});
    auto material = engine::Material::Create();
    material->mainTexture(texture);
    // Unlit, so the picture keeps the brightness the camera gave it and is not shaded a second
    // time by the sun.
    material->unlit(true);
    lens->GetComponent<engine::MeshRenderer>()->sharedMaterial(material);
    GameObject* eyeOfScope = Child(scope->transform(), "ScopeCamera", {0.0f, 0.0f, 0.3f});
    auto* camera = eyeOfScope->AddComponent<engine::Camera>();
    camera->fieldOfView(kScopeFieldOfView);
    camera->nearClipPlane(0.05f);
    camera->targetTexture(texture);
    // All layers except the weapon's: for a layer 8 the shift gives 256, and its complement clears
    // just that bit. It keeps the barrel and the scope out of the view, and stops the lens from
    // being drawn into the texture it shows.
    camera->cullingMask(~static_cast<std::int32_t>(1u << PlayerRigPrefab::kWeaponLayer));
    // An enabled camera draws the scene once more each frame, so it starts off. Build hands it to
    // the firearm as scopeCamera.
    camera->enabled(false);
    return camera;
}

// Adds the receiver to the model, beside the animator. The magazine weapons' receiver also gets
// the weapon status; for the bolt rifle, Build gives the status to a separate
// Animator_Reloading_Manager instead.
void Receivers(GameObject& model, WeaponStatus& status, engine::AudioSource& source, bool bolt) {
    const std::array<engine::AudioClipPtr, 4> sounds = {engine::SoundSynth::ReloadClick(), engine::SoundSynth::ReloadClick(),
                                                        engine::SoundSynth::ReloadClick(), engine::SoundSynth::ReloadClick()};
    if (!bolt) {
        auto* receiver = model.AddComponent<AnimatorWeaponizeManager>();
        receiver->weaponSounds = sounds;
        receiver->weaponAudioSource = &source;
        receiver->weaponStatus = &status;
        return;
    }
    auto* receiver = model.AddComponent<AnimatorSoundManager>();
    receiver->weaponSounds = sounds;
    receiver->weaponAudioSource = &source;
}

template <class Weapon>
Weapon* AddFirearm(GameObject& weapon) {
    return weapon.AddComponent<Weapon>();
}

// The M110 is the default case as well as id 7, so a new weapon needs its own case here or it will
// behave as an M110.
Firearm* AddFirearmFor(int weaponId, GameObject& weapon) {
    switch (weaponId) {
        case 1: return AddFirearm<Glock_Weaponize>(weapon);
        case 2: return AddFirearm<DoubleBarrel_Weaponize>(weapon);
        case 3: return AddFirearm<Thompson_Weaponize>(weapon);
        case 4: return AddFirearm<M4_Weaponize_Script>(weapon);
        case 5: return AddFirearm<AK47_Weaponize>(weapon);
        case 6: return AddFirearm<Sniper_Weaponize>(weapon);
        default: return AddFirearm<M110_Weaponize>(weapon);
    }
}

}  // namespace

void FirearmPrefabs::RegisterAll() {
    // Nothing is built yet: each factory keeps its own copy of the id and builds the weapon when
    // called. Capturing by reference would leave them all pointing at a loop variable that is
    // gone.
    for (int id = kFirstId; id <= kLastId; ++id)
        engine::Prefab::Register(Name(id), [id]() { return Build(id); });
    engine::Prefab::Register(kAimPointName, []() { return engine::GameObject::Create(kAimPointName); });
}

std::string FirearmPrefabs::Name(int weaponId) { return RecordName(weaponId); }

// These are the ids whose entry in FirearmModels has a scopeEye, and the two must agree, because
// Build places the lens and the aim position from that point. The AK47 is left out: its optional
// scope is handled separately in Build.
bool FirearmPrefabs::Scoped(int weaponId) { return weaponId == 4 || weaponId == 6 || weaponId == 7; }

engine::SpritePtr FirearmPrefabs::Icon(int weaponId) { return WeaponSilhouettes::Of(weaponId, Name(weaponId) + " Icon"); }

WeaponListDictionary* FirearmPrefabs::AddDictionary(engine::GameObject& object) {
    auto* dictionary = object.AddComponent<WeaponListDictionary>();
    // Both lists are indexed by the weapon id itself, hence one entry more than the last id. Entry
    // 0 is no weapon: an empty prefab, with the empty-slot icon.
    dictionary->weaponList.assign(kLastId + 1, engine::Prefab());
    dictionary->clipArtIcons.assign(kLastId + 1, nullptr);
    dictionary->clipArtIcons[0] = WeaponSilhouettes::EmptySlot();
    for (int id = kFirstId; id <= kLastId; ++id) {
        dictionary->weaponList[static_cast<std::size_t>(id)] = engine::Prefab(Name(id));
        dictionary->clipArtIcons[static_cast<std::size_t>(id)] = Icon(id);
    }
    return dictionary;
}

GameObject* FirearmPrefabs::Build(int weaponId) {
    const FirearmModels::Look& look = FirearmModels::Of(weaponId);
    const bool scoped = Scoped(weaponId);
    const bool bolt = weaponId == Sniper_Data::kTable.weaponID;
    GameObject* weapon = GameObject::Create(Name(weaponId));
    weapon->layer(PlayerRigPrefab::kWeaponLayer);
    auto* status = weapon->AddComponent<WeaponStatus>();
    status->scoped = scoped;
    status->clipArtIcon = Icon(weaponId);
    weapon->AddComponent<WeaponInfo>();
    auto* source = weapon->AddComponent<engine::AudioSource>();

    GameObject* model = Child(weapon->transform(), "Model", {});
    look.draw(model->transform());
    auto* animator = model->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(bolt ? FirearmAnimation::Bolt()
                                             : FirearmAnimation::Magazine(weaponId == M110_Data::kTable.weaponID
                                                                              ? "Reload_M110"
                                                                              : "Reload"));
    Receivers(*model, *status, *source, bolt);

    // Aiming moves the weapon by the eye's offset less the height of its sights, so the sights
    // meet the eye. The M4's scope at 0.085 gives a height of 0.22 - 0.085 = 0.135; a weapon
    // without a scope uses 0.06, about the top of the pistol's front sight, and gets 0.16.
    const Vector3 aimUp = kAimedOffset - Vector3{look.scopeEye.x, scoped ? look.scopeEye.y : 0.06f, 0.0f};
    if (weaponId == AK47_Data::kTable.weaponID) {
        // The AK47 takes an optional scope (none is fitted unless its status says so). Added
        // before the firearm, so the scope's start gives the aim position before the firearm's
        // start reads it.
        auto* acog = weapon->AddComponent<AcogAimingPosition>();
        acog->weaponInfo = status;
        // A fitted scope sits higher than the iron sights, so the rifle rises 0.04 less: to 0.12
        // instead of 0.16.
        acog->aimingUpPosition = aimUp + Vector3{0.0f, -0.04f, 0.0f};
    }
    Firearm* firearm = AddFirearmFor(weaponId, *weapon);
    firearm->aimDownState = Vector3::zero();
    firearm->aimUpState = aimUp;
    firearm->shotSound = engine::SoundSynth::Synthesize((Name(weaponId) + " shot").c_str(), kShots[weaponId - 1].voice,
                                                        kShots[weaponId - 1].seed);
    firearm->animatorReload = animator;
    // The flash and the bullet's start share the muzzle point and hang under the model, so both
    // follow its animated movement.
    firearm->muzzleFlash = MuzzleFlash(model->transform(), look.muzzle);
    firearm->bulletSpawn = &Child(model->transform(), "BulletSpawn", look.muzzle)->transform();
    // Asked of the firearm's own traits, so the firearm must already be added.
    if (firearm->traits().shellPerShot) firearm->shellEjector = ShellEjector(model->transform(), look.shellPort);
    if (scoped) firearm->scopeCamera = Scope(model->transform(), look.scopeEye);

    if (auto* rifle = dynamic_cast<Sniper_Weaponize*>(firearm)) {
        auto* bolts = model->AddComponent<Animator_Reloading_Manager>();
        bolts->reloadingNowDone = rifle;
        bolts->sniperWeaponStatus = status;
        bolts->cockReloadBool = animator;
        auto* shell = model->AddComponent<SniperEjectShell>();
        // The rifle has an ejector of its own, handed to SniperEjectShell on the model, because
        // its shell leaves when the bolt is worked and not with the shot.
        GameObject* ejector = ShellEjector(model->transform(), look.shellPort);
        shell->ejectShell = ejector->GetComponentInChildren<engine::ParticleSystem>(true);
        // ShellEjector sets no burst, so this makes each play throw exactly one shell.
        shell->ejectShell->emission.SetBurst(0, {0.0f, 1});
    }
    if (auto* shotgun = dynamic_cast<DoubleBarrel_Weaponize*>(firearm)) {
        // One start point per barrel, 0.016 to either side of the middle. The general bulletSpawn
        // set above coincides with the right one.
        shotgun->bulletSpawnRight = &Child(model->transform(), "BulletSpawnRight", look.muzzle)->transform();
        shotgun->bulletSpawnLeft = &Child(model->transform(), "BulletSpawnLeft", look.leftMuzzle)->transform();
        // Placed under the weapon and not under the model, so the model's shooting and reloading
        // animations do not move the pellets' targets.
        auto* targets = Child(weapon->transform(), "PelletTargets", {})->AddComponent<TargetToLookAt>();
        // The name must be the one RegisterAll registers for the empty aim point object.
        targets->target = engine::Prefab(kAimPointName);
        shotgun->targets = targets;
    }
    return weapon;
}
