#pragma once

#include "platform/physics/Joint.h"

namespace engine {

// Holds the two bodies in their rest pose.
class FixedJoint : public Joint {
public:
    JointSetup Setup() const override { return JointSetup::AllLocked(); }
};

}  // namespace engine
