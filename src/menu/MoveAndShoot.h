#pragma once

#include "platform/core/Behaviour.h"

// A test object driven by mouse and keys: it turns about its own up axis with the mouse's
// sideways movement each frame, and each physics step moves in its own space by the keyboard
// axes (forward and back along its x, left and right along its z).
class MoveAndShoot : public engine::Behaviour {
public:
    float speed = 0.05f;     // units per physics step at a full axis
    float speedRot = 25.0f;  // degrees per second per unit of "Mouse X"

    void Update() override;
    void FixedUpdate() override;
};
