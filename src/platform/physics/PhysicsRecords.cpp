/*
 * Carries the per-record work that PhysicsWorld relies on while it syncs and steps Bullet. Tags
 * lead from a Bullet object back to its records, and transform watchers queue a moved record with
 * the world once until the move is dealt with. A body's settings are turned into Bullet's terms
 * when it is rebuilt or changed; during a step, pending motion goes in before the simulation and
 * spin is clamped after it. Collider queries read the pose and shape last built, so they depend on
 * the dirty and inWorld flags that PhysicsWorld keeps.
 */
#include "platform/physics/PhysicsRecords.h"

#include <cmath>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

namespace {

// Bullet scales velocity by (1 - d)^dt each step; drag c means 1 / (1 + c dt) per step.
float BulletDamping(float drag, float step) {
    // Also keeps the division by step below away from zero.
    if (drag <= 0.0f || step <= 0.0f) return 0.0f;
    // Solves (1 - d)^step = 1 / (1 + drag * step) for 1 - d. Drag 1 at step 0.02 keeps 1.02^-50,
    // about 0.37, so d is about 0.63. The result holds for one step length, so a new one needs the
    // settings applied again.
    float kept = std::pow(1.0f + drag * step, -1.0f / step);
    return Mathf::Clamp01(1.0f - kept);
}

btVector3 Unfrozen(RigidbodyConstraints set, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return {HasAny(set, x) ? 0.0f : 1.0f, HasAny(set, y) ? 0.0f : 1.0f, HasAny(set, z) ? 0.0f : 1.0f};
}

}  // namespace

// One of the two pointers must be set; the result is null for a static collider.
BodyRecord* ObjectTag::OwnerBody() const { return body != nullptr ? body : collider->body; }

bool ObjectTag::IsTrigger() const { return collider != nullptr && collider->trigger; }

// A compound's children are added in the order of solids, so a child index is also an index into
// that list. Without a compound, or with an index out of range, the first solid answers.
ColliderRecord* ObjectTag::ColliderAt(int childIndex) const {
    if (collider != nullptr) return collider;
    if (body == nullptr || body->solids.empty()) return nullptr;
    if (body->compound && childIndex >= 0 && childIndex < static_cast<int>(body->solids.size()))
        return body->solids[static_cast<std::size_t>(childIndex)];
    return body->solids.front();
}

// The flag keeps a record from being queued twice, since removal takes out a single entry.
void ColliderRecord::TransformMoved() {
    if (moved) return;
    moved = true;
    world->Moved(*this);
}

void BodyRecord::TransformMoved() {
    if (moved) return;
    moved = true;
    world->Moved(*this);
}

btTransform ColliderRecord::WorldPose() const { return ToBullet(collider->Pose()); }

btTransform ColliderRecord::BuiltPose() const {
    if (object) return object->getWorldTransform();
    if (body != nullptr) return body->body->getWorldTransform() * offsetInBody;
    return WorldPose();
}

Vector3 ColliderRecord::ClosestPoint(Vector3 p) const {
    // A body's solid has no object of its own, so its body must be in the world and up to date
    // instead. Otherwise the component answers from its current state.
    bool built = !dirty && (object ? inWorld : body != nullptr && body->inWorld && !body->dirty);
    if (!built) return collider->ClosestPoint(p);
    btTransform pose = BuiltPose();
    ShapePose place{FromBullet(pose.getOrigin()), FromBullet(pose.getRotation())};
    return place.ToWorld(shape.ClosestLocal(place.ToLocal(p)));
}

bool ColliderRecord::HasListeners() {
    const GameObject& own = collider->gameObject();
    const GameObject* bodyObject = body != nullptr ? &body->rigidbody->gameObject() : nullptr;
    std::size_t ownCount = own.components().size();
    std::size_t bodyCount = bodyObject != nullptr && bodyObject != &own ? bodyObject->components().size() : 0;
    // Behaviours are searched for again only when a component count or the body's object changes.
    // The initial count of -1 matches no real one, which forces the first search.
    if (ownCount == seenComponents_ && bodyCount == seenBodyComponents_ && bodyObject == seenBodyObject_)
        return listeners_;
    seenComponents_ = ownCount;
    seenBodyComponents_ = bodyCount;
    seenBodyObject_ = bodyObject;
    auto anyBehaviour = [](const GameObject& o) {
        for (const auto& c : o.components())
            if (dynamic_cast<const Behaviour*>(c.get()) != nullptr) return true;
        return false;
    };
    listeners_ = anyBehaviour(own) || (bodyCount > 0 && anyBehaviour(*bodyObject));
    return listeners_;
}

