/*
 * Stores joint settings and passes each change to the world through record_, saying whether the
 * joint frames changed too. Without a record, a setter only stores its value.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void Joint::connectedBody(Rigidbody* value) {
    connected_ = Handle<Rigidbody>(value);
    // Tells a joint meant for the world from one whose connected body is gone, as the handle reads
    // null in both cases.
    wantsConnected_ = value != nullptr;
    Changed(true);
}

void Joint::anchor(Vector3 value) {
    anchor_ = value;
    Changed(true);
}

void Joint::axis(Vector3 value) {
    axis_ = value;
    Changed(true);
}

void Joint::autoConfigureConnectedAnchor(bool value) {
    autoConfigure_ = value;
    Changed(true);
}

void Joint::connectedAnchor(Vector3 value) {
    connectedAnchor_ = value;
    Changed(true);
}

void Joint::breakForce(float value) {
    breakForce_ = value;
    Changed(false);
}

void Joint::breakTorque(float value) {
    breakTorque_ = value;
    Changed(false);
}

void Joint::enableCollision(bool value) {
    enableCollision_ = value;
    Changed(true);
}

bool Joint::active() const { return record_ != nullptr && record_->inWorld; }

float Joint::CurrentAngle(int axis) const {
    // Reads 0 while the joint has no record.
    return record_ != nullptr ? record_->world->JointAngle(*record_, axis) * Mathf::Rad2Deg : 0.0f;
}

void Joint::Changed(bool framesChanged) {
    if (record_ != nullptr) record_->world->JointChanged(*record_, framesChanged);
}

void Joint::OnEnable() {
    PhysicsWorld::Join(*this);
}

void Joint::OnDisable() {
    // Takes record_ along with the joint, so the world gets both.
    PhysicsWorld::Leave(*this, record_);
}

}  // namespace engine
