#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "world/ZombieSpawner.h"
#include "world/ZombieType.h"

// The missions' spawner: waves with a countdown between them, and a zombie level and speed that
// follow the damage done to the portal core.
class ZombieSpawner_SP : public ZombieSpawner {
public:
    static constexpr float kGateSeconds = 100.0f;
    static constexpr float kSecondsBetweenWaves = 20.0f;
    static constexpr float kFullSpeedPercentage = 85.0f;
    static constexpr float kDrawInDelay = 5.0f;

    // Ballers and Speeders now active; each keeps its own share up to date.
    static inline int numberOfSPecials = 0;
    // The mission's spawn points, filled by its grid; a destroyed point reads as gone.
    static inline std::vector<engine::Handle<engine::GameObject>> zombieLocationsList;

    engine::Handle<engine::GameObject> particleDrawInEffect;
    int waveCounter = 0;
    float waveTimer = 20.0f;
    float portalPercentageLevelInfluencer = 10.0f;
    int levelPercentageChangeTriggerIncrement = 0;
    // Set once the dynamite has halted spawning: no later wave starts it again.
    bool haltedByDynamite = false;

    ZombieSpawner_SP() {
        speedMax = 10.0f;
        zombiesInWaveCounterMax = 10;
    }

    void Start() override;
    void Update() override;

    // One spawn tick; the arguments are not used.
    void SpawnZombie(float increment = 0.0f, ZombieType zt = ZombieType::Walker);
    int GetWaveNumber() const { return waveCounter; }
    // The dynamite's blast: spawning stops for the rest of the mission.
    void HaltSpawning();
    // The intro's end: the gate opens at once and the draw-in effect comes on a little later.
    void OpenStartGate();
    void SwitchOnDrawInEffect();

    const engine::MethodTable& methods() const override;

    static void ResetStaticState() {
        numberOfSPecials = 0;
        zombieLocationsList.clear();
    }

protected:
    int LivePointCount() override;
    engine::Vector3 PointAt(int index) const override;
    void Placed(engine::GameObject& zombie) override;

private:
    void WaveControl();
    void LevelUp();
    // The core's destroyed percentage, 0 without a live core.
    static float DestroyedPercentage();

    char line_[48] = {};
};
