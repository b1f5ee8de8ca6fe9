#pragma once

#include "platform/physics/Joint.h"

namespace engine {

// Turns about its axis only, with optional limits, a spring and a motor (degrees).
class HingeJoint : public Joint {
public:
    bool useLimits() const { return useLimits_; }
    void useLimits(bool value);
    JointLimits limits() const { return limits_; }
    void limits(JointLimits value);
    bool useSpring() const { return useSpring_; }
    void useSpring(bool value);
    JointSpring spring() const { return spring_; }
    void spring(JointSpring value);
    bool useMotor() const { return useMotor_; }
    void useMotor(bool value);
    JointMotor motor() const { return motor_; }
    void motor(JointMotor value);
    // How far it has turned from its rest pose, in degrees.
    float angle() const { return CurrentAngle(0); }

    JointSetup Setup() const override;

private:
    bool useLimits_ = false;
    JointLimits limits_;
    bool useSpring_ = false;
    JointSpring spring_;
    bool useMotor_ = false;
    JointMotor motor_;
};

}  // namespace engine
