#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/physics/RaycastHit.h"
#include "world/ShooterShoot.h"

class Zombie_Manager_Script;

// The shooter's sight, a trigger round it: the player stepping in draws a shot at once, staying
// draws the next 1 s later and then one every 3 s. A shooter that is down fires no more.
class ShooterPlayerDetection : public engine::Behaviour {
public:
    static constexpr float kFirstPause = 1.0f;
    static constexpr float kPause = 3.0f;

    engine::Handle<ShooterShoot> shootHim;
    engine::RaycastHit rayHit;  // not used
    engine::Handle<engine::Transform> bulletSpawn;  // not used here
    float nextShoot = 0.0f;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    // Fires when the other is the player, the wait is over and the shooter still stands.
    void Sight(engine::Collider& other, float pause);

    engine::Handle<Zombie_Manager_Script> manager_;
};
