/*
 * Looks for the manager on the struck object's root, so a hit on any limb costs the zombie the
 * same damage.
 */
#include "world/ZombieHitDetection.h"

#include "platform/core/Transform.h"
#include "world/Zombie_Manager_Script.h"

void ZombieHitDetection::OnParticleCollision(engine::GameObject& other) {
    auto* manager = other.transform().root()->gameObject().GetComponent<Zombie_Manager_Script>();
    if (manager != nullptr && !manager->alreadyDown) manager->ReduceHealth(damage);
}
