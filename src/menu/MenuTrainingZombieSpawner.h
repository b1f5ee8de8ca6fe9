#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Prefab.h"
#include "platform/math/Vector3.h"

// The training zone's zombies: while spawning is on, one at a time every 2 s at a random one of
// its children's places, while no more than allowedZombies stand; once it is off, those left drop
// dead without a score.
class MenuTrainingZombieSpawner : public engine::Behaviour {
public:
    static constexpr float kCountInterval = 2.0f;

    engine::Prefab Zombie;
    std::vector<engine::Vector3> positions;
    int allowedZombies = 1;
    int zombieNumber = 1;
    bool dontSpown = true;
    bool instantiate = false;
    int instantiated = 0;
    float nexxtZombie = 0.0f;

    void Start() override;
    void Update() override;

private:
    void Spawn();
    void CountZombies();
    void KillTheLeftOvers();
    bool warnedNothingToSpawn_ = false;
};
