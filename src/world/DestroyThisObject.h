#pragma once

#include "platform/core/Behaviour.h"

// Removes its object 5 s after it starts.
class DestroyThisObject : public engine::Behaviour {
public:
    static constexpr float kLifetime = 5.0f;

    void Start() override { Destroy(&gameObject(), kLifetime); }
};
