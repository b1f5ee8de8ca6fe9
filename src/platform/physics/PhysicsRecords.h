#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/ColliderShape.h"

namespace engine {

class Collider;
class ConstantForce;
class Joint;
class Rigidbody;
class PhysicsWorld;
class Transform;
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
};

// A collider as the world holds it.
struct ColliderRecord {
    PhysicsWorld* world = nullptr;
    Collider* collider = nullptr;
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

    bool OwnsObject() const { return trigger || body == nullptr; }
    Transform& transform() const;
    btTransform WorldPose() const;
};

// A rigid body as the world holds it.
struct BodyRecord {
    PhysicsWorld* world = nullptr;
    Rigidbody* rigidbody = nullptr;
    std::uint64_t order = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderRecord*> solids;
    std::vector<ColliderRecord*> triggers;
    ObjectTag tag;
    int depth = 0;
    bool underDynamicBody = false;
    bool dirty = true;
    bool inWorld = false;
    float settingsStep = 0.0f;
    btVector3 preStepVelocity{0, 0, 0};

    bool Dynamic() const;
    Transform& transform() const;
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
