#include "world/GearHealth.h"

#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

// Exactly 0 keeps the gear on; the bullets' helmet rules leave it below 0 when it must go.
void GearHealth::Update() {
    if (hitpoints >= 0) return;
    if (!dropped) Drop();
    // A weak lift under gravity, every frame, so the gear tumbles as it falls.
    if (auto* body = GetComponent<engine::Rigidbody>()) body->AddForce({0.0f, kLift, 0.0f});
}

void GearHealth::Drop() {
    dropped = true;
    transform().SetParent(nullptr, true);
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->useGravity(true);
        body->isKinematic(false);
    }
    // Nothing reads dropped gear; it would pile up as live bodies.
    engine::Object::Destroy(&gameObject(), kSecondsOnTheGround);
}
