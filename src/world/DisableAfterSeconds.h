#pragma once

#include "platform/core/Behaviour.h"

// Switches its object off 4 s after it starts; the object stays in the scene.
class DisableAfterSeconds : public engine::Behaviour {
public:
    static constexpr float kDelay = 4.0f;

    const engine::MethodTable& methods() const override;
    void Start() override;
    void DisableMe();
};
