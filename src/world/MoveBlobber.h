#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/physics/Rigidbody.h"

// The blob's walk: its stomach is pushed toward the player, never faster than 8 units a second.
class MoveBlobber : public engine::Behaviour {
public:
    static constexpr float kMaxSpeed = 8.0f;

    engine::Handle<engine::Rigidbody> blobStomach;
    engine::Handle<engine::GameObject> player;
    float forceAmmount = 0.0f;

    void Awake() override;
    void Update() override;
};
