/*
 * Keeps the settings of a joint whose six axes are set one by one. Motions and drives sit in
 * arrays with the same index order, so slot i of each describes the same axis. Each setter stores
 * its value and then signals a change, and Setup gathers everything into the form the base class
 * asks for. Values are kept as given, and limits are put in order or made positive only in Setup,
 * so the getters return what was set.
 */
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/physics/Joint.h"

namespace engine {

// Each of the six axes locked, limited or free, with drives toward targets. X is the
// joint's axis, Y its secondary axis, Z across both. Angles in degrees.
class ConfigurableJoint : public Joint {
public:
    Vector3 secondaryAxis() const { return secondaryAxis_; }
    void secondaryAxis(Vector3 value);

    ConfigurableJointMotion xMotion() const { return motion_[0]; }
    void xMotion(ConfigurableJointMotion value) { Motion(0, value); }
    ConfigurableJointMotion yMotion() const { return motion_[1]; }
    void yMotion(ConfigurableJointMotion value) { Motion(1, value); }
    ConfigurableJointMotion zMotion() const { return motion_[2]; }
    void zMotion(ConfigurableJointMotion value) { Motion(2, value); }
    ConfigurableJointMotion angularXMotion() const { return motion_[3]; }
    void angularXMotion(ConfigurableJointMotion value) { Motion(3, value); }
    ConfigurableJointMotion angularYMotion() const { return motion_[4]; }
    void angularYMotion(ConfigurableJointMotion value) { Motion(4, value); }
    ConfigurableJointMotion angularZMotion() const { return motion_[5]; }
    void angularZMotion(ConfigurableJointMotion value) { Motion(5, value); }

    // Limited linear axes stay within this distance of the rest offset.
    SoftJointLimit linearLimit() const { return linearLimit_; }
    // One distance serves X, Y and Z, each tested along its own axis.
    void linearLimit(SoftJointLimit value);
    SoftJointLimit lowAngularXLimit() const { return lowAngularX_; }
    // Setup takes the smaller of the low and high values as the lower bound, so setting them one
    // after the other needs no special order.
    void lowAngularXLimit(SoftJointLimit value);
    SoftJointLimit highAngularXLimit() const { return highAngularX_; }
    void highAngularXLimit(SoftJointLimit value);
    SoftJointLimit angularYLimit() const { return angularY_; }
    // Symmetric: 40 allows -40 to 40 degrees. Only X can have uneven bounds.
    void angularYLimit(SoftJointLimit value);
    SoftJointLimit angularZLimit() const { return angularZ_; }
    void angularZLimit(SoftJointLimit value);

    JointDrive xDrive() const { return drives_[0]; }
    void xDrive(JointDrive value) { Drive(0, value); }
    JointDrive yDrive() const { return drives_[1]; }
    void yDrive(JointDrive value) { Drive(1, value); }
    JointDrive zDrive() const { return drives_[2]; }
    void zDrive(JointDrive value) { Drive(2, value); }
    JointDrive angularXDrive() const { return drives_[3]; }
    void angularXDrive(JointDrive value) { Drive(3, value); }
    // Drives both the Y and the Z turn.
    JointDrive angularYZDrive() const { return drives_[4]; }
    // Writes slots 4 and 5 together. Nothing else writes slot 5, which is why the getter can
    // answer from slot 4 for both.
    void angularYZDrive(JointDrive value);

    // Targets in the joint's frame, relative to the rest pose.
    Vector3 targetPosition() const { return targetPosition_; }
    void targetPosition(Vector3 value);
    Vector3 targetVelocity() const { return targetVelocity_; }
    void targetVelocity(Vector3 value);
    Quaternion targetRotation() const { return targetRotation_; }
    void targetRotation(Quaternion value);
    // Degrees per second about X, Y, Z.
    Vector3 targetAngularVelocity() const { return targetAngularVelocity_; }
    // Zero about an axis leaves that axis's motor untouched in Setup.
    void targetAngularVelocity(Vector3 value);

    JointSetup Setup() const override;

private:
    // The index is not checked; it must be 0 to 5, in the order of motion_.
    void Motion(int axis, ConfigurableJointMotion value);
    void Drive(int axis, JointDrive value);

    // With the base class's default axis pointing right, this gives two perpendicular axes from
    // the start.
    Vector3 secondaryAxis_ = Vector3::up();
    // Slots 0 to 2 slide along X, Y and Z; 3 to 5 turn about them. With all six free, a new joint
    // limits no axis until a motion is set.
    ConfigurableJointMotion motion_[6] = {ConfigurableJointMotion::Free, ConfigurableJointMotion::Free,
                                          ConfigurableJointMotion::Free, ConfigurableJointMotion::Free,
                                          ConfigurableJointMotion::Free, ConfigurableJointMotion::Free};
    SoftJointLimit linearLimit_;
    SoftJointLimit lowAngularX_;
    SoftJointLimit highAngularX_;
    SoftJointLimit angularY_;
    SoftJointLimit angularZ_;
    JointDrive drives_[6];
    Vector3 targetPosition_;
    Vector3 targetVelocity_;
    Quaternion targetRotation_;
    Vector3 targetAngularVelocity_;
};

}  // namespace engine
