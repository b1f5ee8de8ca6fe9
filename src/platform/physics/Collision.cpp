/*
 * Finds the object on the other side of a contact, trying the body's handle first and the
 * collider's second, and gives null when both read null.
 */
#include "platform/physics/Collision.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

GameObject* Collision::gameObject() const {
    if (Rigidbody* body = rigidbody.get()) return &body->gameObject();
    Collider* c = collider.get();
    return c != nullptr ? &c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    GameObject* object = gameObject();
    return object != nullptr ? &object->transform() : nullptr;
}

}  // namespace engine
