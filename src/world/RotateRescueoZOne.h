#pragma once

#include "platform/core/Behaviour.h"

// Turns the landing zone's marker about its own up axis.
class RotateRescueoZOne : public engine::Behaviour {
public:
    // Degrees per second.
    float speed = 5.0f;

    void Update() override;
};
