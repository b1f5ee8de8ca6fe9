#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/physics/Rigidbody.h"

class Walking_13;

// Pulls a zombie's hand toward this attractor with a force that grows each frame up to a limit,
// so the arms reach out ahead of the walker.
class AttractZombieHands : public engine::Behaviour {
public:
    static constexpr float kGrowth = 0.9f;

    engine::Handle<engine::Rigidbody> zombieHand;
    float attractForce = 0.0f;
    float attractLimit = 300.0f;
    engine::Handle<Walking_13> walking_13;

    void Awake() override;
    void Update() override;
};
