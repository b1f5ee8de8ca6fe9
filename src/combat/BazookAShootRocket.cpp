/*
 * Spawns a rocket at the muzzle, or at the launcher's own transform when no muzzle is set, and
 * gives its body a single impulse forward.
 */
#include "combat/BazookAShootRocket.h"

#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"

void BazookAShootRocket::Shoot() {
    const engine::Transform& muzzle = rocketSpawner ? *rocketSpawner : transform();
    engine::GameObject* fired = engine::Instantiate(rocket, muzzle.position(), muzzle.rotation());
    if (fired == nullptr) return;
    if (auto* body = fired->GetComponent<engine::Rigidbody>())
        body->AddForce(fired->transform().forward() * propellFOrce, engine::ForceMode::Impulse);
}
