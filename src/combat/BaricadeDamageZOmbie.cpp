/*
 * Filters a collision in two steps: the root of what ran in must carry the zombie tag, and the
 * zombie manager must sit on the direct parent of the touching part.
 */
#include "combat/BaricadeDamageZOmbie.h"

#include "platform/core/Engine.h"
#include "platform/physics/Collision.h"
#include "world/Zombie_Manager_Script.h"

// A fallen zombie lying against the barricade is not struck again.
void BaricadeDamageZOmbie::OnCollisionEnter(const engine::Collision& collision) {
    engine::Transform* other = collision.transform();
    if (other == nullptr || !other->root()->gameObject().CompareTag(Zombie_Manager_Script::kRootTag)) return;
    engine::Transform* parent = other->parent();
    auto* zombie = parent != nullptr ? parent->gameObject().GetComponent<Zombie_Manager_Script>() : nullptr;
    if (zombie != nullptr && !zombie->alreadyDown) zombie->ReduceHealth(kContactDamage);
}
