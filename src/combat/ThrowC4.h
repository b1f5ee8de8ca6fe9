#pragma once

#include "combat/OnceWarning.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"

// The C4 throw button: throws the charge and swaps itself for the detonate button.
class ThrowC4 : public engine::Behaviour {
public:
    // The charge lands a little ahead of and above the throw point.
    static constexpr engine::Vector3 kThrowOffset{1.0f, 1.0f, 1.0f};

    engine::Prefab c4;
    engine::Handle<engine::Transform> c4Spawn;
    float forceStrength = 0.0f;
    engine::Handle<engine::GameObject> activateC4;

    void Start() override;
    void ThrowNade();

    const engine::MethodTable& methods() const override;

private:
    OnceWarning noThrowPoint_;
};
