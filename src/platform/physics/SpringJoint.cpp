/*
 * Describes a joint with all six axes free and the spring and damper on the first three only; its
 * setters announce changes through SetupChanged.
 */
#include "platform/physics/SpringJoint.h"

namespace engine {

void SpringJoint::spring(float value) {
    spring_ = value;
    SetupChanged();
}

void SpringJoint::damper(float value) {
    damper_ = value;
    SetupChanged();
}

JointSetup SpringJoint::Setup() const {
    JointSetup setup;
    for (int i = 0; i < 6; ++i) setup.axes[i].motion = ConfigurableJointMotion::Free;
    for (int i = 0; i < 3; ++i) {
        setup.axes[i].stiffness = spring_;
        setup.axes[i].damping = damper_;
    }
    return setup;
}

}  // namespace engine
