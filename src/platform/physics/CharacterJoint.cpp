/*
 * Translates twist and swing limits in degrees into a joint setup in radians. Setup starts with
 * every axis locked, then opens the twist in slot 3 and the swings in slots 4 and 5. Changing the
 * swing axis reports new frames, while changing a limit reports a new setup.
 */
#include "platform/physics/CharacterJoint.h"

namespace engine {

namespace {

// Swings are decomposed as angles about two axes, which only holds below a right angle.
constexpr float kLargestSwing = 85.0f;

JointAxis Swing(float degrees) {
    // The sign is dropped and the range is symmetric: -40 allows 40 degrees either way, and 120 is
    // cut to 85.
    float limit = Mathf::Clamp(Mathf::Abs(degrees), 0.0f, kLargestSwing) * Mathf::Deg2Rad;
    JointAxis axis;
    // A zero limit locks the axis instead of leaving an empty range.
    axis.motion = limit > 0.0f ? ConfigurableJointMotion::Limited : ConfigurableJointMotion::Locked;
    axis.lower = -limit;
    axis.upper = limit;
    return axis;
}

}  // namespace

void CharacterJoint::swingAxis(Vector3 value) {
    swingAxis_ = value;
    FramesChanged();
}

void CharacterJoint::lowTwistLimit(SoftJointLimit value) {
    lowTwist_ = value;
    SetupChanged();
}

void CharacterJoint::highTwistLimit(SoftJointLimit value) {
    highTwist_ = value;
    SetupChanged();
}

void CharacterJoint::swing1Limit(SoftJointLimit value) {
    swing1_ = value;
    SetupChanged();
}

void CharacterJoint::swing2Limit(SoftJointLimit value) {
    swing2_ = value;
    SetupChanged();
}

JointSetup CharacterJoint::Setup() const {
    JointSetup setup = JointSetup::AllLocked();
    setup.secondaryAxis = swingAxis_;
    JointAxis& twist = setup.axes[3];
    twist.motion = ConfigurableJointMotion::Limited;
    // Sorting the two limits keeps lower at or below upper even if they were set in reverse.
    twist.lower = Mathf::Min(lowTwist_.limit, highTwist_.limit) * Mathf::Deg2Rad;
    twist.upper = Mathf::Max(lowTwist_.limit, highTwist_.limit) * Mathf::Deg2Rad;
    setup.axes[4] = Swing(swing1_.limit);
    setup.axes[5] = Swing(swing2_.limit);
    return setup;
}

}  // namespace engine
