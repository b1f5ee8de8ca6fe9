#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

// The attract-point walkers' target: the player avatar, taken at creation.
class ZombieGoalUpdater : public engine::Behaviour {
public:
    static constexpr const char* kTag = "ZombieTarget";

    engine::Handle<engine::Transform> player;
    engine::Handle<engine::Transform> keyMaker;  // not used

    void Awake() override;
};
