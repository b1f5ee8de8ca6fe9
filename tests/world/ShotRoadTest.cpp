/*
 * Fires real pooled bullets at a real zombie and checks the whole chain from the flight to the
 * kill, the payment and the player's record. Range() builds the pool, the floor and a zombie that
 * stands still, and must run before a bullet is fired; Shoot() then takes a bullet, sets its
 * height and steps the frames until it has passed. The height chooses the target: hips, head or
 * helmet. HelmetRoad adds a worn helmet and varies the penetration.
 */
#include <gtest/gtest.h>

#include "ZombieScene.h"
#include "combat/BulletScene.h"
#include "combat/ExplodeTheZomberBomb.h"
#include "combat/GameObjectPool_Instantiator.h"
#include "data/SceneNames.h"
#include "support/CaseName.h"
#include "world/GearHealth.h"
#include "world/Walking_13.h"

namespace {

constexpr float kSpeed = 100.0f;
constexpr int kDamage = 25;
// Where the zombie's feet stand, and the middle of its helmet.
constexpr float kFeet = 0.0f;
constexpr float kHelmetHeight = ZombiePrefab::kHeadHeight + 0.1f;

// The road of one shot through the real zombie manager and the reward pop-up: pool, bullet,
// ray, hit rule, kill, reward and the record.
class ShotRoadTest : public ZombieScene {
protected:
    // The hook runs while the scene is being built, so its objects are in place before the first
    // frame and the shot.
    void Range(engine::Vector3 hips, const std::function<void()>& more = [] {}) {
        Fight(SceneNames::kHardCore, [this, hips, more] {
            range.BuildPool(3);
            // Under the zombie's feet.
            engine::GameObject* floor = BulletScene::Target("Floor", 0.0f);
            floor->transform().position({0.0f, kFeet - 0.5f, 0.0f});
            floor->GetComponent<engine::BoxCollider>()->size({10.0f, 1.0f, 200.0f});
            zombie = Zombie(hips);
            // It stands still while a long shot flies.
            auto* walker = zombie->GetComponent<Walking_13>();
            walker->enabled(false);
            walker->hipMnplComponRigidBody->isKinematic(true);
            more();
        });
        Frames(1, 0.02);
    }
    // A shot along +z at that height, flown until it has long arrived.
    void Shoot(float height, int penetration = 0, int steps = 60) {
        engine::GameObject* bullet = BulletScene::Fire(kSpeed, kDamage, penetration);
        // A failed ASSERT leaves this helper but not the test that called it, so the caller's
        // checks still run.
        ASSERT_NE(bullet, nullptr);
        bullet->transform().position({0.0f, height, 0.0f});
        Frames(steps, 0.02);
    }

