#pragma once

#include "platform/core/Behaviour.h"

// A simpler head-tracked view for an object of its own: it takes the tracked head rotation.
class GyroMagicWindow : public engine::Behaviour {
public:
    // Degrees of turn per pixel of horizontal drag.
    static constexpr float DRAG_RATE = 0.2f;

    float dragYawDegrees = 0.0f;

    void Start() override;
    void Update() override;
};
