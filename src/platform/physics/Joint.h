#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/physics/JointSetup.h"

namespace engine {

class Rigidbody;
struct JointRecord;

// Ties the body on this object to a connected body, or to the world when there is none.
// Its rest pose is the pose the bodies have when the joint first takes effect. A joint
// vanishes with either body; one that breaks is destroyed.
class Joint : public Component {
public:
    Rigidbody* connectedBody() const { return connected_.get(); }
    void connectedBody(Rigidbody* value);
    // Where the joint sits, in this object's space.
    Vector3 anchor() const { return anchor_; }
    void anchor(Vector3 value);
    // The joint's main axis, in this object's space.
    Vector3 axis() const { return axis_; }
    void axis(Vector3 value);
    // When on, the connected anchor is wherever the anchor is when the joint takes effect.
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void autoConfigureConnectedAnchor(bool value);
    // In the connected body's space (world space without one).
    Vector3 connectedAnchor() const { return connectedAnchor_; }
    void connectedAnchor(Vector3 value);
    float breakForce() const { return breakForce_; }
    void breakForce(float value);
    float breakTorque() const { return breakTorque_; }
    void breakTorque(float value);
    // Whether the two jointed bodies still collide with each other (off by default).
    bool enableCollision() const { return enableCollision_; }
    void enableCollision(bool value);
    bool broken() const { return broken_; }
    // True while the joint holds its bodies in the world.
    bool active() const;

    // What the joint allows on each axis.
    virtual JointSetup Setup() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Joint() = default;
    // Limits, springs or motors changed.
    void SetupChanged() { Changed(false); }
    // The joint frame changed: the rest pose is taken again.
    void FramesChanged() { Changed(true); }
    // The current angle about one of the joint frame's axes (0 X, 1 Y, 2 Z), in degrees.
    float CurrentAngle(int axis) const;

private:
    friend class PhysicsWorld;
    void Changed(bool framesChanged);

    JointRecord* record_ = nullptr;
    Handle<Rigidbody> connected_;
    bool wantsConnected_ = false;
    Vector3 anchor_;
    Vector3 axis_ = Vector3::right();
    bool autoConfigure_ = true;
    Vector3 connectedAnchor_;
    float breakForce_ = Mathf::Infinity;
    float breakTorque_ = Mathf::Infinity;
    bool enableCollision_ = false;
    bool broken_ = false;
};

}  // namespace engine
