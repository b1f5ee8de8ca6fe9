#pragma once

#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What a ray or sweep struck. Safe to keep: the collider and body read null once destroyed.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Handle<Collider> collider;
    // The body the collider belongs to (on its object or a parent), or null for a static collider.
    Handle<Rigidbody> rigidbody;

    // The struck collider's object and transform; null once it is gone.
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
