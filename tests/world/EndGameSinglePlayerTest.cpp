/*
 * Plays a mission's base against walkers, bombers and the player, and checks what each costs the
 * base's hit points, the player's health and the repair debt. A test builds the scene through
 * Base, calls the base's trigger handlers by hand to say who is inside or outside, then lets game
 * time pass with Seconds and reads the results. Those results sit largely in static members of
 * EndGameSinglePlayer, Utility_MasterClass and Player_Data, so Base must run before a test changes
 * or reads them. The parameterised suites hold the worked numbers for start strength, drain,
 * bomber blows and repair.
 */
#include <gtest/gtest.h>

#include "ZombieScene.h"
#include "combat/ExplodeTheZomberBomb.h"
#include "data/SceneNames.h"
#include "data/Utility_MasterClass.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "support/CaseName.h"
#include "world/EndGameSinglePlayer.h"

namespace {

// A mission's base at a tier, the avatar outside any zombie's reach and zombies placed by the test.
class BaseFight : public ZombieScene {
protected:
    void SetUp() override {
        ZombieScene::SetUp();
        // The base's hit points are static and outlive a test, so they are reset here or one case
        // would start from the losses of the one before.
        EndGameSinglePlayer::ResetStaticState();
    }
    // The tier is set before the scene is built, so that it is in place whenever the new base
    // works out its strength from it: tier 5 gives the 500 points that most tests count down from.
    void Base(int tier, int walkers = 0, int bombers = 0) {
        Player_Data::Tier(tier);
        Fight(SceneNames::kSinglePlayer, [this, walkers, bombers] {
            base = engine::GameObject::Create("Base")->AddComponent<EndGameSinglePlayer>();
            for (int i = 0; i < walkers; ++i) zombies.emplace_back(Zombie({i * 2.0f, 0.0f, 40.0f}));
            for (int i = 0; i < bombers; ++i) {
                Zombie_Manager_Script* bomber = Zombie({i * 2.0f, 0.0f, 40.0f}, ZombieType::Bomber);
                engine::GameObject* bomb = engine::GameObject::Create("Bomb");
                // The bomb hangs under the bomber because it is looked up among the bomber's
                // children, as the checks on blasts do.
                bomb->transform().SetParent(&bomber->transform(), false);
                bomb->AddComponent<ExplodeTheZomberBomb>();
                zombies.emplace_back(bomber);
            }
        });
        // One frame runs before the test goes on; the drain times are counted from Enters, so this
        // frame is no part of them.
        Frames(1);
    }
    // One of the zombie's colliders steps into the base.
    void Enters(const engine::Handle<Zombie_Manager_Script>& zombie, int collider = 0) {
        std::vector<engine::Collider*> colliders;
        zombie->gameObject().GetComponentsInChildren<engine::Collider>(colliders);
        // The index picks among the colliders of the zombie and its children, and at() throws when
        // there are too few, so a case cannot pass by entering fewer colliders than it names.
        base->OnTriggerEnter(*colliders.at(static_cast<std::size_t>(collider)));
    }
    engine::Collider& PlayerCollider() {
        // The collider is added on the first request and reused later, so leaving and coming back
        // are reported for the same one.
        if (!avatar.avatar->GetComponent<engine::Collider>()) avatar.avatar->gameObject().AddComponent<engine::BoxCollider>();
        return *avatar.avatar->GetComponent<engine::Collider>();
    }
    // Runs frames of 0.02 s until that much game time has passed.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f), 0.02); }

