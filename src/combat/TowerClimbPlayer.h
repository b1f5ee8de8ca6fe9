#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace engine {
class Collider;
}

// The watch tower's ladder: the player who steps in stands on top; objects under a root tagged
// "Zombie" wear the tower down, and it goes 2 s after the count runs out.
class TowerClimbPlayer : public engine::Behaviour {
public:
    static constexpr const char* kClimberRootTag = "Zombie";
    static constexpr int kWearPerClimber = 80;
    static constexpr float kRemoval = 2.0f;

    engine::Handle<engine::Transform> playerPlacer;
    int hitpoints = 600;

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void PutOnTop(engine::Collider& climber);
    bool removalScheduled_ = false;
};
