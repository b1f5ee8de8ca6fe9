/*
 * Runs the three spawners, the drop grid and the spawn effect ring in small loaded scenes. Each
 * spawner has its own fixture whose loader builds the spawner, gives it templates and supplies
 * points in the form that mode uses. Tests then either let game time pass, which exercises the
 * spawner's timers, or call SpawnZombie directly, which leaves the waiting out. Tier has to be set
 * before loading, because the spawner takes its quota, level and interval from it at the start.
 * The point lists are statics shared by the spawners, the grid and the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpawnerScene.h"
#include "data/SceneNames.h"
#include "world/DeliverSpawnEffectToLocation.h"
#include "world/DropGrid.h"
#include "world/OnDisableStartTheRound.h"
#include "world/Spawner_LazyMode.h"
#include "world/ZombieSpawner_HC.h"
#include "world/ZombieSpawner_SP.h"

namespace {

class MissionSpawnerTest : public SpawnerScene {
protected:
    // A mission spawner over that many points, loaded once the game has run `late` seconds.
    void Mission(int points, float late = 25.0f, std::function<void()> more = [] {}) {
        // The time passes before the scene exists, so the spawner starts at a clock well above
        // zero and a mix-up between absolute time and time since loading shows.
        Seconds(late);
        Fight(SceneNames::kSinglePlayer, [this, points, more] {
            engine::GameObject* body = engine::GameObject::Create("Spawner");
            body->transform().position({0.0f, 0.0f, 30.0f});
            spawner = body->AddComponent<ZombieSpawner_SP>();
            Templates(*spawner);
            ZombieSpawner_SP::zombieLocationsList = Points(points);
            // Runs last, so the extra builder may already use the spawner member and the point
            // list.
            more();
        });
    }
    // Clears the field and runs until the next wave is scheduled, and one frame more.
    void NextWave() {
        // The old number is kept to notice the change. The loop gives up after 100 frames, or 5 s,
        // so a wave that is never scheduled fails the test instead of hanging it; the extra frame
        // lets the countdown text appear.
        const int wave = spawner->GetWaveNumber();
        RemoveAllZombies();
        for (int frame = 0; frame < 100 && spawner->GetWaveNumber() == wave; ++frame) Frames(1, 0.05);
        Frames(1, 0.05);
    }
    engine::Handle<ZombieSpawner_SP> spawner;
};

TEST_F(MissionSpawnerTest, TierZeroRunsAWaveOfFiveThenWavesOfTenAfterACountdown) {
    Mission(3);
    spawner->OpenStartGate();
    // The gate opens at 25 s and the first tick follows 5 s later, then one comes every 7 s. The
    // wait ends at 65 s, after a sixth tick would have been due, so the total of 5 shows that the
    // wave really ended.
    Seconds(40.0f);  // ticks at 30, 37, 44, 51 and 58 s
    EXPECT_EQ(spawner->totalZombieCounter, 5);
    EXPECT_EQ(static_cast<int>(Zombies().size()), 5);
    EXPECT_FALSE(Utility_MasterClass::spawnEnemies);
    // The next wave waits for the field to be clear.
    Seconds(30.0f);
    EXPECT_EQ(spawner->totalZombieCounter, 5);
    EXPECT_EQ(spawner->GetWaveNumber(), 0);
    NextWave();
    EXPECT_EQ(spawner->GetWaveNumber(), 1);
    // The countdown is 20 s with the fraction dropped. A frame has already passed, so it reads 19.
    // The wave counter starts at 0, so counter 1 is announced as wave 2.
    EXPECT_EQ(tip->text(), "Wave 2 in: 19");
    Seconds(19.5f);
    EXPECT_EQ(tip->text(), "Wave 2 in: 0");
    // Ten ticks at 7 s span 63 s, so 75 s hold the whole wave. The total runs on to 15, while 10
    // zombies stand, as the first five were removed.
    Seconds(75.0f);
    EXPECT_EQ(spawner->totalZombieCounter, 15);
    EXPECT_EQ(static_cast<int>(Zombies().size()), 10);
}

TEST_F(MissionSpawnerTest, ATickRefusedByTheAliveCapStillUsesQuota) {
    Mission(3);
    // Two zombies fill the field, so the last three of the five ticks place nothing, yet they
    // lower the wave's remaining count to 0. Without that, a full field would keep the wave open.
    spawner->startNumberOfZombies = 2;
    spawner->OpenStartGate();
    Seconds(40.0f);
    EXPECT_EQ(spawner->totalZombieCounter, 5);
    EXPECT_EQ(spawner->zombiesInWaveCounter, 0);
    EXPECT_EQ(static_cast<int>(Zombies().size()), 2);
}

TEST_F(MissionSpawnerTest, TierSixTicksEveryFrameUpToTheAliveCapWithoutAPortalCore) {
    Player_Data::Tier(6);
    Mission(30);
    EXPECT_EQ(spawner->zombiesInWaveCounterMax, 45);
    EXPECT_EQ(spawner->zombieLEVEL, 2);
    EXPECT_FLOAT_EQ(spawner->speedMax, 40.0f);
    EXPECT_FLOAT_EQ(spawner->timeBetweenZombies, -1.0f);
    spawner->OpenStartGate();
    // An interval of -1 has always run out already, so the frame rate alone limits the ticks.
    Frames(5, 0.05);
    // Every frame ticks: the first wave's five in five frames.
    EXPECT_EQ(spawner->totalZombieCounter, 5);
    NextWave();
    // Together these waits last 20.1 s, just past the 20 s countdown. Few ticks of the 45 are used
    // by then, which leaves more than the 30 that the next frames need.
    Seconds(19.0f);
    Seconds(1.1f);
    const int ticksBefore = spawner->totalZombieCounter;
    ASSERT_GT(ticksBefore, 5);
    Frames(30, 0.05);
    // The cap holds the field at 20 while refused ticks use up the quota; without a core the
    // speed and the level stay.
    EXPECT_EQ(spawner->totalZombieCounter, ticksBefore + 30);
    // What is left of the quota plus the ticks so far stays at 50: the first wave's 5 and this
    // wave's 45. Refused ticks move one unit from the first number to the second as well.
    EXPECT_EQ(spawner->zombiesInWaveCounter + spawner->totalZombieCounter, 5 + 45);
    EXPECT_GE(spawner->numberOfZombies, 20.0f);
    EXPECT_EQ(spawner->zombieLEVEL, 2);
    EXPECT_LE(ZombiesOf(ZombieType::Walker), 20);
}

TEST_F(MissionSpawnerTest, CoreDamageRaisesTheLevelOneThresholdPerSpawn) {
    Player_Data::Tier(1);
    Mission(30, 25.0f, [] { engine::GameObject::Create("Core")->AddComponent<PortalStats>(); });
    // At 95 % the damage is past the thresholds up to 90 at once, but a spawn takes one of them.
    // The steps between thresholds shrink by 2: 18, 16, 14, 12, 10. The sixth spawn sets 100,
    // which 95 doesn't reach, so the seventh changes nothing.
    PortalStats::Instance->DamagePortal(950);  // 95 % destroyed
    std::vector<float> thresholds;
    std::vector<int> levels;
    for (int i = 0; i < 7; ++i) {
        spawner->SpawnZombie();
        thresholds.push_back(spawner->portalPercentageLevelInfluencer);
        levels.push_back(spawner->zombieLEVEL);
    }
    EXPECT_EQ(thresholds, (std::vector<float>{30, 48, 64, 78, 90, 100, 100}));
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 1, 2, 3, 3}));
    // Six level-ups take half a second each from tier 1's interval of 7.
    EXPECT_FLOAT_EQ(spawner->timeBetweenZombies, 4.0f);
    // Past 85 % every zombie walks at the top speed.
    EXPECT_FLOAT_EQ(spawner->zombieSpeed, 10.0f);
    // The walker's own force of 2 plus the top speed of 10.
    EXPECT_FLOAT_EQ(Zombies()[0]->GetComponent<Walking_13>()->movementForce, 12.0f);
}

TEST_F(MissionSpawnerTest, ALiveSpecialHoldsTheGroupBackWhileTheCounterRuns) {
    Mission(30);
    // Level 2 asks for 7 spawns and no living special before slot 0 comes. The seventh call meets
    // both and sets the counter back to 0.
    spawner->zombieLEVEL = 2;
    for (int i = 0; i < 7; ++i) spawner->SpawnZombie();
    EXPECT_EQ(ZombiesOf(ZombieType::Baller), 1);
    EXPECT_EQ(spawner->specialsCounter, 0);
    for (int i = 0; i < 10; ++i) spawner->SpawnZombie();
    EXPECT_EQ(ZombiesOf(ZombieType::Baller), 1);
    // The count has passed 7, but the Baller still lives. The counter isn't held at 7 or reset
    // meanwhile, so the group is due as soon as the special is gone.
    EXPECT_EQ(spawner->specialsCounter, 10);
    for (Zombie_Manager_Script* zombie : Zombies())
        if (zombie->zt == ZombieType::Baller) engine::Object::Destroy(&zombie->gameObject());
    // The frame lets the removal finish before the recount. In the other order the dead Baller
    // could still be counted and would hold the group back once more.
    Frames(1);
    spawner->CountLiveZombies();
    spawner->SpawnZombie();
    EXPECT_EQ(ZombiesOf(ZombieType::Baller), 1);
    EXPECT_EQ(spawner->specialsCounter, 0);
    // Level 2 gives the ordinary zombies a vest only; the special slot 0 comes from points 0 to 9.
    for (Zombie_Manager_Script* zombie : Zombies()) {
        if (zombie->zt == ZombieType::Baller) {
            EXPECT_LT(zombie->transform().position().x, 10.0f);
        }
        if (zombie->zt != ZombieType::Walker) continue;
        EXPECT_TRUE(zombie->vest->activeSelf());
        EXPECT_FALSE(zombie->helmet->activeSelf());
    }
}

TEST_F(MissionSpawnerTest, AShortListBringsTheSpecialsAtItsLastPoints) {
    Mission(5);
    // Level 3 sends slots 0 and 1 after 6 spawns. Slot 1 would start at point 20; with five points
    // its range shrinks to index 4 alone, so the Speeder's x is known exactly.
    spawner->zombieLEVEL = 3;
    for (int i = 0; i < 6; ++i) spawner->SpawnZombie();
    EXPECT_EQ(ZombiesOf(ZombieType::Baller), 1);
    EXPECT_EQ(ZombiesOf(ZombieType::Speeder), 1);
    for (Zombie_Manager_Script* zombie : Zombies())
        if (zombie->zt == ZombieType::Speeder) {
            EXPECT_FLOAT_EQ(zombie->transform().position().x, 4.0f);
        }
}

TEST_F(MissionSpawnerTest, AnEmptyPointListPlacesNothingButStillCounts) {
    Mission(0);
    spawner->SpawnZombie();
    spawner->SpawnZombie();
    EXPECT_TRUE(Zombies().empty());
    EXPECT_EQ(spawner->totalZombieCounter, 2);
    // Of the first wave's 5, two are used up although nothing rose, so a field without points
    // still gets through its waves.
    EXPECT_EQ(spawner->zombiesInWaveCounter, 3);
}

TEST_F(MissionSpawnerTest, ZombiesRiseOnlyAtPointsThatAreStillThere) {
    Mission(3);
    // Destroying the first and last point leaves index 1. The handles of the others stay in the
    // list as empty entries until a spawn drops them, which the size of 1 at the end confirms.
    engine::Object::Destroy(ZombieSpawner_SP::zombieLocationsList[0].get());
    engine::Object::Destroy(ZombieSpawner_SP::zombieLocationsList[2].get());
    Frames(1);
    for (int i = 0; i < 8; ++i) spawner->SpawnZombie();
    ASSERT_EQ(static_cast<int>(Zombies().size()), 8);
    for (Zombie_Manager_Script* zombie : Zombies()) {
        EXPECT_FLOAT_EQ(zombie->transform().position().x, 1.0f);
        EXPECT_FLOAT_EQ(zombie->transform().position().y, ZombieSpawner::kSpawnHeight);
    }
    EXPECT_EQ(ZombieSpawner_SP::zombieLocationsList.size(), 1u);
}

TEST_F(MissionSpawnerTest, EveryZombieFacesFromTheSpawnerTowardsThePlayer) {
    Mission(3);
    for (int i = 0; i < 3; ++i) spawner->SpawnZombie();
    for (Zombie_Manager_Script* zombie : Zombies()) {
        const engine::Vector3 forward = zombie->transform().forward();
        // The direction is the same for all points, straight from z 30 to the origin. Taken from
        // the zombie's own point at x 2, z 20, it would have a z of about -0.995, which this
        // tolerance rejects.
        EXPECT_NEAR(forward.z, -1.0f, 1e-4f);
    }
}

TEST_F(MissionSpawnerTest, WavesDoNotRestartSpawningAfterDeathOrTheDynamite) {
    Mission(3);
    spawner->OpenStartGate();
    // The gate is open, so the first tick would come after 5 s. Each wait of 10 s goes past that,
    // once with the player dead and once after HaltSpawning with the death flag cleared, so either
    // condition has to hold the spawner by itself.
    Utility_MasterClass::spawnEnemies = false;
    Utility_MasterClass::playerDied = true;
    Seconds(10.0f);
    EXPECT_FALSE(Utility_MasterClass::spawnEnemies);
    EXPECT_EQ(spawner->totalZombieCounter, 0);
    Utility_MasterClass::playerDied = false;
    spawner->HaltSpawning();
    Seconds(10.0f);
    EXPECT_FALSE(Utility_MasterClass::spawnEnemies);
    EXPECT_EQ(spawner->totalZombieCounter, 0);
}

TEST_F(MissionSpawnerTest, TheIntroOpensTheGateAndTheDrawInEffectComesAfterItHasGone) {
    engine::Handle<engine::GameObject> drawIn;
    engine::Handle<engine::GameObject> intro;
    Mission(3, 25.0f, [this, &drawIn, &intro] {
        drawIn = engine::GameObject::Create("DrawIn");
        spawner->particleDrawInEffect = drawIn;
        intro = engine::GameObject::Create("Intro");
        intro->AddComponent<OnDisableStartTheRound>()->spawner = spawner;
    });
    EXPECT_FALSE(drawIn->activeSelf());
    // Until the intro is gone the start lies far off at 125; opening the gate brings the timer
    // down to 5.
    EXPECT_FLOAT_EQ(spawner->startTimer, 125.0f);
    Seconds(5.1f);
    EXPECT_FALSE(intro);
    EXPECT_FLOAT_EQ(spawner->startTimer, 5.0f);
    // The effect follows the gate with a delay of its own: it is still off just after 5 s and on
    // by 10.2 s.
    EXPECT_FALSE(drawIn->activeSelf());
    Seconds(5.1f);
    EXPECT_TRUE(drawIn->activeSelf());
}

TEST_F(MissionSpawnerTest, TheIntroGoingWithItsSceneTouchesNothing) {
    Mission(3, 0.0f, [this] { engine::GameObject::Create("Intro")->AddComponent<OnDisableStartTheRound>()->spawner = spawner; });
    engine::SceneManager::RegisterScene("Empty", [](engine::Scene&) {});
    ASSERT_TRUE(runtime->LoadSceneNow("Empty"));
    // Six seconds go past the moment at which the intro would have ended and reached for its
    // spawner. The spawner went with the scene, which the empty handle shows.
    Seconds(6.0f);
    EXPECT_FALSE(spawner);
}

class HardCoreSpawnerTest : public SpawnerScene {
protected:
    void HardCore(int points) {
        Fight(SceneNames::kHardCore, [this, points] {
            engine::GameObject* body = engine::GameObject::Create("Spawner");
            body->transform().position({0.0f, 0.0f, 30.0f});
            spawner = body->AddComponent<ZombieSpawner_HC>();
            Templates(*spawner);
        });
        // Hard core takes plain positions instead of point objects, and they are handed over once
        // the scene has loaded.
        for (int i = 0; i < points; ++i) ZombieSpawner_HC::AddSpawnLocationToList({static_cast<float>(i), 2.5f, 20.0f});
    }
    engine::Handle<ZombieSpawner_HC> spawner;
};

TEST_F(HardCoreSpawnerTest, AtTierThreeTheFirstZombieComesAfterTwoSeconds) {
    Player_Data::Tier(3);
    HardCore(3);
    Seconds(1.9f);
    EXPECT_TRUE(Zombies().empty());
    Seconds(0.2f);
    EXPECT_EQ(static_cast<int>(Zombies().size()), 1);
    EXPECT_FLOAT_EQ(Zombies()[0]->GetComponent<Walking_13>()->movementForce, 2.0f + 12.0f);
}

TEST_F(HardCoreSpawnerTest, AtTierThreeTheLevelChangesEveryTwentyOneSpawns) {
    Player_Data::Tier(3);
    HardCore(3);
    // Moves the spawner's own timer out of reach, so the frames run below add no spawns and the
    // count of 21 stays exact.
    spawner->nextZombie = 1e9f;
    std::vector<int> levels;
    std::vector<float> intervals;
    for (int spawn = 1; spawn <= 21 * 6; ++spawn) {
        // The field was emptied in the round before, so this recount keeps neither the alive cap
        // nor a living special in the way.
        spawner->CountLiveZombies();
        spawner->SpawnZombie();
        RemoveAllZombies();
        Frames(1);
        if (spawn % 21 == 0) {
            levels.push_back(spawner->zombieLEVEL);
            intervals.push_back(spawner->timeBetweenZombies);
        }
    }
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4, 3, 4}));
    // The interval starts at 5 and loses half a second per level-up, also when the level falls
    // from 4 to 3.
    EXPECT_EQ(intervals, (std::vector<float>{4.5f, 4.0f, 3.5f, 3.0f, 2.5f, 2.0f}));
}

TEST_F(HardCoreSpawnerTest, TopLevelGroupComesInSlotOrderZeroOneOneZero) {
    HardCore(40);
    // Level 5 brings its group after 4 spawns. In hard core that is 0, 1, 1, 0, hence two of each;
    // the mission order 0, 1, 2, 2 would give one of each. Slot 0 starts at point 10 and slot 1 at
    // point 20, so the list needs more than 20 points.
    spawner->zombieLEVEL = 5;
    for (int i = 0; i < 4; ++i) spawner->SpawnZombie();
    EXPECT_EQ(ZombiesOf(ZombieType::Baller), 2);
    EXPECT_EQ(ZombiesOf(ZombieType::Speeder), 2);
    for (Zombie_Manager_Script* zombie : Zombies()) {
        if (zombie->zt == ZombieType::Baller) {
            EXPECT_GE(zombie->transform().position().x, 10.0f);
        }
        if (zombie->zt == ZombieType::Speeder) {
            EXPECT_GE(zombie->transform().position().x, 20.0f);
        }
        if (zombie->zt != ZombieType::Walker) {
            continue;
        }
        EXPECT_TRUE(zombie->vest->activeSelf());
        EXPECT_TRUE(zombie->helmet->activeSelf());
    }
}

TEST_F(HardCoreSpawnerTest, TheClockTurnsAMinuteAtSixtySeconds) {
    HardCore(3);
    Utility_MasterClass::spawnEnemies = false;
    // 239 frames of 0.25 s make 59.75 s, still shown as 59. Two more make 60.25 s, and the minute
    // turns. The seconds have no leading zero, hence "1 : 0".
    Frames(239, 0.25);
    EXPECT_EQ(tip->text(), "Survived 0 : 59");
    EXPECT_EQ(ZombieSpawner_HC::survivalTime, "0 : 59");
    Frames(2, 0.25);
    EXPECT_EQ(tip->text(), "Survived 1 : 0");
    EXPECT_EQ(ZombieSpawner_HC::survivalTime, "1 : 0");
    // The end of the fight stops the clock.
    Utility_MasterClass::gameOver = true;
    Frames(40, 0.25);
    EXPECT_EQ(ZombieSpawner_HC::survivalTime, "1 : 0");
}

class LazySpawnerTest : public SpawnerScene {
protected:
    void Lazy(int points) {
        Fight(SceneNames::kLazyMode, [this, points] {
            spawner = engine::GameObject::Create("Spawner")->AddComponent<Spawner_LazyMode>();
            Templates(*spawner);
            Spawner_LazyMode::zombieLocationsList = Points(points);
        });
    }
    engine::Handle<Spawner_LazyMode> spawner;
};

TEST_F(LazySpawnerTest, TheFirstZombieComesTenSecondsAfterTheStart) {
    Lazy(3);
    Seconds(9.9f);
    EXPECT_TRUE(Zombies().empty());
    Seconds(0.2f);
    EXPECT_EQ(static_cast<int>(Zombies().size()), 1);
    EXPECT_EQ(tip->text(), "Level 0");
}

TEST_F(LazySpawnerTest, FifteenKillsBringTwoLevelsOnConsecutiveTicks) {
    Lazy(3);
    Player_Data::_inLevelKills = 15;
    // Sets the tick as already due, so the call doesn't depend on the ten seconds of waiting.
    spawner->nextZombie = 0.0f;
    spawner->SpawnZombie();
    EXPECT_EQ(spawner->waveCounter, 1);
    EXPECT_FLOAT_EQ(spawner->nextLevelZombies, 15.0f);
    spawner->nextZombie = 0.0f;
    spawner->SpawnZombie();
    EXPECT_EQ(spawner->waveCounter, 2);
    // One call passes one threshold. 15 kills pass 10, and the next threshold is 15; the second
    // call finds 15 reached as well and moves it to 22, which is 22.5 without its fraction.
    EXPECT_FLOAT_EQ(spawner->nextLevelZombies, 22.0f);
    EXPECT_FLOAT_EQ(spawner->zombieSpeed, 3.0f);
    EXPECT_EQ(spawner->zombiesInWaveCounterMax, 12);
    // The line is one behind the counter, and the second zombie has the speed of one level, not
    // two: a call writes the text and places its zombie before it raises the level.
    EXPECT_EQ(tip->text(), "Level 1");
    // The second zombie walks 1.5 faster than the first; neither wears gear.
    std::vector<Zombie_Manager_Script*> zombies = Zombies();
    ASSERT_EQ(zombies.size(), 2u);
    EXPECT_FLOAT_EQ(zombies[1]->GetComponent<Walking_13>()->movementForce, 2.0f + 1.5f);
    EXPECT_FALSE(zombies[0]->vest->activeSelf());
}

class DropGridTest : public SpawnerScene {
protected:
    void Grid(const char* sceneName) {
        Fight(sceneName, [this] {
            engine::GameObject* object = engine::GameObject::Create("Grid");
            object->transform().position({0.0f, 1.0f, 0.0f});
            for (float z : {0.0f, 19.9f, 20.0f, 40.0f}) {
                engine::GameObject* point = engine::GameObject::Create("Point");
                point->transform().SetParent(&object->transform(), false);
                point->transform().localPosition({0.0f, 0.0f, z});
                children.emplace_back(point);
            }
            // The grid component goes on last, when its four points are already its children.
            object->AddComponent<DropGrid>();
            grid = object;
        });
    }
    engine::Handle<engine::GameObject> grid;
    std::vector<engine::Handle<engine::GameObject>> children;
};

TEST_F(DropGridTest, AMissionAtTierTwoKeepsPointsBelowTwenty) {
    Player_Data::Tier(2);
    ZombieSpawner_SP::zombieLocationsList = Points(2);  // a past fight's points
    Grid(SceneNames::kSinglePlayer);
    ASSERT_EQ(ZombieSpawner_SP::zombieLocationsList.size(), 2u);
    // The old list also held two points, so the size alone can't tell whether it was replaced.
    // Comparing the object itself does.
    EXPECT_EQ(ZombieSpawner_SP::zombieLocationsList[1].get(), children[1].get());
    EXPECT_TRUE(children[1]->activeSelf());
    EXPECT_FALSE(children[2]->activeSelf());
    EXPECT_FALSE(children[3]->activeSelf());
}

TEST_F(DropGridTest, LazyModeTakesEveryPointIntoItsOwnList) {
    Spawner_LazyMode::zombieLocationsList = Points(2);
    Grid(SceneNames::kLazyMode);
    EXPECT_EQ(Spawner_LazyMode::zombieLocationsList.size(), 4u);
    EXPECT_TRUE(ZombieSpawner_SP::zombieLocationsList.empty());
}

TEST_F(DropGridTest, TheGridSinksToTheFieldAndStops) {
    Grid(SceneNames::kLazyMode);
    Frames(30);
    const float height = grid->transform().position().y;
    EXPECT_LE(height, 0.0f);
    // The grid starts at height 1 and sinks in fixed steps, so it may end below 0, but by less
    // than one step; the small margin is for rounding.
    EXPECT_GT(height, -DropGrid::kSinkStep - 1e-4f);
}

TEST_F(SpawnerScene, TheEffectRingOfThreeIsUsedInTheOrderOneTwoZeroOne) {
    std::vector<engine::Handle<engine::GameObject>> effects;
    Fight(SceneNames::kLazyMode, [&effects] {
        auto* ring = engine::GameObject::Create("Ring")->AddComponent<DeliverSpawnEffectToLocation>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* effect = engine::GameObject::Create("Effect");
            effect->SetActive(false);
            ring->particleEffects.emplace_back(effect);
            effects.emplace_back(effect);
        }
    });
    std::vector<int> used;
    for (int i = 0; i < 4; ++i) {
        DeliverSpawnEffectToLocation::PlayAt({static_cast<float>(i), 0.0f, 5.0f});
        // The counter moves on before the effect is played, so a ring that starts at 0 uses effect
        // 1 first and wraps from 2 to 0.
        used.push_back(DeliverSpawnEffectToLocation::Instance->counter);
    }
    EXPECT_EQ(used, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_TRUE(effects[1]->activeSelf());
    // The fourth call takes effect 1 again and moves it from x 0 to x 3, so an effect still in use
    // is reused when the ring comes round.
    EXPECT_FLOAT_EQ(effects[1]->transform().position().x, 3.0f);
    EXPECT_FLOAT_EQ(effects[0]->transform().position().x, 2.0f);
}

}  // namespace
