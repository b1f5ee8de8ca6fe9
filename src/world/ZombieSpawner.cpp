/*
 * Carries out the placing that the modes' spawners share. A derived spawner decides when to call
 * PlaceOrdinary, which draws a point and a prefab and hands them to PlaceAt; the zombie it returns
 * then goes through GearAndSpecials and AddSpeed. Points come from the derived class through
 * LivePointCount and PointAt. When something needed is absent, the step is skipped with a warning
 * instead of stopping the game.
 */
#include "world/ZombieSpawner.h"

#include "combat/ThePlayerGameObject.h"
#include "data/TipsOnDemandText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/math/Quaternion.h"
#include "world/Walking_13.h"
#include "world/ZombieSpawner_SP.h"
#include "world/Zombie_Manager_Script.h"

// The flag belongs to this spawner, so a condition met on every tick is logged once. Two messages
// that share a flag, as with noTemplate, silence each other.
void ZombieSpawner::WarnOnce(bool& given, const char* message) {
    if (!given) engine::Log::Warning(message);
    given = true;
}

void ZombieSpawner::FindTipLine() {
    engine::GameObject* line = engine::GameObject::FindWithTag(TipsOnDemandText::kTag);
    if (line != nullptr) waveCountertxt = line->GetComponent<engine::Text>();
    if (!waveCountertxt) WarnOnce(warned.noTipLine, "The spawner finds no tip line to write its texts on");
}

void ZombieSpawner::WriteTip(std::string_view line) {
    if (waveCountertxt) waveCountertxt->Assign(line);
}

void ZombieSpawner::CountLiveZombies() {
    numberOfZombies = static_cast<float>(engine::GameObject::CountWithTag(Zombie_Manager_Script::kHeadTag));
}

void ZombieSpawner::PeriodicCount() {
    const float now = engine::Time::time();
    if (now < checkZombieNumbers) return;
    // A count at 10 s puts the next one at 12 s or later, which spares a scene-wide tag search in
    // every frame.
    checkZombieNumbers = now + kSecondsBetweenCounts;
    CountLiveZombies();
}

engine::GameObject* ZombieSpawner::PlaceAt(const engine::Prefab& prefab, int pointIndex) {
    const engine::Vector3 point = PointAt(pointIndex);
    // Every zombie of one spawner faces the same way: from the spawner towards the player.
    engine::Vector3 facing;
    if (ThePlayerGameObject::Instance) {
        facing = ThePlayerGameObject::Instance->transform().position() - transform().position();
    }
    // Only x and z come from the point; the height is fixed for all zombies.
    engine::GameObject* zombie = engine::Instantiate(prefab, {point.x, kSpawnHeight, point.z},
                                                     engine::Quaternion::LookRotation(facing));
    // The derived class's hook runs here, before the caller adds any gear or speed.
    if (zombie != nullptr) Placed(*zombie);
    return zombie;
}

engine::GameObject* ZombieSpawner::PlaceOrdinary() {
    // Counting can drop dead points and so shift the indices; the draw must follow it, and the
    // index must be used before the next count.
    const int points = LivePointCount();
    if (points == 0) {
        WarnOnce(warned.noPoints, "The spawner has no spawn point; its ticks place nothing");
        return nullptr;
    }
    if (enemyList.empty()) {
        WarnOnce(warned.noTemplate, "The spawner has no zombie to spawn");
        return nullptr;
    }
    // The upper end is excluded: 4 points give an index from 0 to 3.
    const int index = engine::Random::Range(0, points);
    const engine::Prefab& prefab = enemyList[engine::Random::Range(0, static_cast<int>(enemyList.size()))];
    if (!prefab) {
        WarnOnce(warned.noTemplate, "The spawner's zombie list names an unknown zombie");
        return nullptr;
    }
    return PlaceAt(prefab, index);
}

void ZombieSpawner::AddSpeed(engine::GameObject& zombie, float speed) {
    Walking_13* walker = zombie.GetComponentInChildren<Walking_13>(true);
    if (walker == nullptr) {
        WarnOnce(warned.noWalker, "A spawned zombie has no walker; it gets no added speed");
        return;
    }
    // Added to the prefab's own value, which the walker uses as its speed: 2 plus 3 walks at 5.
    walker->movementForce += speed;
}

void ZombieSpawner::GearAndSpecials(engine::GameObject& zombie, SpawnRules::Mode mode) {
    if (auto* manager = zombie.GetComponent<Zombie_Manager_Script>()) {
        if (SpawnRules::WearsVest(zombieLEVEL)) manager->AddVest();
        if (SpawnRules::WearsHelmet(zombieLEVEL)) manager->AddHelmet();
    } else {
        WarnOnce(warned.noManager, "A spawned zombie has no manager; it gets no gear");
    }
    const SpawnRules::SpecialGroup group = SpawnRules::GroupFor(mode, zombieLEVEL);
    // A level without specials returns before the counter moves.
    if (group.slotCount == 0) return;
    ++specialsCounter;
    // If afterSpawns is 5, the fifth zombie brings the group. While too many specials live, the
    // counter keeps growing, so the group comes with the first ordinary zombie after their number
    // has dropped to the limit.
    if (specialsCounter < group.afterSpawns || ZombieSpawner_SP::numberOfSPecials > group.liveSpecialsMax) return;
    specialsCounter = 0;
    for (int i = 0; i < group.slotCount; ++i) PlaceSpecial(mode, group.slots[i]);
}

void ZombieSpawner::PlaceSpecial(SpawnRules::Mode mode, int slot) {
    // An unfilled slot skips this special alone; the rest of the group still comes.
    if (slot >= static_cast<int>(specialEnemyList.size()) || !specialEnemyList[slot]) {
        WarnOnce(warned.noSpecial, "The spawner lacks a special zombie for a slot; that special stays away");
        return;
    }
    const int points = LivePointCount();
    if (points == 0) return;
    const SpawnRules::IndexRange range = SpawnRules::SpecialRange(mode, slot, points);
    if (points < SpawnRules::PointsNeeded(mode, slot)) {
        WarnOnce(warned.shortList, "Too few spawn points for the specials; they come at the last points");
    }
    random = engine::Random::Range(range.first, range.end);
    // Going straight to PlaceAt means a special gets no gear or added speed here and does not
    // advance specialsCounter.
    PlaceAt(specialEnemyList[slot], random);
}
