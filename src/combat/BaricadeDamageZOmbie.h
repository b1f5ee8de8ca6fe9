#pragma once

#include "platform/core/Behaviour.h"

// The barricade's spikes: every zombie part that runs into it loses 5 health.
class BaricadeDamageZOmbie : public engine::Behaviour {
public:
    static constexpr int kContactDamage = 5;

    void OnCollisionEnter(const engine::Collision& collision) override;
};
