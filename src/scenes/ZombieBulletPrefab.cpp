#include "scenes/ZombieBulletPrefab.h"

#include "combat/ZombieBulletProperties.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/Primitive.h"
#include "scenes/PlayerRigPrefab.h"

void ZombieBulletPrefab::Register() { engine::Prefab::Register(kName, &Build); }

engine::GameObject* ZombieBulletPrefab::Build() {
    // No collider: the bullet finds what it hits by its ray alone. Green, so it reads as the
    // zombies' and not the player's.
    engine::GameObject* bullet =
        engine::CreatePrimitive(engine::PrimitiveType::Sphere, kName, {0.45f, 1.0f, 0.3f, 1.0f});
    bullet->transform().localScale({0.08f, 0.08f, 0.16f});
    // No body either: it flies straight by itself, so the pool's bullets coming and going never
    // touch the physics world.
    auto* properties = bullet->AddComponent<ZombieBulletProperties>();
    properties->audioSource = bullet->AddComponent<engine::AudioSource>();
    properties->rayLayer = engine::LayerMask(engine::Physics::DefaultRaycastLayers &
                                             ~engine::LayerMask::Bit(PlayerRigPrefab::kWeaponLayer) &
                                             ~engine::LayerMask::Bit(PlayerRigPrefab::kBlipLayer));
    properties->bulletImpactBody = {engine::SoundSynth::Hit()};
    properties->bulletImpactConcrete = {engine::SoundSynth::ReloadClick()};
    bullet->SetActive(false);
    return bullet;
}
