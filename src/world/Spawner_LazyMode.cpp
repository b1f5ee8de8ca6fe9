/*
 * Runs a spawner whose pace and difficulty grow as it goes. After the start gate, Update calls
 * SpawnZombie while the live count is under the wave limit; that places a zombie when its time has
 * come, shortens the interval and calls LevelUp once the fight's kills reach the threshold.
 */
#include "world/Spawner_LazyMode.h"

#include <cstdio>

#include "data/Player_Data.h"
#include "data/Utility_MasterClass.h"
#include "platform/core/Time.h"
#include "world/DeliverSpawnEffectToLocation.h"
#include "world/SpawnPoints.h"

void Spawner_LazyMode::Start() {
    const float now = engine::Time::time();
    zombiesInWaveCounterMax = 10;
    timeBetweenZombies = 5.0f;
    startTimer = now + kGateSeconds;
    nextZombie = now + 5.0f;
    FindTipLine();
}

void Spawner_LazyMode::Update() {
    if (engine::Time::time() < startTimer || Utility_MasterClass::gameOver) return;
    if (Utility_MasterClass::spawnEnemies && numberOfZombies < static_cast<float>(zombiesInWaveCounterMax)) {
        SpawnZombie();
    }
    PeriodicCount();
}

// Both arguments are ignored; the speed comes from zombieSpeed.
void Spawner_LazyMode::SpawnZombie(float, ZombieType) {
    const float now = engine::Time::time();
    if (Utility_MasterClass::spawnEnemies && numberOfZombies < startNumberOfZombies && now >= nextZombie) {
        std::snprintf(line_, sizeof line_, "Level %d", waveCounter);
        WriteTip(line_);
        // Uses the interval before it is shortened below, so the gaps run 5, 4.5, 4 and so on down
        // to 1.
        nextZombie = now + timeBetweenZombies;
        if (engine::GameObject* zombie = PlaceOrdinary()) AddSpeed(*zombie, zombieSpeed);
        timeBetweenZombies = SpawnRules::NextLazyInterval(timeBetweenZombies);
        if (nextLevelZombies <= static_cast<float>(Player_Data::_inLevelKills)) LevelUp();
    }
    ++totalZombieCounter;
    --zombiesInWaveCounter;
    CountLiveZombies();
}

void Spawner_LazyMode::LevelUp() {
    ++waveCounter;
    zombieSpeed += kSpeedPerLevel;
    nextLevelZombies = SpawnRules::NextLazyThreshold(nextLevelZombies);
    // Compared before the wave limit grows: at 10 and 10 only the limit rises, to 11, and the next
    // level brings this to 11.
    if (startNumberOfZombies < static_cast<float>(zombiesInWaveCounterMax)) startNumberOfZombies += 1.0f;
    if (zombiesInWaveCounterMax < kMostAlive) ++zombiesInWaveCounterMax;
}

// Also shortens the list, so an index taken before this call may no longer fit.
int Spawner_LazyMode::LivePointCount() { return SpawnPoints::DropGone(zombieLocationsList); }

void Spawner_LazyMode::Placed(engine::GameObject& zombie) {
    DeliverSpawnEffectToLocation::PlayAt(zombie.transform().position());
}
