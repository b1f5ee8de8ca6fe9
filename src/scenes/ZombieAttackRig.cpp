/*
 * Adds the attack components to zombie parts that the caller has already built. Bite equips one
 * striking part with its script, speaker and sounds; Shooter puts the gun on the root and hangs
 * the muzzle and sight from the chest.
 */
#include "scenes/ZombieAttackRig.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "world/ShooterPlayerDetection.h"
#include "world/ShooterShoot.h"
#include "world/ZombieAttack.h"

namespace {
// The layer rays and sweeps leave out unless asked (Physics::IgnoreRaycastLayer).
constexpr int kIgnoreRaycastLayer = 2;
}  // namespace

// Adds new components on every call without looking for old ones, so call it once per part.
ZombieAttack* ZombieAttackRig::Bite(engine::GameObject& part) {
    auto* attack = part.AddComponent<ZombieAttack>();
    attack->speaker = part.AddComponent<engine::AudioSource>();
    attack->attackingSounds = {engine::SoundSynth::Hit()};
    attack->growlingSounds = {engine::SoundSynth::UiTick()};
    return attack;
}

ShooterShoot* ZombieAttackRig::Shooter(engine::GameObject& root, engine::Transform& chest, engine::Transform* muzzle) {
    auto* gun = root.AddComponent<ShooterShoot>();
    // Without a muzzle from the caller, one is made on the chest, 0.2 up and kMuzzleAhead forward
    // in the chest's own space.
    if (muzzle == nullptr) {
        engine::GameObject* made = engine::GameObject::Create("Muzzle");
        made->transform().SetParent(&chest, false);
        made->transform().localPosition({0.0f, 0.2f, kMuzzleAhead});
        muzzle = &made->transform();
    }
    gun->bulletSpawn = muzzle;

    engine::GameObject* sight = engine::GameObject::Create("Sight");
    sight->layer(kIgnoreRaycastLayer);
    sight->transform().SetParent(&chest, false);
    auto* area = sight->AddComponent<engine::SphereCollider>();
    area->radius(kSightRadius);
    area->isTrigger(true);
    auto* follow = sight->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so forces neither push the sight nor drop it, and it moves
    // with the chest it hangs from.
    follow->isKinematic(true);
    follow->useGravity(false);
    sight->AddComponent<ShooterPlayerDetection>();
    return gun;
}
