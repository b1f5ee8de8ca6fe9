/*
 * Turns the joint's user-facing settings into a JointSetup of six axes, slides in slots 0 to 2 and
 * turns in 3 to 5. Setters store a value and report the change through the base class; Setup then
 * reads the stored state afresh and changes nothing. Angles stay in degrees until Setup converts
 * them to radians.
 */
#include "platform/physics/ConfigurableJoint.h"

namespace engine {

namespace {

// Bullet wants a finite cap on what a drive may push.
constexpr float kStrongestDrive = 1e10f;

// The spring part is copied whatever the velocity. A zero velocity leaves the motor fields as
// JointAxis starts them, so the force cap is read only for a moving target.
void ApplyDrive(JointAxis& axis, const JointDrive& drive, float target, float velocity) {
    axis.stiffness = drive.positionSpring;
    axis.damping = drive.positionDamper;
    axis.target = target;
    if (velocity != 0.0f) {
        axis.motor = true;
        axis.motorVelocity = velocity;
        axis.motorForce = Mathf::Min(drive.maximumForce, kStrongestDrive);
    }
}

// Euler angles of a rotation taken about X, then Y, then Z, in radians, within ±π.
Vector3 AnglesXYZ(Quaternion q) {
    float sy = 2.0f * (q.w * q.y - q.z * q.x);
    float x = Mathf::Atan2(2.0f * (q.w * q.x + q.y * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    // Rounding can push the sine just past 1, where Asin would give NaN. Y therefore stays within
    // ±π/2, while X and Z cover the full turn.
    float y = Mathf::Asin(Mathf::Clamp(sy, -1.0f, 1.0f));
    float z = Mathf::Atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    return {x, y, z};
}

}  // namespace

// Unlike the other setters here, this one moves the joint frame, so it asks for the rest pose to
// be taken again.
void ConfigurableJoint::secondaryAxis(Vector3 value) {
    secondaryAxis_ = value;
    FramesChanged();
}

void ConfigurableJoint::Motion(int axis, ConfigurableJointMotion value) {
    motion_[axis] = value;
    SetupChanged();
}

void ConfigurableJoint::Drive(int axis, JointDrive value) {
    drives_[axis] = value;
    SetupChanged();
}

void ConfigurableJoint::angularYZDrive(JointDrive value) {
    drives_[4] = value;
    drives_[5] = value;
    SetupChanged();
}

void ConfigurableJoint::linearLimit(SoftJointLimit value) {
    linearLimit_ = value;
    SetupChanged();
}

void ConfigurableJoint::lowAngularXLimit(SoftJointLimit value) {
    lowAngularX_ = value;
    SetupChanged();
}

void ConfigurableJoint::highAngularXLimit(SoftJointLimit value) {
    highAngularX_ = value;
    SetupChanged();
}

void ConfigurableJoint::angularYLimit(SoftJointLimit value) {
    angularY_ = value;
    SetupChanged();
}

void ConfigurableJoint::angularZLimit(SoftJointLimit value) {
    angularZ_ = value;
    SetupChanged();
}

void ConfigurableJoint::targetPosition(Vector3 value) {
    targetPosition_ = value;
    SetupChanged();
}

void ConfigurableJoint::targetVelocity(Vector3 value) {
    targetVelocity_ = value;
    SetupChanged();
}

void ConfigurableJoint::targetRotation(Quaternion value) {
    targetRotation_ = value;
    SetupChanged();
}

void ConfigurableJoint::targetAngularVelocity(Vector3 value) {
    targetAngularVelocity_ = value;
    SetupChanged();
}

JointSetup ConfigurableJoint::Setup() const {
    JointSetup setup;
    setup.secondaryAxis = secondaryAxis_;
    // A limit of -2 acts like 2: both give the range -2 to 2.
    float reach = Mathf::Abs(linearLimit_.limit);
    for (int i = 0; i < 3; ++i) {
        JointAxis& axis = setup.axes[i];
        axis.motion = motion_[i];
        axis.lower = -reach;
        axis.upper = reach;
        ApplyDrive(axis, drives_[i], targetPosition_[i], targetVelocity_[i]);
    }
    // Already in radians, so unlike the limits and velocities below it is not scaled.
    Vector3 turn = AnglesXYZ(targetRotation_);
    // The two X limits may come in either order: low 30 and high -20 still give -20 to 30 degrees,
    // about -0.349 to 0.524 radians.
    float lowX = Mathf::Min(lowAngularX_.limit, highAngularX_.limit) * Mathf::Deg2Rad;
    float highX = Mathf::Max(lowAngularX_.limit, highAngularX_.limit) * Mathf::Deg2Rad;
    float limitY = Mathf::Abs(angularY_.limit) * Mathf::Deg2Rad;
    float limitZ = Mathf::Abs(angularZ_.limit) * Mathf::Deg2Rad;
    float lower[3] = {lowX, -limitY, -limitZ};
    float upper[3] = {highX, limitY, limitZ};
    for (int i = 0; i < 3; ++i) {
        JointAxis& axis = setup.axes[3 + i];
        axis.motion = motion_[3 + i];
        axis.lower = lower[i];
        axis.upper = upper[i];
        ApplyDrive(axis, drives_[3 + i], turn[i], targetAngularVelocity_[i] * Mathf::Deg2Rad);
    }
    return setup;
}

}  // namespace engine