void BodyRecord::ApplySettings(float fixedDeltaTime, Vector3 gravity) {
    const Rigidbody& settings = *rigidbody;
    settingsStep = fixedDeltaTime;
    maxSpin = settings.maxAngularVelocity();
    body->setDamping(BulletDamping(settings.drag(), fixedDeltaTime),
                     BulletDamping(settings.angularDrag(), fixedDeltaTime));
    bool falls = Dynamic() && settings.useGravity();
    // Gravity is set per body because Add turns the world's own off with BT_DISABLE_WORLD_GRAVITY.
    body->setGravity(falls ? ToBullet(gravity) : btVector3(0, 0, 0));
    RigidbodyConstraints frozen = settings.constraints();
    body->setLinearFactor(Unfrozen(frozen, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                                   RigidbodyConstraints::FreezePositionZ));
    body->setAngularFactor(Unfrozen(frozen, RigidbodyConstraints::FreezeRotationX,
                                    RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ));
    // Used only when the body has no solids; otherwise the smallest half size wins. Halves of 0.5
    // and 0.2 give a threshold of 0.2 and a swept radius of 0.16. A threshold of zero turns
    // sweeping off.
    float thinnest = 0.1f;
    for (std::size_t i = 0; i < solids.size(); ++i) {
        float half = solids[i]->shape.SmallestHalfSize();
        thinnest = i == 0 ? half : Mathf::Min(thinnest, half);
    }
    bool sweeps = settings.collisionDetectionMode() != CollisionDetectionMode::Discrete;
    body->setCcdMotionThreshold(sweeps ? thinnest : 0.0f);
    body->setCcdSweptSphereRadius(sweeps ? thinnest * 0.8f : 0.0f);
    if (Dynamic()) {
        btVector3 inertia = LocalInertia(settings.mass());
        body->setMassProps(settings.mass(), inertia);
    } else {
        body->setMassProps(0.0f, btVector3(0, 0, 0));
    }
    body->updateInertiaTensor();
}

btVector3 BodyRecord::LocalInertia(float mass) const {
    btVector3 inertia(0, 0, 0);
    if (solids.empty()) {
        // No shape to go by: a ball of half a unit.
        float i = 0.4f * mass * 0.25f;
        return {i, i, i};
    }
    if (!compound) {
        body->getCollisionShape()->calculateLocalInertia(mass, inertia);
        return inertia;
    }
    // Each collider takes a share of the mass by volume; rotated inertias are
    // approximated on the diagonal, offsets added by the parallel-axis rule.
    float total = 0.0f;
    for (const ColliderRecord* s : solids) total += s->shape.Volume();
    for (const ColliderRecord* s : solids) {
        // By volume, mass 10 over volumes 1 and 3 gives 2.5 and 7.5; with no volume at all the
        // shares are equal.
        float share = total > 0.0f ? mass * s->shape.Volume() / total : mass / static_cast<float>(solids.size());
        btVector3 own(0, 0, 0);
        s->bulletShape->calculateLocalInertia(share, own);
        const btMatrix3x3& r = s->offsetInBody.getBasis();
        const btVector3& d = s->offsetInBody.getOrigin();
        for (int k = 0; k < 3; ++k) {
            float rotated = r[k][0] * r[k][0] * own[0] + r[k][1] * r[k][1] * own[1] + r[k][2] * r[k][2] * own[2];
            // A share of 3 offset by (2, 0, 0) adds nothing about x and 12 about y and z.
            inertia[k] += rotated + share * (d.length2() - d[k] * d[k]);
        }
    }
    return inertia;
}

// Forces and torques are left for Bullet to integrate over the step, while impulses and velocity
// changes alter the velocities at once.
void BodyRecord::ApplyPending(float fixedDeltaTime) {
    PendingMotion& p = rigidbody->pending_;
    if (Dynamic()) {
        body->applyCentralForce(ToBullet(p.force));
        body->applyTorque(ToBullet(p.torque));
        btVector3 change = ToBullet(p.impulse) * body->getInvMass() + ToBullet(p.velocityChange);
        // The factor is zero on frozen axes, so a direct velocity change cannot get past a
        // constraint.
        btVector3 linear = body->getLinearVelocity() + change * body->getLinearFactor();
        btVector3 spin = body->getInvInertiaTensorWorld() * ToBullet(p.angularImpulse) +
                         ToBullet(p.angularVelocityChange + p.angularAcceleration * fixedDeltaTime);
        body->setLinearVelocity(linear);
        body->setAngularVelocity(body->getAngularVelocity() + spin * body->getAngularFactor());
        body->activate(true);
    }
    // Cleared for kinematic bodies too, so old requests do not fire if the body later turns
    // dynamic.
    p = PendingMotion{};
    pending = false;
}

void BodyRecord::ClampAngularVelocity() {
    btVector3 spin = body->getAngularVelocity();
    float speed = spin.length();
    // Scales the length and keeps the axis: a limit of 7 halves a spin of 14.
    if (speed > maxSpin && speed > 0.0f) body->setAngularVelocity(spin * (maxSpin / speed));
}

}  // namespace engine
