#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Text.h"
#include "world/SpawnRules.h"

// What the three modes' spawners share: placing an ordinary or a special zombie at a spawn point,
// facing the player, its gear and added speed, the groups of specials, and the live count. Each
// spawner supplies its points and what follows a placement (a spawn effect or a radar blip).
class ZombieSpawner : public engine::Behaviour {
public:
    static constexpr float kSpawnHeight = 0.2f;
    static constexpr float kSecondsBetweenCounts = 2.0f;

    engine::Handle<engine::Text> waveCountertxt;
    std::vector<engine::Prefab> enemyList;
    std::vector<engine::Prefab> specialEnemyList;
    float nextZombie = 0.0f;
    float timeBetweenZombies = 5.0f;
    float zombieSpeed = 0.0f;
    float speedMax = 15.0f;
    float numberOfZombies = 0.0f;
    float startNumberOfZombies = 20.0f;
    int zombieLEVEL = 0;
    int specialsCounter = 0;
    int spawnLevelNumber = 0;
    int totalZombieCounter = 0;
    int zombiesInWaveCounter = 5;
    int zombiesInWaveCounterMax = 10;
    float checkZombieNumbers = 0.0f;
    float startTimer = 0.0f;
    int random = 0;

    // Counts the live zombies now: their heads in the scene.
    void CountLiveZombies();

protected:
    // The spawn points of this spawner's mode; dead ones are dropped before a draw.
    virtual int LivePointCount() = 0;
    virtual engine::Vector3 PointAt(int index) const = 0;
    // What follows every placement: a spawn effect where it stands, or a blip that follows it.
    virtual void Placed(engine::GameObject& zombie) = 0;

    void FindTipLine();
    void WriteTip(std::string_view line);
    // The count every 2 s, between the counts after each tick.
    void PeriodicCount();
    // An ordinary zombie from the list at a random point, or null when it cannot be placed.
    engine::GameObject* PlaceOrdinary();
    // The zombie's walking force grows by that much.
    void AddSpeed(engine::GameObject& zombie, float speed);
    // The ordinary zombie's gear, then the level's group of specials when it is due.
    void GearAndSpecials(engine::GameObject& zombie, SpawnRules::Mode mode);

private:
    engine::GameObject* PlaceAt(const engine::Prefab& prefab, int pointIndex);
    void PlaceSpecial(SpawnRules::Mode mode, int slot);
    void WarnOnce(bool& given, const char* message);

    struct Warnings {
        bool noPoints = false;
        bool noTemplate = false;
        bool noSpecial = false;
        bool shortList = false;
        bool noManager = false;
        bool noWalker = false;
        bool noTipLine = false;
    };
    Warnings warned;
};
