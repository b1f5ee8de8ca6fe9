#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/core/Transform.h"
#include "platform/physics/ColliderShape.h"

namespace engine {

class Collider;
class ConstantForce;
class Joint;
class Rigidbody;
class PhysicsWorld;
struct BodyRecord;
struct ColliderRecord;

// Hung on every Bullet object of the world: who it stands for.
struct ObjectTag {
    BodyRecord* body = nullptr;          // a body's own object
    ColliderRecord* collider = nullptr;  // a static collider's or a trigger's object

    static const ObjectTag* Of(const btCollisionObject* object) {
        return static_cast<const ObjectTag*>(object->getUserPointer());
    }
    BodyRecord* OwnerBody() const;
    bool IsTrigger() const;
    // The collider behind a contact or hit; childIndex picks a body's collider.
    ColliderRecord* ColliderAt(int childIndex) const;
    // Whether a behaviour may hear of this object's contacts, as of the last step:
    // false only when none of its colliders has a listener.
    bool listening = false;
};

// A collider as the world holds it. It watches its transform, so that a sync looks
// only at what moved.
struct ColliderRecord : Transform::Watcher {
    PhysicsWorld* world = nullptr;
    Collider* collider = nullptr;
    // The collider's object's transform, which lives as long as the collider.
    Transform* transformOf = nullptr;
    std::uint64_t order = 0;
    BodyRecord* body = nullptr;  // the body it moves with, null when static
    ColliderShape shape;
    Vector3 scale;
    int layer = 0;
    bool trigger = false;
    std::unique_ptr<btCollisionShape> bulletShape;
    // Static solids and triggers have an object of their own; a body's solids live in its shape.
    std::unique_ptr<btCollisionObject> object;
    ObjectTag tag;
    btTransform offsetInBody = btTransform::getIdentity();
    bool dirty = true;
    bool inWorld = false;
    // In the world's list of what moved since the last sync.
    bool moved = false;

    void TransformMoved() override;
    // The move is dealt with: the next one, even under a parent, is heard again.
    void ClearMoved() {
        moved = false;
        Rearm();
    }
    bool OwnsObject() const { return trigger || body == nullptr; }
    Transform& transform() const { return *transformOf; }
    // From the scene's transforms, and from the Bullet object once built (after a sync
    // the two agree; the Bullet one is cheaper).
    btTransform WorldPose() const;
    btTransform BuiltPose() const;
    // The point of the collider nearest to p, from its built shape and pose.
    Vector3 ClosestPoint(Vector3 p) const;
    // Whether any behaviour hears this collider's contacts: on its object or its body's.
    bool HasListeners();

private:
    std::size_t seenComponents_ = static_cast<std::size_t>(-1);
    std::size_t seenBodyComponents_ = 0;
    const void* seenBodyObject_ = nullptr;
    bool listeners_ = false;
};

// A rigid body as the world holds it; it watches its transform too.
struct BodyRecord : Transform::Watcher {
    PhysicsWorld* world = nullptr;
    Rigidbody* rigidbody = nullptr;
    // The body's object's transform, which lives as long as the body.
    Transform* transformOf = nullptr;
    std::uint64_t order = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderRecord*> solids;
    std::vector<ColliderRecord*> triggers;
    ObjectTag tag;
    int depth = 0;
    bool underDynamicBody = false;
    // The body on the direct parent object, whose pose is written just before this one's.
    BodyRecord* parentBody = nullptr;
    // The parent object's world scale is one, so local poses follow from its rotation alone.
    bool parentUnscaled = false;
    bool dynamic = true;
    bool dirty = true;
    bool inWorld = false;
    bool moved = false;
    float settingsStep = 0.0f;
    float maxSpin = 7.0f;
    // The component has motion waiting for the next step.
    bool pending = false;
    btVector3 preStepVelocity{0, 0, 0};
    // The pose last written to the transform, this step.
    bool written = false;
    Vector3 writtenPosition;
    Quaternion writtenRotation;

    void TransformMoved() override;
    // The move is dealt with: the next one, even under a parent, is heard again.
    void ClearMoved() {
        moved = false;
        Rearm();
    }
    // As built into Bullet: not kinematic.
    bool Dynamic() const { return dynamic; }
    Transform& transform() const { return *transformOf; }
    // Mass, damping, gravity, frozen axes and sweeps from the component's settings.
    void ApplySettings(float fixedDeltaTime, Vector3 gravity);
    // Hands the motion asked for since the last step to Bullet.
    void ApplyPending(float fixedDeltaTime);
    void ClampAngularVelocity();
    btVector3 LocalInertia(float mass) const;
};

// A joint as the world holds it; its constraint exists while both bodies are in the world.
struct JointRecord {
    PhysicsWorld* world = nullptr;
    Joint* joint = nullptr;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    BodyRecord* a = nullptr;
    BodyRecord* b = nullptr;
    bool inWorld = false;
    bool dirty = true;
    bool framesChanged = false;
};

}  // namespace engine
