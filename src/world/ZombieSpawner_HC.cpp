/*
 * Runs the Hard Core mode's spawning and its survival clock. Until the game is over, Update starts
 * a spawn tick when one is due, refreshes the live count and advances the clock. A tick places,
 * equips and speeds up a zombie through the base class, and enough placements lead to LevelUp.
 * Awake empties the point list, so points must be added after it.
 */
#include "world/ZombieSpawner_HC.h"

#include <cstdio>

#include "combat/RadarPoint_Script.h"
#include "data/Player_Data.h"
#include "data/Utility_MasterClass.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/math/Quaternion.h"

void ZombieSpawner_HC::Awake() {
    Instance = this;
    // The new level's generator adds its points after this.
    zombieLocationsList_HC.clear();
}

void ZombieSpawner_HC::OnDestroy() {
    // If another spawner has already taken Instance, it must not be cleared by the old one's end.
    if (Instance.get() == this) Instance.Reset();
}

void ZombieSpawner_HC::Start() {
    zombiesOnTheMap.clear();
    zombieSpeed = kHardCoreSpeed;
    // A higher tier starts sooner: tier 2 waits 3 s for its first zombie, tier 0 the full 5 s.
    nextZombie = engine::Time::time() + 5.0f - static_cast<float>(Player_Data::Tier());
    startNumberOfZombies = 20.0f;
    timeBetweenZombies = 5.0f;
    zombiesInWaveCounterMax = 30;
    speedMax = 17.0f;
    FindTipLine();
}

void ZombieSpawner_HC::Update() {
    if (Utility_MasterClass::gameOver) return;
    const float now = engine::Time::time();
    if (now >= nextZombie && Utility_MasterClass::spawnEnemies) {
        // Counted from now rather than from the missed due time, so a spell with spawning switched
        // off is not followed by a burst.
        nextZombie = now + timeBetweenZombies;
        SpawnZombie();
    }
    PeriodicCount();
    RunClock();
}

void ZombieSpawner_HC::RunClock() {
    if (startTimer >= 60.0f) {
        startTimer = 0.0f;
        ++minutes;
    }
    startTimer += engine::Time::deltaTime();
    // The cast drops the fraction: 7.9 s shows as 7.
    const int seconds = static_cast<int>(startTimer);
    std::snprintf(line_, sizeof line_, "Survived %d : %d", minutes, seconds);
    WriteTip(line_);
    std::snprintf(line_, sizeof line_, "%d : %d", minutes, seconds);
    // Assigning into the kept string reuses its storage once it has grown.
    survivalTime.assign(line_);
}

void ZombieSpawner_HC::SpawnZombie(float, ZombieType) {
    if (Utility_MasterClass::spawnEnemies && numberOfZombies < startNumberOfZombies) {
        if (engine::GameObject* zombie = PlaceOrdinary()) {
            GearAndSpecials(*zombie, SpawnRules::Mode::HardCore);
            // The speed goes to the ordinary zombie alone; specials placed in the step before are
            // not touched.
            AddSpeed(*zombie, kHardCoreSpeed);
            ++spawnLevelNumber;
            // With a limit of 20 the 21st placement since the last level raises the level.
            if (static_cast<float>(spawnLevelNumber) > startNumberOfZombies) {
                spawnLevelNumber = 0;
                LevelUp();
                // The limit grows by one per level but stops at 20: 18 becomes 19, and 20 stays
                // 20.
                startNumberOfZombies = startNumberOfZombies + 1.0f > 20.0f ? 20.0f : startNumberOfZombies + 1.0f;
            }
        }
    }
    // These two counters follow ticks, not placements, so they move even when the cap or a missing
    // point kept the zombie away.
    ++totalZombieCounter;
    --zombiesInWaveCounter;
    // Counting at once lets the next tick's cap test include what was just placed.
    CountLiveZombies();
}

void ZombieSpawner_HC::LevelUp() {
    const int tier = Player_Data::Tier();
    zombieLEVEL = SpawnRules::NextHardCoreLevel(zombieLEVEL, tier);
    // On tier 0 the interval keeps its length however high the level climbs.
    if (tier != 0) timeBetweenZombies = SpawnRules::NextInterval(timeBetweenZombies);
}

// The base class calls this for ordinary zombies and specials alike, so both get a blip. It is
// created at the origin and then given its zombie to follow.
void ZombieSpawner_HC::Placed(engine::GameObject& zombie) {
    engine::GameObject* blip = radarPoint ? engine::Instantiate(radarPoint, {0.0f, kBlipHeight, 0.0f},
                                                                engine::Quaternion::identity())
                                          : nullptr;
    RadarPoint_Script* follower = blip != nullptr ? blip->GetComponent<RadarPoint_Script>() : nullptr;
    if (follower == nullptr) {
        if (!warnedNoBlip_) engine::Log::Warning("HardCore's spawner has no radar blip for its zombies");
        warnedNoBlip_ = true;
        return;
    }
    follower->MakeRadarPointTarget(&zombie);
}

void ZombieSpawner_HC::AddSpawnLocationToList(engine::Vector3 location) { zombieLocationsList_HC.push_back(location); }
