#pragma once

#include "platform/core/Behaviour.h"

// Turns the portal core slowly about the vertical axis.
class RotateCoreUpDown : public engine::Behaviour {
public:
    float rotationSPeed = 2.0f;  // degrees a second

    void Update() override;
};
