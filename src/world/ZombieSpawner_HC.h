#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"
#include "world/ZombieSpawner.h"
#include "world/ZombieType.h"

// HardCore's spawner: zombies without end, a level that changes every 21 spawns, a radar blip
// per zombie and the survival clock.
class ZombieSpawner_HC : public ZombieSpawner {
public:
    static constexpr float kHardCoreSpeed = 12.0f;
    static constexpr float kBlipHeight = 46.0f;

    static inline engine::Handle<ZombieSpawner_HC> Instance;
    // The current level's spawn positions, from its generator.
    static inline std::vector<engine::Vector3> zombieLocationsList_HC;
    // The clock as the end panel shows it.
    static inline std::string survivalTime = "0:00";
    static inline std::vector<engine::Handle<engine::GameObject>> zombiesOnTheMap;  // not used

    engine::Prefab radarPoint;
    int minutes = 0;

    ZombieSpawner_HC() { zombiesInWaveCounterMax = 0; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SpawnZombie(float increment = 0.0f, ZombieType zt = ZombieType::Walker);
    // The whole seconds the clock has run, as the player's best survival keeps them.
    int SurvivedSeconds() const { return minutes * 60 + static_cast<int>(startTimer); }
    static void AddSpawnLocationToList(engine::Vector3 location);

    static void ResetStaticState() {
        Instance.Reset();
        zombieLocationsList_HC.clear();
        survivalTime = "0:00";
        zombiesOnTheMap.clear();
    }

protected:
    int LivePointCount() override { return static_cast<int>(zombieLocationsList_HC.size()); }
    engine::Vector3 PointAt(int index) const override { return zombieLocationsList_HC[index]; }
    void Placed(engine::GameObject& zombie) override;

private:
    void RunClock();
    void LevelUp();

    char line_[48] = {};
    bool warnedNoBlip_ = false;
};
