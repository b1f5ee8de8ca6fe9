/*
 * Reaches the struck collider's object and transform through its handle, fetching it once per call
 * so a destroyed collider yields null.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace engine {

GameObject* RaycastHit::gameObject() const {
    Collider* c = collider.get();
    return c != nullptr ? &c->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
    Collider* c = collider.get();
    return c != nullptr ? &c->transform() : nullptr;
}

}  // namespace engine
