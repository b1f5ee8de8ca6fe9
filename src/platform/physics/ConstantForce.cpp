/*
 * Joins the physics world while enabled; disabling does nothing if no world was set.
 */
#include "platform/physics/ConstantForce.h"

#include "platform/physics/PhysicsWorld.h"

namespace engine {

void ConstantForce::OnEnable() {
    PhysicsWorld::Join(*this);
}

void ConstantForce::OnDisable() {
    if (world_ != nullptr) world_->Remove(*this);
}

}  // namespace engine
