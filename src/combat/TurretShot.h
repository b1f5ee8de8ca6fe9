#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

// The turret's eye: turns the head toward whatever enters or stays in its trigger and fires a
// pooled bullet at most every 0.2 s along the head's aim.
class TurretShot : public engine::Behaviour {
public:
    static constexpr float kShotInterval = 0.2f;
    static constexpr float kSpeed = 50.0f;
    static constexpr float kRange = 50.0f;
    static constexpr float kStoppingPower = 10.0f;
    static constexpr int kDamage = 25;

    engine::Handle<engine::Transform> turretHead;
    engine::Handle<engine::GameObject> particleShootHOlder;
    float nextShot = 0.0f;
    // Bullets fired so far.
    int shots = 0;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override { Track(other); }
    void OnTriggerStay(engine::Collider& other) override { Track(other); }

    // Whether the sight takes notice of that collider.
    static bool Sees(const engine::Collider& other);

private:
    void Track(engine::Collider& other);
};
