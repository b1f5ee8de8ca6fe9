#include "scenes/PortalBulletPrefab.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/Primitive.h"
#include "scenes/PlayerRigPrefab.h"
#include "world/PortalBulletProperties.h"

void PortalBulletPrefab::Register() { engine::Prefab::Register(kName, &Build); }

engine::GameObject* PortalBulletPrefab::Build() {
    // No collider and no body: it finds what it meets by its ray alone and carries itself.
    // Violet, the portal's colour, so it reads as neither the player's nor the zombies'.
    engine::GameObject* bullet =
        engine::CreatePrimitive(engine::PrimitiveType::Sphere, kName, {0.75f, 0.35f, 1.0f, 1.0f});
    bullet->transform().localScale({0.12f, 0.12f, 0.24f});
    auto* properties = bullet->AddComponent<PortalBulletProperties>();
    properties->audioSource = bullet->AddComponent<engine::AudioSource>();
    properties->bulletSpeed = kSpeed;
    properties->rayLayer = engine::LayerMask(engine::Physics::DefaultRaycastLayers &
                                             ~engine::LayerMask::Bit(PlayerRigPrefab::kWeaponLayer) &
                                             ~engine::LayerMask::Bit(PlayerRigPrefab::kBlipLayer));
    properties->bulletImpactBody = {engine::SoundSynth::Hit()};
    bullet->SetActive(false);
    return bullet;
}
