#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace engine {

// Pushes the body on its object with the same force and torque every physics step.
class PhysicsWorld;

class ConstantForce : public Component {
public:
    Vector3 force() const { return force_; }
    void force(Vector3 value) { force_ = value; }
    // In the body's own axes.
    Vector3 relativeForce() const { return relativeForce_; }
    void relativeForce(Vector3 value) { relativeForce_ = value; }
    Vector3 torque() const { return torque_; }
    void torque(Vector3 value) { torque_ = value; }
    Vector3 relativeTorque() const { return relativeTorque_; }
    void relativeTorque(Vector3 value) { relativeTorque_ = value; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    Vector3 force_;
    Vector3 relativeForce_;
    Vector3 torque_;
    Vector3 relativeTorque_;
};

}  // namespace engine
