#pragma once

#include "platform/core/Behaviour.h"

// An effect that removes itself once it has played, counted from when it first shows.
class EffectLifetime : public engine::Behaviour {
public:
    float seconds = 3.0f;

    void Start() override;
};
