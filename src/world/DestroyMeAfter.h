#pragma once

#include "platform/core/Behaviour.h"

// Removes its object 4 s after it starts (short-lived effects and debris).
class DestroyMeAfter : public engine::Behaviour {
public:
    static constexpr float kLifetime = 4.0f;

    void Start() override { Destroy(&gameObject(), kLifetime); }
};
