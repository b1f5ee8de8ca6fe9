#pragma once

#include "platform/core/Behaviour.h"

// On a particle effect: each particle that strikes a standing zombie hurts it.
class ZombieHitDetection : public engine::Behaviour {
public:
    int damage = 0;

    void OnParticleCollision(engine::GameObject& other) override;
};
