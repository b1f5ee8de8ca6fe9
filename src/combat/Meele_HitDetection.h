#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class PlayOneShoot;

// The melee weapon's blade: the first thing it touches in a swing decides the swing. A head is
// a head-shot kill, a body part takes 50; both are knocked away.
class Meele_HitDetection : public engine::Behaviour {
public:
    static constexpr int kBodyDamage = 50;
    static constexpr float kForceScale = 100.0f;

    engine::Handle<PlayOneShoot> plyShot;
    bool hitAgain = false;
    float forceImpact = 100.0f;

    void Start() override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
