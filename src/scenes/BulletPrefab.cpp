/*
 * Makes the tracer that the bullet pool copies. Movement, trail and sound are separate components
 * on one object, and Build hands each of them to Bullet_Properties, together with the layers its
 * ray may hit and the impact sounds for heads, bodies and concrete.
 */
#include "scenes/BulletPrefab.h"

#include "combat/Bullet_Properties.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Engine.h"
#include "platform/fx/TrailRenderer.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Primitive.h"
#include "scenes/PlayerRigPrefab.h"
#include "scenes/ZombieLayers.h"

void BulletPrefab::Register() { engine::Prefab::Register(kName, &Build); }

engine::GameObject* BulletPrefab::Build() {
    // No collider: the bullet finds what it hits by its ray alone.
    engine::GameObject* bullet = engine::CreatePrimitive(engine::PrimitiveType::Capsule, kName, {1.0f, 0.85f, 0.4f, 1.0f});
    // Stretched along z, 0.12 against 0.03 across, to look like a streak.
    bullet->transform().localScale({0.03f, 0.03f, 0.12f});
    auto* body = bullet->AddComponent<engine::Rigidbody>();
    // Without gravity the path stays straight, in keeping with hits found by a ray.
    body->useGravity(false);
    auto* trail = bullet->AddComponent<engine::TrailRenderer>();
    trail->time = 0.08f;
    trail->startWidth = 0.02f;
    auto* properties = bullet->AddComponent<Bullet_Properties>();
    // The body and trail are passed on directly, so they have to be added before this point.
    properties->rigidBullet = body;
    properties->trail = trail;
    properties->audioSource = bullet->AddComponent<engine::AudioSource>();
    // Neither held weapons, radar blips, a zombie's own sensors nor what asks to be ignored by
    // rays stop a bullet.
    properties->rayLayer = engine::LayerMask(engine::Physics::DefaultRaycastLayers &
                                             ~engine::LayerMask::Bit(PlayerRigPrefab::kWeaponLayer) &
                                             ~engine::LayerMask::Bit(PlayerRigPrefab::kBlipLayer) &
                                             ~ZombieLayers::SensorMask());
    // Each surface has a list of clips: a head has two, a body and concrete one each.
    properties->bulletImpactHead = {engine::SoundSynth::Hit(), engine::SoundSynth::Gunshot()};
    properties->bulletImpactBody = {engine::SoundSynth::Hit()};
    properties->bulletImpactConcrete = {engine::SoundSynth::ReloadClick()};
    bullet->SetActive(false);
    return bullet;
}
