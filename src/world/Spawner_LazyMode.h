#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "world/ZombieSpawner.h"
#include "world/ZombieType.h"

// Lazy Mode's spawner: the zombies come faster and walk faster as the player's kills pass growing
// thresholds; no gear and no specials.
class Spawner_LazyMode : public ZombieSpawner {
public:
    static constexpr float kGateSeconds = 10.0f;
    static constexpr int kMostAlive = 30;
    static constexpr float kSpeedPerLevel = 1.5f;

    // The Lazy Mode field's spawn points, filled by its grid.
    static inline std::vector<engine::Handle<engine::GameObject>> zombieLocationsList;

    int waveCounter = 0;
    float nextLevelZombies = 10.0f;

    void Start() override;
    void Update() override;

    // One spawn call: places a zombie when the caps and the interval allow.
    void SpawnZombie(float increment = 0.0f, ZombieType zt = ZombieType::Walker);

    static void ResetStaticState() { zombieLocationsList.clear(); }

protected:
    int LivePointCount() override;
    engine::Vector3 PointAt(int index) const override { return zombieLocationsList[index]->transform().position(); }
    void Placed(engine::GameObject& zombie) override;

private:
    void LevelUp();

    char line_[32] = {};
};
