#pragma once

#include "platform/core/Behaviour.h"

// Switches its object off a second after each enable, so an effect that plays on enable can be
// shown again by switching it on. An animation event may call DeactivateGameObject as well.
class DeactivateAtEndOfAnimation : public engine::Behaviour {
public:
    static constexpr float kDelay = 1.0f;

    bool deactivateOnEnable = false;

    const engine::MethodTable& methods() const override;
    void OnEnable() override;
    void DeactivateGameObject();
};
