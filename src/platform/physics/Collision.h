#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point of a contact, seen from the object that receives the callback.
struct ContactPoint {
    Vector3 point;
    // Points away from the other collider, toward this one.
    Vector3 normal;
    // Negative while the shapes overlap.
    float separation = 0.0f;
    Handle<Collider> thisCollider;
    Handle<Collider> otherCollider;
};

// A contact as OnCollisionEnter/Stay/Exit see it: everything here is about the other side.
struct Collision {
    Handle<Collider> collider;
    // The other collider's body, or null for a static collider.
    Handle<Rigidbody> rigidbody;
    // The other body's velocity minus this one's, before the step resolved the contact.
    Vector3 relativeVelocity;
    // Total impulse the step applied at the contact, along the normals.
    Vector3 impulse;
    // Empty on exit.
    std::vector<ContactPoint> contacts;

    // The other body's object (or the collider's, when static) and its transform.
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
