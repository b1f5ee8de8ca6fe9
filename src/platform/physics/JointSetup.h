#pragma once

#include "platform/math/Vector3.h"
#include "platform/physics/JointTypes.h"

namespace engine {

// One of a joint's six axes in plain terms: metres for linear axes, radians for angles.
struct JointAxis {
    ConfigurableJointMotion motion = ConfigurableJointMotion::Locked;
    float lower = 0.0f;
    float upper = 0.0f;
    // A spring toward target; stiffness and damping 0 mean none.
    float stiffness = 0.0f;
    float damping = 0.0f;
    float target = 0.0f;
    // A motor driving the axis at motorVelocity with at most motorForce.
    bool motor = false;
    float motorVelocity = 0.0f;
    float motorForce = 0.0f;
};

// Every joint kind is described as six axes in the joint's frame: X along the joint's
// axis, Y along its secondary axis, Z across both. 0..2 move along X, Y, Z; 3..5 turn about them.
struct JointSetup {
    JointAxis axes[6];
    Vector3 secondaryAxis = Vector3::up();

    static JointSetup AllLocked() { return {}; }
};

}  // namespace engine
