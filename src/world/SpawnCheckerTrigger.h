#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"

// Data a spawn point may carry; nothing reads it.
class SpawnCheckerTrigger : public engine::Behaviour {
public:
    engine::Vector3 spawnLocation;
    engine::Vector3 startLocation;
    bool available = false;
};
