#pragma once

#include "platform/physics/Joint.h"

namespace engine {

// A ball joint for limbs: twists about its axis between two limits and swings about
// the swing axis and the axis across both (degrees).
class CharacterJoint : public Joint {
public:
    Vector3 swingAxis() const { return swingAxis_; }
    void swingAxis(Vector3 value);
    SoftJointLimit lowTwistLimit() const { return lowTwist_; }
    void lowTwistLimit(SoftJointLimit value);
    SoftJointLimit highTwistLimit() const { return highTwist_; }
    void highTwistLimit(SoftJointLimit value);
    SoftJointLimit swing1Limit() const { return swing1_; }
    void swing1Limit(SoftJointLimit value);
    SoftJointLimit swing2Limit() const { return swing2_; }
    void swing2Limit(SoftJointLimit value);

    JointSetup Setup() const override;

private:
    Vector3 swingAxis_ = Vector3::up();
    SoftJointLimit lowTwist_{-20.0f};
    SoftJointLimit highTwist_{70.0f};
    SoftJointLimit swing1_{40.0f};
    SoftJointLimit swing2_{40.0f};
};

}  // namespace engine
