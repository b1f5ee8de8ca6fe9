#include "world/Walking_13.h"

#include "platform/physics/SphereCollider.h"

void Walking_13::LetGoHip() {
    if (pathFinder) {
        if (auto* sphere = pathFinder->GetComponent<engine::SphereCollider>()) sphere->enabled(false);
    }
    if (csForce) csForce->enabled(false);
    if (hipMnplComponRigidBody) hipMnplComponRigidBody->constraints(engine::RigidbodyConstraints::None);
}
