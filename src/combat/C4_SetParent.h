#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Prefab.h"

// A thrown C4 charge: lies where it lands until the detonate button sets it off.
class C4_SetParent : public engine::Behaviour {
public:
    static constexpr const char* kTag = "C4";
    static constexpr float kPushPerPower = 60.0f;
    static constexpr float kRemoval = 0.2f;

    float radius = 0.0f;
    float power = 0.0f;
    engine::Prefab particleExplosion;
    bool exploded = false;

    void Start() override;
    void Explode();
};
