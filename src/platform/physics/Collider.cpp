/*
 * Links a collider component to its record in the physics world and answers geometric queries from
 * its current transform. Enabling joins the world; disabling and destroying both leave it.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void Collider::isTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // The record's body takes precedence; without one, the search climbs from this object to the
    // nearest active, enabled body.
    if (record_ != nullptr && record_->body != nullptr) return record_->body->rigidbody;
    for (const GameObject* o = &gameObject(); o != nullptr; o = o->parentObject()) {
        if (Rigidbody* body = o->GetComponent<Rigidbody>(); body != nullptr && body->isActiveAndEnabled()) return body;
    }
    return nullptr;
}

ShapePose Collider::Pose() const {
    const Transform& t = transform();
    Quaternion rotation = t.rotation();
    // The shape's centre is already scaled, so it just needs rotating and moving.
    return {t.position() + rotation * Shape().center, rotation};
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    ColliderShape shape = Shape();
    const Transform& t = transform();
    // Built here instead of through Pose so that Shape is computed once.
    ShapePose pose{t.position() + t.rotation() * shape.center, t.rotation()};
    return pose.ToWorld(shape.ClosestLocal(pose.ToLocal(position)));
}

bool Collider::Contains(Vector3 position) const {
    // An inside point comes back from ClosestPoint unchanged apart from rounding, which the
    // tolerance absorbs.
    return (ClosestPoint(position) - position).sqrMagnitude() < 1e-10f;
}

void Collider::OnEnable() {
    PhysicsWorld::Join(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Leave(*this, record_);
}

void Collider::OnDestroy() {
    PhysicsWorld::Leave(*this, record_);
}

void Collider::ShapeChanged() {
    // Without a record there is nothing in the world to rebuild.
    if (record_ != nullptr) record_->world->ColliderChanged(*record_);
}

}  // namespace engine
