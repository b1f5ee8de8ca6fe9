#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"

// The launcher on the shoulder: sends one rocket from its muzzle.
class BazookAShootRocket : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> rocketSpawner;
    engine::Prefab rocket;
    float propellFOrce = 0.0f;

    void Shoot();
};
