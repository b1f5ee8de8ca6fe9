/*
 * Drives real ragdoll zombies, built into a scene by a builder lambda, through damage, death,
 * payouts, spawning and removal, and compares their fields and the shared counters with fixed
 * numbers. Tables feed the health, long-shot and supply rules; the death tests step frames by hand
 * to see what happens at once and what comes later. Kill count, shards, streak and the count of
 * specials are static state, so the tests set what they depend on before acting, or measure a
 * difference. Handles are kept for objects that may die, since they test false once the object is
 * gone.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ZombieScene.h"
#include "data/SceneNames.h"
#include "data/Utility_MasterClass.h"
#include "platform/core/Random.h"
#include "support/CaseName.h"
#include "world/MoveBlobber.h"
#include "world/Walking_10_LazyMode.h"
#include "world/Walking_13.h"
#include "world/ZombieSpawner_SP.h"

namespace {

// The blows are struck in order within one frame. The health is the field's value afterwards,
// which is not zero after a kill, and kills also gives the expected shards at five apiece.
struct HealthCase {
    const char* name;
    std::vector<int> blows;
    int health;
    bool down;
    int kills;
};

class HealthRule : public ZombieScene, public ::testing::WithParamInterface<HealthCase> {};

// A blow that would leave nothing marks the zombie down without being subtracted. With 60 and 60
// the first leaves 40, the second kills, and the field still reads 40.
TEST_P(HealthRule, BlowsLowerTheHealthUntilOneLeavesNone) {
    const HealthCase& c = GetParam();
    OneZombie(SceneNames::kHardCore);
    // Payouts are taken as a difference, so the balance before the fight does not matter.
    const int shards = Player_Data::Shards();
    for (int blow : c.blows) zombie->ReduceHealth(blow);
    EXPECT_EQ(zombie->zombieHealth, c.health);
    EXPECT_EQ(zombie->alreadyDown, c.down);
    EXPECT_EQ(Player_Data::KillCount(), c.kills);
    EXPECT_EQ(Player_Data::Shards() - shards, 5 * c.kills);
    EXPECT_EQ(ScoringManager::timesToDisplayAnimation, 0);
}

// The last row strikes a zombie that is already down: both blows of 100 count as kills, making 2
// kills and 10 shards, while the health stays at 100.
INSTANTIATE_TEST_SUITE_P(Table, HealthRule,
                         ::testing::Values(HealthCase{"SixtyLeavesForty", {60}, 40, false, 0},
                                           HealthCase{"SixtyTwiceKillsAndKeepsForty", {60, 60}, 40, true, 1},
                                           HealthCase{"HundredKills", {100}, 100, true, 1},
                                           HealthCase{"NinetyNineLeavesOne", {99}, 1, false, 0},
                                           HealthCase{"ABlowOnTheFallenPaysAgain", {100, 100}, 100, true, 2}),
                         CaseName());

// The shards are what the shot pays the player, and portal is the damage the core should have
// taken by then.
struct LongShotCase {
    const char* name;
    float distance;
    const char* scene;
    const char* text;
    int shards;
    int portal;
};

class LongShot : public ZombieScene, public ::testing::WithParamInterface<LongShotCase> {};

// The distance loses its fraction before it is used: 50.9 becomes 50, which pays 50 shards and
// shows double, 100. At exactly 50 nothing is shown or paid.
TEST_P(LongShot, PaysTheDistanceBeyondFiftyUnits) {
    const LongShotCase& c = GetParam();
    Fight(c.scene, [&c, this] {
        // The portal is built in every case because its damage is read in every case, including
        // those that expect 0.
        engine::GameObject::Create("Portal")->AddComponent<PortalStats>();
        zombie = Zombie({0.0f, 0.0f, c.distance});
    });
    const int shards = Player_Data::Shards();
    zombie->ZombiHeadShot();  // at streak 0 the kill itself pays nothing
    EXPECT_EQ(longShotText->text(), c.text);
    EXPECT_EQ(Player_Data::Shards() - shards, c.shards);
    EXPECT_EQ(PortalStats::Instance->damageTaken, c.portal);
    // Eleven frames of 0.1 make 1.1 seconds, by which time the line must have been emptied.
    Frames(11, 0.1);
    EXPECT_EQ(longShotText->text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, LongShot,
    ::testing::Values(LongShotCase{"FiftyIsNoLongShot", 50.0f, SceneNames::kHardCore, "", 0, 0},
                      LongShotCase{"FiftyPointNineShowsTwiceFifty", 50.9f, SceneNames::kHardCore, "Longshot: 100", 50, 0},
                      LongShotCase{"InAMissionTheCoreTakesIt", 50.9f, SceneNames::kSinglePlayer, "Longshot: 100", 50, 50},
                      LongShotCase{"SeventyInTheMenu", 70.2f, SceneNames::kMenu, "Longshot: 140", 70, 0}),
    CaseName());

// A reserve of -1 stands for having no weapon, as distinct from 0, a weapon with no reserve left.
struct SupplyCase {
    const char* name;
    bool critical;
    int reserve;
    bool gameOver;
    std::set<int> dropsOn;  // the draws in [0, 11) that drop a box
};

class SupplyDrop : public ::testing::TestWithParam<SupplyCase> {};

// The rule is a static function of its four arguments, so no scene is needed and the whole range
// of draws can be tried instead of relying on chance.
TEST_P(SupplyDrop, DropsOnTheDrawsOfItsCase) {
    const SupplyCase& c = GetParam();
    for (int draw = 0; draw < 11; ++draw)
        EXPECT_EQ(Zombie_Manager_Script::DropsSupply(draw, c.critical, c.reserve, c.gameOver), c.dropsOn.count(draw) > 0)
            << "draw " << draw;
}

const std::set<int> kEveryDraw = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// By draw, a box falls on 3, 6 and 9 but not on 0. A reserve of exactly 1 overrides the draw,
// unless the core is critical or the game is over.
INSTANTIATE_TEST_SUITE_P(Table, SupplyDrop,
                         ::testing::Values(SupplyCase{"CriticalCoreNever", true, 1, false, {}},
                                           SupplyCase{"LastReserveRoundAlways", false, 1, false, kEveryDraw},
                                           SupplyCase{"LastRoundAfterTheEndByDraw", false, 1, true, {3, 6, 9}},
                                           SupplyCase{"NoReserveByDraw", false, 0, false, {3, 6, 9}},
                                           SupplyCase{"TwoRoundsByDraw", false, 2, false, {3, 6, 9}},
                                           SupplyCase{"NoWeaponByDraw", false, -1, false, {3, 6, 9}}),
                         CaseName());

class DeathSequence : public ZombieScene {};

TEST_F(DeathSequence, AHeadShotLetsTheRagdollGoAndRemovesItSixSecondsLaterOnce) {
    OneZombie(SceneNames::kHardCore);
    ScoringManager::consecutiveHeadshots = 1;
    engine::Handle<Walking_13> walker = zombie->GetComponent<Walking_13>();
    engine::Handle<engine::GameObject> root = &zombie->gameObject();
    zombie->ZombiHeadShot();
    EXPECT_TRUE(walker->dead);
    EXPECT_FALSE(walker->enabled());
    EXPECT_FALSE(zombie->zombieHead->enabled());
    EXPECT_EQ(zombie->zombieHips->constraints(), engine::RigidbodyConstraints::None);
    EXPECT_EQ(walker->pathFinder->GetComponent<engine::Rigidbody>()->drag(), 0.0f);
    Frames(30, 0.1);
    zombie->ZombiHeadShot();  // still lying there: pays a second time, is removed once
    EXPECT_EQ(Player_Data::KillCount(), 2);
    EXPECT_EQ(Player_Data::TotalHeadShots(), 2);
    Frames(29, 0.1);
    EXPECT_TRUE(root);
    Frames(2, 0.1);
    EXPECT_FALSE(root);
}

TEST_F(DeathSequence, AnAttractPointWalkerFallsInAnyScene) {
    engine::Handle<engine::GameObject> attractPoint;
    Fight(SceneNames::kLazyMode, [&] {
        zombie = Zombie({0.0f, 0.0f, 3.0f});
        // The stock walker is swapped for the attract-point one inside the builder. The frame run
        // after the fight lets the destruction take effect, so the assertion can confirm that one
        // walker type is left before the blow.
        zombie->GetComponent<Walking_13>()->enabled(false);
        engine::Object::Destroy(zombie->GetComponent<Walking_13>());
        auto* walker = zombie->gameObject().AddComponent<Walking_10_LazyMode>();
        attractPoint = engine::GameObject::Create("HipAttractPoint");
        walker->hipAttractPoint = attractPoint;
    });
    Frames(1);
    ASSERT_EQ(zombie->GetComponent<Walking_13>(), nullptr);
    zombie->ReduceHealth(500);
    auto* walker = zombie->GetComponent<Walking_10_LazyMode>();
    EXPECT_TRUE(zombie->alreadyDown);
    EXPECT_TRUE(walker->hipAttractorDestroyed);
    EXPECT_FALSE(walker->enabled());
    EXPECT_FALSE(zombie->zombieHead->enabled());
    // The walker's flag is set during the blow itself, but the attract point is checked a frame
    // later, once its destruction has gone through.
    Frames(1);
    EXPECT_FALSE(attractPoint);
}

// Removal must not depend on finding a walker to switch off: 61 frames of 0.1 pass the six-second
// mark and the root has to be gone.
TEST_F(DeathSequence, AZombieWithoutAKnownWalkerIsStillRemoved) {
    OneZombie(SceneNames::kHardCore);
    engine::Object::Destroy(zombie->GetComponent<Walking_13>());
    Frames(1);
    engine::Handle<engine::GameObject> root = &zombie->gameObject();
    zombie->ZombiHeadShot();
    EXPECT_TRUE(zombie->alreadyDown);
    Frames(61, 0.1);
    EXPECT_FALSE(root);
}

TEST_F(DeathSequence, DyingDryCountsNothingAndFindsABlobberOnAChild) {
    OneZombie(SceneNames::kMenu);
    engine::Object::Destroy(zombie->GetComponent<Walking_13>());
    // The blobber sits on the first child, not on the root, so a lookup confined to the root's own
    // components would miss it and leave it enabled.
    auto* blobber = zombie->transform().GetChild(0)->gameObject().AddComponent<MoveBlobber>();
    Frames(1);
    zombie->DieDry();
    EXPECT_FALSE(blobber->enabled());
    EXPECT_TRUE(zombie->alreadyDown);
    EXPECT_EQ(ScoringManager::timesToDisplayAnimation, 0);
    EXPECT_EQ(Player_Data::KillCount(), 0);
}

// The 10 is written after the zombie is built but still inside the builder, and the result is 14,
// so the tier of 4 is added after that write, on top of the zombie's own strength.
TEST_F(DeathSequence, TheAttackGrowsWithTheTier) {
    Player_Data::Tier(4);
    Fight(SceneNames::kHardCore, [this] {
        zombie = Zombie({0.0f, 0.0f, 3.0f});
        zombie->damageInfliction = 10;
    });
    EXPECT_EQ(zombie->damageInfliction, 14);
}

// The fixed seed makes a failure repeatable. The set drops duplicates, so its size matches the 300
// zombies only if no two ids are equal.
TEST_F(DeathSequence, LiveZombiesNeverShareAnId) {
    engine::Random::InitState(7);
    std::vector<engine::Handle<Zombie_Manager_Script>> zombies;
    Fight(SceneNames::kHardCore, [&zombies] {
        for (int i = 0; i < 300; ++i) zombies.push_back(Zombie({float(i), 0.0f, 10.0f}));
    });
    std::set<int> ids;
    for (const auto& z : zombies) {
        EXPECT_GE(z->zID, 0);
        EXPECT_LT(z->zID, Zombie_Manager_Script::kIdCount);
        ids.insert(z->zID);
    }
    EXPECT_EQ(ids.size(), zombies.size());
}

// The Baller and the Speeder count, the Walker does not, giving 2. Destroying the Baller and the
// Walker lowers it by one, and loading another scene with the Speeder still alive must bring it to
// 0.
TEST_F(DeathSequence, SpecialsCountWhileTheyLive) {
    engine::Handle<Zombie_Manager_Script> baller;
    Fight(SceneNames::kHardCore, [&] {
        baller = Zombie({0.0f, 0.0f, 5.0f}, ZombieType::Baller);
        zombie = Zombie({2.0f, 0.0f, 5.0f}, ZombieType::Walker);
        Zombie({4.0f, 0.0f, 5.0f}, ZombieType::Speeder);
    });
    EXPECT_EQ(ZombieSpawner_SP::numberOfSPecials, 2);
    engine::Object::Destroy(&baller->gameObject());
    engine::Object::Destroy(&zombie->gameObject());
    Frames(1);
    EXPECT_EQ(ZombieSpawner_SP::numberOfSPecials, 1);
    Fight(SceneNames::kLazyMode, [] {});
    EXPECT_EQ(ZombieSpawner_SP::numberOfSPecials, 0);
}

// Loading directly, not through the usual fight setup, leaves out the reward pop-up. Five zombies
// then miss it, yet exactly one warning may be recorded.
TEST_F(DeathSequence, AFightWithoutItsPopUpWarnsOnceForAllItsZombies) {
    Load(SceneNames::kHardCore, [] {
        for (int i = 0; i < 5; ++i) Zombie({float(i), 0.0f, 10.0f});
    });
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