    engine::Handle<EndGameSinglePlayer> base;
    // Base appends in spawn order and does not clear the list, so zombies[0] is the first zombie
    // of the test's single Base call.
    std::vector<engine::Handle<Zombie_Manager_Script>> zombies;
};

struct BaseStartCase {
    const char* name;
    int tier;
    int hitPoints;
};

class BaseStart : public BaseFight, public ::testing::WithParamInterface<BaseStartCase> {};

TEST_P(BaseStart, HoldsTierTimesAHundred) {
    Base(GetParam().tier);
    EXPECT_EQ(EndGameSinglePlayer::baseHitPOints, GetParam().hitPoints);
    EXPECT_EQ(EndGameSinglePlayer::baseHitPOintsMAX, GetParam().hitPoints);
    EXPECT_EQ(Utility_MasterClass::baseHitpointsStart, GetParam().hitPoints);
}

// The strength is tier times 100 except at tier 0, where the product would be a base with nothing
// to lose; it gets 10 instead.
INSTANTIATE_TEST_SUITE_P(Table, BaseStart,
                         ::testing::Values(BaseStartCase{"TierZeroHolds10", 0, 10},
                                           BaseStartCase{"TierOneHolds100", 1, 100},
                                           BaseStartCase{"TierSevenHolds700", 7, 700}),
                         CaseName());

// How much the base has lost a while after some walkers stepped in together.
struct DrainCase {
    const char* name;
    int walkers;
    float seconds;
    int lost;
};

class BaseDrain : public BaseFight, public ::testing::WithParamInterface<DrainCase> {};

TEST_P(BaseDrain, LosesFiveASecondHoweverManyStand) {
    const DrainCase& c = GetParam();
    Base(5, c.walkers);
    for (const auto& zombie : zombies) Enters(zombie);
    Seconds(c.seconds);
    EXPECT_EQ(500 - EndGameSinglePlayer::baseHitPOints, c.lost);
}

// Drains fall about 0.4, 1.4 and 2.4 s after the first walker enters, at 5 points each. So 1.5 s
// holds two drains, a loss of 10, and 3 s holds three, a loss of 15, whether one walker stands
// there or two.
INSTANTIATE_TEST_SUITE_P(Table, BaseDrain,
                         ::testing::Values(DrainCase{"NothingBeforeTheFirstDrain", 1, 0.3f, 0},
                                           DrainCase{"FirstDrainAfterFourTenths", 1, 0.5f, 5},
                                           DrainCase{"OneWalkerForThreeSeconds", 1, 3.0f, 15},
                                           DrainCase{"TwoWalkersDrainLikeOne", 2, 3.0f, 15},
                                           DrainCase{"ThreeWalkersDrainLikeOne", 3, 1.5f, 10}),
                         CaseName());

TEST_F(BaseFight, AFallenZombieStopsDraining) {
    Base(5, 1);
    Enters(zombies[0]);
    Seconds(0.5f);
    // The blow lands after the first drain, leaving 495. The 3 s that follow would hold three more
    // drains if the fallen walker still counted.
    zombies[0]->ReduceHealth(1000);
    Seconds(3.0f);
    EXPECT_EQ(EndGameSinglePlayer::baseHitPOints, 495);
    EXPECT_TRUE(base->zombiesInFrontline.empty());
}

TEST_F(BaseFight, ATierZeroBaseFallsAtTheSecondDrainAndStrikesThePlayerOnce) {
    Base(0, 1);
    // With 10 points the base survives the first drain at 5 and falls at the second, between 1.3
    // and 1.5 s. The last 2 s, with the walker still there, show that the fall strikes the player
    // a single time.
    Enters(zombies[0]);
    Seconds(1.3f);
    EXPECT_EQ(EndGameSinglePlayer::baseHitPOints, 5);
    EXPECT_EQ(Player_Data::_hitPoints, 100);
    Seconds(0.2f);
    EXPECT_EQ(EndGameSinglePlayer::baseHitPOints, 0);
    EXPECT_TRUE(base->baseDestroyed);
    EXPECT_EQ(Player_Data::_hitPoints, 100 - EndGameSinglePlayer::kFallBlow);
    Seconds(2.0f);
    EXPECT_EQ(Player_Data::_hitPoints, 100 - EndGameSinglePlayer::kFallBlow);
}

TEST_F(BaseFight, ABomberBurstsAgainstTheBaseAndNeverDrainsIt) {
    Base(5, 0, 1);
    Enters(zombies[0]);
    EXPECT_EQ(EndGameSinglePlayer::baseHitPOints, 500 - EndGameSinglePlayer::kBomberBlow);
    EXPECT_EQ(zombies[0]->GetComponentInChildren<ExplodeTheZomberBomb>()->blasts, 1);
    EXPECT_TRUE(base->zombiesInFrontline.empty());
}

// A bomber bursts once, but every collider of it that enters before it is down costs the base.
struct BomberCase {
    const char* name;
    int colliders;
    int lost;
};

class BomberAtTheBase : public BaseFight, public ::testing::WithParamInterface<BomberCase> {};

TEST_P(BomberAtTheBase, BurstsOnceAndCostsEightyACollider) {
    Base(5, 0, 1);
    // The colliders enter with no frame between them, so the bomber is not yet down when the later
    // ones arrive: three cost 3 x 80 = 240, though the bomb bursts once.
    for (int i = 0; i < GetParam().colliders; ++i) Enters(zombies[0], i);
    EXPECT_EQ(500 - EndGameSinglePlayer::baseHitPOints, GetParam().lost);
    EXPECT_EQ(zombies[0]->GetComponentInChildren<ExplodeTheZomberBomb>()->blasts, 1);
    Seconds(3.0f);
    EXPECT_EQ(500 - EndGameSinglePlayer::baseHitPOints, GetParam().lost);
}

INSTANTIATE_TEST_SUITE_P(Table, BomberAtTheBase,
                         ::testing::Values(BomberCase{"OneCollider", 1, 80}, BomberCase{"ThreeColliders", 3, 240}),
                         CaseName());

TEST_F(BaseFight, AFallenBomberCostsNothing) {
    Base(5, 0, 1);
    zombies[0]->ReduceHealth(1000);
    Enters(zombies[0]);
    EXPECT_EQ(EndGameSinglePlayer::baseHitPOints, 500);
}

TEST_F(BaseFight, APlayerOutsideTakesGrowingBlowsEveryFiveSeconds) {
    Base(5);
    Player_Data::_hitPoints = 1000;
    // The first blow of 7 comes almost at once, the next of 9 five seconds later. Ten seconds
    // inside cost nothing but do not reset the growth: on leaving again the blow is 11, 27 in all.
    base->OnTriggerExit(PlayerCollider());
    Seconds(0.1f);
    EXPECT_EQ(Player_Data::_hitPoints, 1000 - 7);
    Seconds(5.0f);
    EXPECT_EQ(Player_Data::_hitPoints, 1000 - 7 - 9);
    base->OnTriggerEnter(PlayerCollider());
    Seconds(10.0f);
    EXPECT_EQ(Player_Data::_hitPoints, 1000 - 7 - 9);
    base->OnTriggerExit(PlayerCollider());
    Seconds(0.1f);
    EXPECT_EQ(Player_Data::_hitPoints, 1000 - 7 - 9 - 11);
}

TEST_F(BaseFight, NoBlowsOnceTheFightIsWon) {
    Base(5);
    Utility_MasterClass::gameOver = true;
    base->OnTriggerExit(PlayerCollider());
    // Six seconds outside would otherwise hold two blows, 7 and 9.
    Seconds(6.0f);
    EXPECT_EQ(Player_Data::_hitPoints, 100);
}

TEST_F(BaseFight, TheWarningLeavesOtherMessagesAlone) {
    Base(5);
    Utility_MasterClass::spawnEnemies = true;
    Utility_MasterClass::SetInfoText("Activate the Nuke NOW!!!!!");
    Seconds(0.1f);
    EXPECT_EQ(Utility_MasterClass::lastInfoText, "Activate the Nuke NOW!!!!!");
    base->OnTriggerExit(PlayerCollider());
    Seconds(0.1f);
    EXPECT_EQ(Utility_MasterClass::lastInfoText, EndGameSinglePlayer::kBackToBase);
    base->OnTriggerEnter(PlayerCollider());
    Seconds(0.1f);
    EXPECT_EQ(Utility_MasterClass::lastInfoText, "");
}

// The repair debt a won fight leaves, from the base's end hit points.
struct RepairCase {
    const char* name;
    int end;
    int difference;
};

class BaseRepair : public BaseFight, public ::testing::WithParamInterface<RepairCase> {};

// Tier 2 starts at 200, and the debt is 200 less the end points, with an end below zero taken as
// zero: 100 leaves 100, and -60 leaves 200, not 260. The recorded end value itself stays at -60.
TEST_P(BaseRepair, CountsTheLossFromZeroAtWorst) {
    Base(2);
    EndGameSinglePlayer::baseHitPOints = GetParam().end;
    Seconds(0.1f);
    EXPECT_EQ(Player_Data::BaseRepairDifference(), 0);  // only a won fight is charged
    Utility_MasterClass::gameOver = true;
    Seconds(0.1f);
    EXPECT_EQ(Player_Data::BaseRepairDifference(), GetParam().difference);
    EXPECT_EQ(Utility_MasterClass::baseHitpointsEnd, GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(Table, BaseRepair,
                         ::testing::Values(RepairCase{"Untouched", 200, 0}, RepairCase{"HalfLost", 100, 100},
                                           RepairCase{"BelowZeroCountsAsZero", -60, 200}),
                         CaseName());

}  // namespace
