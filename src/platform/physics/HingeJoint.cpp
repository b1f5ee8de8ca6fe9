/*
 * Describes a hinge by starting with every axis locked and opening only slot 3, the turn about X.
 * Setters store their value and report a change that leaves the rest pose alone.
 */
#include "platform/physics/HingeJoint.h"

namespace engine {

void HingeJoint::useLimits(bool value) {
    useLimits_ = value;
    SetupChanged();
}

void HingeJoint::limits(JointLimits value) {
    limits_ = value;
    SetupChanged();
}

void HingeJoint::useSpring(bool value) {
    useSpring_ = value;
    SetupChanged();
}

void HingeJoint::spring(JointSpring value) {
    spring_ = value;
    SetupChanged();
}

void HingeJoint::useMotor(bool value) {
    useMotor_ = value;
    SetupChanged();
}

void HingeJoint::motor(JointMotor value) {
    motor_ = value;
    SetupChanged();
}

JointSetup HingeJoint::Setup() const {
    JointSetup setup = JointSetup::AllLocked();
    JointAxis& turn = setup.axes[3];
    turn.motion = useLimits_ ? ConfigurableJointMotion::Limited : ConfigurableJointMotion::Free;
    // Filled in even with limits off; the motion above decides whether they count. A minimum of
    // -45 degrees becomes about -0.785 radians.
    turn.lower = limits_.min * Mathf::Deg2Rad;
    turn.upper = limits_.max * Mathf::Deg2Rad;
    if (useSpring_) {
        turn.stiffness = spring_.spring;
        turn.damping = spring_.damper;
        turn.target = spring_.targetPosition * Mathf::Deg2Rad;
    }
    // Independent of the spring, so both can be set on the same axis.
    if (useMotor_) {
        turn.motor = true;
        turn.motorVelocity = motor_.targetVelocity * Mathf::Deg2Rad;
        turn.motorForce = motor_.force;
    }
    return setup;
}

}  // namespace engine
