#pragma once

#include "platform/math/Mathf.h"

namespace engine {

// What one axis of a joint allows.
enum class ConfigurableJointMotion { Locked, Limited, Free };

// A hinge's range, in degrees.
struct JointLimits {
    float min = 0.0f;
    float max = 0.0f;
};

// A spring toward an angle (degrees) or a position.
struct JointSpring {
    float spring = 0.0f;
    float damper = 0.0f;
    float targetPosition = 0.0f;
};

// A motor that turns at targetVelocity (degrees per second) with at most force.
struct JointMotor {
    float targetVelocity = 0.0f;
    float force = 0.0f;
};

// One limit of a joint axis: degrees for angles, units for distances.
struct SoftJointLimit {
    float limit = 0.0f;
};

// Drives an axis toward its target: positionSpring pulls, positionDamper brakes.
struct JointDrive {
    float positionSpring = 0.0f;
    float positionDamper = 0.0f;
    float maximumForce = Mathf::Infinity;
};

}  // namespace engine
