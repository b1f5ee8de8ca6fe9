#pragma once

#include "platform/core/Behaviour.h"

// On a particle effect: every strike of its particles on the player takes hit points straight
// from the record, past the armour. A fall to 0 this way is a death too: the avatar sees it in
// its next frame.
class PlayerHitDetectionTurret : public engine::Behaviour {
public:
    // What lies on this layer stands for the player: a collider round the avatar that is not seen.
    static constexpr int kInvisibleColliderLayer = 13;

    int damageToPlayer = 0;

    void OnParticleCollision(engine::GameObject& other) override;
};
