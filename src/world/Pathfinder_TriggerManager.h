#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

// Pulls the path finder toward the player while its trigger holds nothing, and away from the
// props close to it while it does.
class Pathfinder_TriggerManager : public engine::Behaviour {
public:
    static constexpr const char* kPropTag = "Prop";
    static constexpr float kPropReach = 4.0f;
    static constexpr float kMaxFreeSpeed = 1.0f;

    engine::Handle<engine::Rigidbody> pathFinder;
    float forceStrength = 0.0f;
    std::vector<engine::Handle<engine::Collider>> coliders;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void PullTowardPlayer();
    void PushAwayFromProps();
};
