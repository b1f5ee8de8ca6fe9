/*
 * Runs a mission's zombie spawning frame by frame, once a start gate has opened. In the
 * single-player scene WaveControl first decides whether spawning is on, by way of the shared
 * Utility_MasterClass::spawnEnemies; Update then spends a spawn tick when one is due. A tick
 * places a zombie if there is room, ties its speed and the zombie level to the damage done to the
 * portal core, and uses up one unit of the wave's quota. HaltSpawning and OpenStartGate are the
 * outside controls: one stops the waves, the other ends the opening wait.
 */
#include "world/ZombieSpawner_SP.h"

#include <algorithm>
#include <cstdio>

#include "data/Player_Data.h"
#include "data/SceneNames.h"
#include "data/Scene_Manager.h"
#include "data/Utility_MasterClass.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Time.h"
#include "world/DeliverSpawnEffectToLocation.h"
#include "world/PortalStats.h"
#include "world/ScoringManager.h"
#include "world/SpawnPoints.h"

void ZombieSpawner_SP::Start() {
    const float now = engine::Time::time();
    // Update does nothing until this time, unless OpenStartGate moves it into the past first.
    startTimer = now + kGateSeconds;
    if (particleDrawInEffect) particleDrawInEffect->SetActive(false);

    const int tier = Player_Data::Tier();
    const SpawnRules::MissionStart start = SpawnRules::MissionStartFor(tier);
    zombiesInWaveCounterMax = start.waveQuota;
    zombieLEVEL += start.levelAdded;
    // Serves the first zombie's delay alone: at tier 2 it falls due 3 s from now. The lasting
    // interval replaces it below, so nextZombie has to be worked out in between.
    timeBetweenZombies = 5.0f - static_cast<float>(tier);
    zombieSpeed = start.zombieSpeed;
    nextZombie = now + timeBetweenZombies;
    timeBetweenZombies = start.interval;
    speedMax = start.speedMax;
    if (Scene_Manager::activeSceneName == SceneNames::kHardCore) {
        startNumberOfZombies = 20.0f;
        zombiesInWaveCounterMax = 30;
        speedMax = 30.0f;
        timeBetweenZombies = 5.0f;
    }
    FindTipLine();
}

void ZombieSpawner_SP::Update() {
    const float now = engine::Time::time();
    if (now < startTimer || Utility_MasterClass::gameOver) return;
    // Runs before the spawn test so that a switch it flips already counts in this frame.
    if (Scene_Manager::activeSceneName == SceneNames::kSinglePlayer) WaveControl();
    if (now >= nextZombie && Utility_MasterClass::spawnEnemies) {
        // Counted from now, not from the missed due time, so a long frame brings no burst of late
        // spawns.
        nextZombie = now + timeBetweenZombies;
        SpawnZombie();
    }
    PeriodicCount();
}

void ZombieSpawner_SP::WaveControl() {
    const float now = engine::Time::time();
    // The cast drops the fraction: with 19.6 s left the line shows 19, and during the last second
    // 0.
    if (now < waveTimer) {
        std::snprintf(line_, sizeof line_, "Wave %d in: %d", waveCounter + 1, static_cast<int>(waveTimer - now));
        WriteTip(line_);
        return;
    }
    if (zombiesInWaveCounter >= 1) {
        // A wave never restarts spawning that the player's death, the end or the dynamite stopped.
        const bool halted = Utility_MasterClass::playerDied || ScoringManager::endgame || haltedByDynamite;
        if (!halted) Utility_MasterClass::spawnEnemies = true;
        return;
    }
    Utility_MasterClass::spawnEnemies = false;
    // The quota is spent, but the next wave is set up only after the last live zombie is gone.
    if (numberOfZombies == 0.0f) {
        zombiesInWaveCounter = zombiesInWaveCounterMax;
        ++waveCounter;
        waveTimer = now + kSecondsBetweenWaves;
    }
}

float ZombieSpawner_SP::DestroyedPercentage() {
    return PortalStats::Instance ? PortalStats::Instance->GetDestroyedPercentage() : 0.0f;
}

void ZombieSpawner_SP::SpawnZombie(float, ZombieType) {
    if (Utility_MasterClass::spawnEnemies && numberOfZombies < startNumberOfZombies) {
        if (engine::GameObject* zombie = PlaceOrdinary()) {
            const float destroyed = DestroyedPercentage();
            if (Player_Data::Tier() != 0) {
                // With speedMax 10, a core 40% destroyed gives speed 4; from 85% on it is the full
                // 10. Tier 0 keeps the speed set in Start.
                zombieSpeed = destroyed < kFullSpeedPercentage ? destroyed / 100.0f * speedMax : speedMax;
            }
            GearAndSpecials(*zombie, SpawnRules::Mode::Missions);
            AddSpeed(*zombie, zombieSpeed);
            ++spawnLevelNumber;
            if (destroyed > portalPercentageLevelInfluencer) {
                // The steps shrink by 2: level-ups come above 10, 30, 48, 64, 78 and 90 percent.
                // One placed zombie raises the level at most once, so a big jump in damage is
                // caught up over several spawns.
                portalPercentageLevelInfluencer += static_cast<float>(20 - levelPercentageChangeTriggerIncrement);
                levelPercentageChangeTriggerIncrement += 2;
                LevelUp();
                startNumberOfZombies = std::min(startNumberOfZombies + 1.0f, static_cast<float>(zombiesInWaveCounterMax));
            }
        }
    }
    // Reached on a tick that placed nothing too, so the quota counts ticks.
    ++totalZombieCounter;
    --zombiesInWaveCounter;
    CountLiveZombies();
}

void ZombieSpawner_SP::LevelUp() {
    const int tier = Player_Data::Tier();
    if (tier == 0) return;
    zombieLEVEL = SpawnRules::NextMissionLevel(zombieLEVEL, tier);
    timeBetweenZombies = SpawnRules::NextInterval(timeBetweenZombies);
}

void ZombieSpawner_SP::HaltSpawning() {
    // The switch alone would not last, since WaveControl turns it back on while quota is left;
    // this flag prevents that.
    haltedByDynamite = true;
    Utility_MasterClass::spawnEnemies = false;
}

void ZombieSpawner_SP::OpenStartGate() {
    // A moment long past: the gate opens at once.
    startTimer = 5.0f;
    Invoke("SwitchOnDrawInEffect", kDrawInDelay);
}

void ZombieSpawner_SP::SwitchOnDrawInEffect() {
    if (particleDrawInEffect) particleDrawInEffect->SetActive(true);
}

int ZombieSpawner_SP::LivePointCount() { return SpawnPoints::DropGone(zombieLocationsList); }

// Neither the index nor the handle is checked here, so the index must lie below a count just taken
// from LivePointCount.
engine::Vector3 ZombieSpawner_SP::PointAt(int index) const {
    return zombieLocationsList[index]->transform().position();
}

void ZombieSpawner_SP::Placed(engine::GameObject& zombie) {
    DeliverSpawnEffectToLocation::PlayAt(zombie.transform().position());
}

const engine::MethodTable& ZombieSpawner_SP::methods() const {
    // The name must stay the same as the one OpenStartGate passes to Invoke.
    static const engine::MethodTable table = engine::MethodTable::Of<ZombieSpawner_SP>(
        {{"SwitchOnDrawInEffect", &ZombieSpawner_SP::SwitchOnDrawInEffect}});
    return table;
}
