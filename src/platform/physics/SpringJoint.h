#pragma once

#include "platform/physics/Joint.h"

namespace engine {

// Pulls the anchors back toward their rest offset with a spring; turning is free.
class SpringJoint : public Joint {
public:
    float spring() const { return spring_; }
    void spring(float value);
    float damper() const { return damper_; }
    void damper(float value);

    JointSetup Setup() const override;

private:
    float spring_ = 10.0f;
    float damper_ = 0.2f;
};

}  // namespace engine
