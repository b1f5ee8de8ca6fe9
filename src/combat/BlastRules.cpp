/*
 * Turns a blast into pushes and damage. Apply gathers the colliders in the sphere and passes those
 * with a body to Strike, which picks the treatment from the components found above the part. The
 * zombie's alreadyDown flag links the parts: once it is set, later parts of that zombie take no
 * more damage.
 */
#include "combat/BlastRules.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "world/MoveBlobber.h"
#include "world/Walking_11.h"
#include "world/Walking_13.h"
#include "world/Zombie_Manager_Script.h"

// Returns the shared list itself, so the next call overwrites what an earlier caller still refers
// to.
const std::vector<engine::Handle<engine::Collider>>& BlastRules::Overlap(engine::Vector3 position, float radius) {
    engine::Physics::OverlapSphereNonAlloc(position, radius, found_);
    return found_;
}

void BlastRules::Apply(const Blast& blast) {
    for (const engine::Handle<engine::Collider>& collider : Overlap(blast.position, blast.radius)) {
        if (!collider) continue;
        engine::GameObject& part = collider->gameObject();
        engine::Rigidbody* body = part.GetComponent<engine::Rigidbody>();
        // Looks on the collider's own object and not its parents, so a collider that relies on a
        // parent's body is skipped.
        if (body == nullptr) continue;
        Strike(blast, part, *body);
    }
}

// A part goes through the prop push first, then the walker and blob tests. A prop with no zombie
// above it stops after its push.
void BlastRules::Strike(const Blast& blast, engine::GameObject& part, engine::Rigidbody& body) {
    if (IsPushedProp(part)) Push(&body, blast.strength, blast.position, blast.radius, kUpward);
    auto* zombie = part.GetComponentInParent<Zombie_Manager_Script>();
    if (zombie == nullptr) return;
    // Each test asks again whether the zombie stands, since the one before may have brought it down.
    if (auto* walker = part.GetComponentInParent<Walking_13>(); walker != nullptr && !zombie->alreadyDown) {
        Push(&body, blast.strength, blast.position, blast.radius, kUpward);
        // The hips are pushed besides the struck part, so a ragdoll with three parts in the sphere
        // can have its hips pushed three times.
        Push(walker->hipMnplComponRigidBody.get(), blast.hipStrength, blast.position, blast.radius, kHipUpward);
        zombie->ReduceHealth(blast.damage);
    }
    if (blast.rocket && !zombie->alreadyDown) {
        if (auto* walker = part.GetComponentInParent<Walking_11>()) {
            // The stride stops, but only a kill brings the zombie down: one that lives on can still die.
            walker->stepForce = 0.0f;
            walker->hipStabilizerForce = 0.0f;
            Push(walker->hipsRigidBody.get(), blast.strength, blast.position, blast.radius, kUpward);
            Push(&body, blast.strength, blast.position, blast.radius, kUpward);
            zombie->ReduceHealth(blast.damage);
        }
    }
    if (zombie->alreadyDown) return;
    if (auto* blob = part.GetComponentInParent<MoveBlobber>()) {
        // Set before the damage, so the blob loses its drive even if it survives.
        blob->forceAmmount = 0.0f;
        zombie->ReduceHealth(blast.damage);
    }
}

bool BlastRules::IsPushedProp(const engine::GameObject& object) {
    // Names must match exactly, including case; "chest" would not be pushed.
    return object.name() == "Chest" || object.name() == "Turret";
}

Zombie_Manager_Script* BlastRules::StandingZombie(const engine::GameObject& part) {
    auto* zombie = part.GetComponentInParent<Zombie_Manager_Script>();
    return zombie != nullptr && !zombie->alreadyDown ? zombie : nullptr;
}

// Accepts a null body, which lets callers pass a walker's hips without checking them.
void BlastRules::Push(engine::Rigidbody* body, float strength, engine::Vector3 position, float radius, float upward) {
    if (body != nullptr) body->AddExplosionForce(strength, position, radius, upward);
}
