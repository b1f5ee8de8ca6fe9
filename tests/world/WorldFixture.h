/*
 * Clears the static state of the world classes before and after each test, so that no test sees
 * spawners, levels or scores left by another.
 */
#pragma once

#include "combat/CombatFixture.h"
#include "data/Player_Data.h"
#include "data/Scene_Manager.h"
#include "world/PortalStats.h"
#include "world/DeliverSpawnEffectToLocation.h"
#include "world/LevelGeneratorScript.h"
#include "world/LevelGenerator_HC_Mode.h"
#include "world/LevelGenerator_LazyMode.h"
#include "world/Level_Generator_SinglePlayer.h"
#include "world/ScoringManager.h"
#include "world/Spawner_LazyMode.h"
#include "world/ZombieSpawner_HC.h"
#include "world/ZombieSpawner_SP.h"
#include "world/Zombie_Manager_Script.h"

// The combat fixture with the world's class-wide state fresh as well.
class WorldFixture : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        ResetWorld();
    }
    // The base is torn down first, so anything it still writes to the world's static state is
    // wiped afterwards.
    void TearDown() override {
        CombatFixture::TearDown();
        ResetWorld();
    }
    // A world class that gains static state needs its reset added to this list, or its values
    // carry over from test to test.
    static void ResetWorld() {
        PortalStats::ResetStaticState();
        ZombieSpawner_SP::ResetStaticState();
        ZombieSpawner_HC::ResetStaticState();
        Spawner_LazyMode::ResetStaticState();
        DeliverSpawnEffectToLocation::ResetStaticState();
        Zombie_Manager_Script::ResetStaticState();
        Level_Generator_SinglePlayer::ResetStaticState();
        LevelGenerator_HC_Mode::ResetStaticState();
        LevelGenerator_LazyMode::ResetStaticState();
        LevelGeneratorScript::ResetStaticState();
        Scene_Manager::activeSceneName.clear();
    }
};
