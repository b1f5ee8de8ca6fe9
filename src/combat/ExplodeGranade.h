#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"

// A thrown grenade: the spoon flies off after 0.3 s, the blast comes 3.1 s after the throw.
class ExplodeGranade : public engine::Behaviour {
public:
    static constexpr float kFuse = 3.1f;
    static constexpr float kSpoonRelease = 0.3f;
    static constexpr float kPushPerPower = 60.0f;
    static constexpr float kHipPushPerPower = 9.0f;
    static constexpr float kRemoval = 0.2f;
    // Kept just over the ground, so it never sinks through the floor.
    static constexpr float kLowest = 0.1f;

    float timer = 0.0f;
    float spoonTImer = 0.0f;
    float radius = 0.0f;
    float power = 0.0f;
    engine::Prefab particleExplosion;
    bool exploded = false;
    engine::Handle<engine::GameObject> spoon;
    bool ejected = false;

    void Start() override;
    void Update() override;

private:
    void Blast();
    void EjectSpoon();
};