    BulletScene range;
};

TEST_F(ShotRoadTest, AHeadShotRaisesTheStreakKillsAndPaysScoreTimesStreakIntoTheRecord) {
    Range({0.0f, ZombiePrefab::kHipsHeight, 10.0f});
    ScoringManager::consecutiveHeadshots = 1;
    Player_Data::syncedPlayer = true;
    const int shards = Player_Data::Shards();
    Shoot(ZombiePrefab::kHeadHeight);
    // The hit raises the streak from 1 to 2 before the kill is paid, so the payment uses the new
    // value and is twice the head score.
    EXPECT_EQ(ScoringManager::consecutiveHeadshots, 2);
    EXPECT_TRUE(zombie->alreadyDown);
    EXPECT_EQ(Player_Data::Shards() - shards, ScoringManager::zombieHeadshotScore * 2);
    EXPECT_EQ(Player_Data::KillCount(), 1);
    EXPECT_EQ(Player_Data::_inLevelHeadshots, 1);
    EXPECT_FALSE(Player_Data::syncedPlayer);
}

TEST_F(ShotRoadTest, ABodyShotTakesHealth) {
    Range({0.0f, ZombiePrefab::kHipsHeight, 10.0f});
    Shoot(ZombiePrefab::kHipsHeight);
    EXPECT_EQ(zombie->zombieHealth, 100 - kDamage);
    EXPECT_FALSE(zombie->alreadyDown);
    EXPECT_EQ(Player_Data::KillCount(), 0);
}

TEST_F(ShotRoadTest, AHeadShotFromBeyondFiftyUnitsPaysItsDistanceToo) {
    Range({0.0f, ZombiePrefab::kHipsHeight, 60.0f});
    const int shards = Player_Data::Shards();
    // Ninety steps reach 180 units. The streak goes from 0 to 1, so the head score and the 60
    // units of distance each count once.
    Shoot(ZombiePrefab::kHeadHeight, 0, 90);
    ASSERT_TRUE(zombie->alreadyDown);
    EXPECT_EQ(Player_Data::Shards() - shards, ScoringManager::zombieHeadshotScore + 60);
}

TEST_F(ShotRoadTest, ABulletComingRoundAgainHitsTheZombieItsLastFlightHit) {
    Range({0.0f, ZombiePrefab::kHipsHeight, 10.0f});
    // Without push, so the zombie stands where every shot finds it.
    const int shots = GameObjectPool_Instantiator::kPlayerBullets + 1;
    for (int shot = 0; shot < shots; ++shot) {
        // One damage a shot turns the health into a count of hits, and 12 steps carry the bullet
        // 24 units, well past the zombie at 10.
        engine::GameObject* bullet = BulletScene::Fire(kSpeed, 1, 0, 1000.0f, 0.0f);
        ASSERT_NE(bullet, nullptr);
        bullet->transform().position({0.0f, ZombiePrefab::kHipsHeight, 0.0f});
        Frames(12, 0.02);
    }
    EXPECT_EQ(zombie->zombieHealth, 100 - shots);
}

TEST_F(ShotRoadTest, OneShotSetsOffTheBombInFrontOnceAndKillsTheZombieBehind) {
    engine::Handle<ExplodeTheZomberBomb> bomb;
    Range({0.0f, ZombiePrefab::kHipsHeight, 10.0f}, [&bomb] {
        engine::GameObject* box = BulletScene::Target("ZBomb", 5.0f);
        // The box hangs on the line of fire, halfway to the head at 10, so the shot meets it
        // first.
        box->transform().position({0.0f, ZombiePrefab::kHeadHeight, 5.0f});
        bomb = box->AddComponent<ExplodeTheZomberBomb>();
    });
    Shoot(ZombiePrefab::kHeadHeight);
    EXPECT_EQ(bomb->blasts, 1);
    EXPECT_TRUE(zombie->alreadyDown);
}

struct HelmetCase {
    std::string name;
    int penetration;
    bool helmetFalls;
    bool killed;
};

// GoogleTest picks this up to print a failing case by its name; without it the report would show
// the raw bytes of the struct.
void PrintTo(const HelmetCase& c, std::ostream* os) { *os << c.name; }

class HelmetRoad : public ShotRoadTest, public ::testing::WithParamInterface<HelmetCase> {};

TEST_P(HelmetRoad, AHelmetWearsOrBreaksByPenetration) {
    const HelmetCase& c = GetParam();
    // Close, so the shot lands at once.
    Range({0.0f, ZombiePrefab::kHipsHeight, 3.0f});
    // The helmet's 25 equals the damage of one shot, so a single hit is enough to wear it down
    // completely.
    zombie->AddHelmet(25);
    engine::Handle<engine::GameObject> helmet = zombie->helmet;
    ASSERT_TRUE(helmet);
    // The parent is noted before the shot, because a helmet that falls is recognised by no longer
    // hanging there.
    engine::Transform* worn = helmet->transform().parent();
    Shoot(kHelmetHeight, c.penetration);
    EXPECT_EQ(zombie->alreadyDown, c.killed);
    EXPECT_EQ(helmet->transform().parent() != worn, c.helmetFalls);
}

// Penetration 1 uses the helmet up but leaves it on, 2 knocks it off and spares the zombie, and 3
// goes through to kill while the helmet stays on.
INSTANTIATE_TEST_SUITE_P(ShotRoadTest, HelmetRoad,
                         ::testing::Values(HelmetCase{"PenetrationOneWearsItToZeroAndItStays", 1, false, false},
                                           HelmetCase{"PenetrationTwoBreaksIt", 2, true, false},
                                           HelmetCase{"PenetrationThreeKillsThroughIt", 3, false, true}),
                         CaseName());

}  // namespace
