/*
 * Fires pooled bullets at tagged boxes and checks what each hit does to the target, the bullet,
 * the bullet hole, the sound and the headshot streak. Range comes first in each test: it loads the
 * scene, builds the pool and the targets, and runs one step so the pool is filled. Fire then
 * places a bullet at the muzzle and Step moves it in physics steps. The streak and the pool's
 * bullet array are static, so tests set or read them directly. The parameterised suites run one
 * body over a table of cases.
 */
#include <gtest/gtest.h>

#include <string>

#include "AvatarScene.h"
#include "BulletScene.h"
#include "CombatFixture.h"
#include "combat/ActivateSkill.h"
#include "combat/ExplodeTheZomberBomb.h"
#include "combat/LookAtPlayer.h"
#include "data/SceneNames.h"
#include "support/CaseName.h"

namespace {

// At 0.02 s a step a bullet covers 2 units, so the default target at 10 is reached in about 5
// steps, and the 12 steps of kFlight cover 24.
constexpr float kSpeed = 100.0f;
constexpr int kDamage = 25;
// Frames of one physics step each: enough for a shot to cross the range to its target.
constexpr int kFlight = 12;

class BulletTest : public CombatFixture {
protected:
    // Call this before Fire. The targets callback runs inside the scene builder, so what it
    // creates belongs to the loaded scene, and holeAmount is set there too, ahead of the step in
    // which the pool makes its holes.
    void Range(const std::function<void()>& targets, int holeAmount = 3) {
        Load(SceneNames::kSinglePlayer, [this, targets, holeAmount] {
            scene.BuildPool(holeAmount);
            targets();
        });
        Step(1);  // the pool makes its bullets and holes
    }
    void Step(int steps) { Frames(steps, 0.02); }

    BulletScene scene;
};

// What one shot at one tagged object does.
struct HitCase {
    std::string name;
    std::string tag;
    // A negative value turns hit detection off. From zero up it matters for the helmet rule, where
    // 0 to 3 each give a different result.
    int penetration;
    bool zombie;        // the object is a part of a zombie
    bool zombieDown;    // ... that has already fallen
    bool gear;          // the object carries a GearHealth of 150
    // A head kill makes it 3, a hit that stops the bullet elsewhere makes it 0, and a bullet that
    // passes and is still flying leaves it at 2.
    int streakAfter;    // from a streak of 2
    // Also tells whether a hole was used: a bullet that flies on leaves hole 0 inactive.
    bool flightEnded;
    bool blood;         // the hole bled rather than raised dirt
    bool decalShown;
    // A body hit takes 100 to 75, while a head kill leaves 100 and only sets the down flag.
    // Compared only when the case has a zombie.
    int healthAfter;    // the zombie's, from 100
    bool downAfter;
    // Compared only when the case has gear; the zeros in the other rows are not read.
    int gearAfter;
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class HitRules : public BulletTest, public ::testing::WithParamInterface<HitCase> {};

// Starts from a streak of 2 so that raising, clearing and leaving it alone can be told apart, then
// compares the bullet, the first hole, the zombie and the gear with the row.
TEST_P(HitRules, TheTagOfTheStruckObjectSelectsTheRule) {
    const HitCase& c = GetParam();
    engine::Handle<Zombie_Manager_Script> zombie;
    engine::Handle<GearHealth> gear;
    Range([&] {
        engine::GameObject* part = nullptr;
        if (c.zombie) {
            Zombie_Manager_Script* manager = BulletScene::Zombie(c.tag, BulletScene::kTargetDistance, &part);
            // Set before the shot, because a fallen zombie's parts must let the bullet through
            // without touching streak, health or gear.
            manager->alreadyDown = c.zombieDown;
            zombie = manager;
        } else {
            part = BulletScene::Target(c.tag);
        }
        if (c.gear) gear = part->AddComponent<GearHealth>();
    });
    ScoringManager::consecutiveHeadshots = 2;
    engine::Handle<engine::GameObject> bullet = BulletScene::Fire(kSpeed, kDamage, c.penetration);
    ASSERT_TRUE(bullet);
    Step(kFlight);

    EXPECT_EQ(ScoringManager::consecutiveHeadshots, c.streakAfter);
    // A spent bullet is deactivated rather than destroyed, so the handle can still be read after
    // the flight.
    EXPECT_EQ(!bullet->activeSelf(), c.flightEnded);
    // The ring of holes starts at index 0, so a single shot can only have used this one.
    engine::GameObject& hole = *scene.Hole(0);
    EXPECT_EQ(hole.activeSelf(), c.flightEnded);
    // Blood, dirt and decal mean something only on a hole that was used. The two particle effects
    // exclude each other, hence the negated check for dust.
    if (c.flightEnded) {
        EXPECT_EQ(BulletScene::Bled(hole), c.blood);
        EXPECT_EQ(BulletScene::Dusted(hole), !c.blood);
        EXPECT_EQ(BulletScene::DecalShown(hole), c.decalShown);
    }
    if (zombie) {
        EXPECT_EQ(zombie->zombieHealth, c.healthAfter);
        EXPECT_EQ(zombie->alreadyDown, c.downAfter);
    }
    if (gear) {
        EXPECT_EQ(gear->hitpoints, c.gearAfter);
    }
}

// The helmet rows show the steps of penetration against gear of 150 and damage of 25: 0 costs 12
// and leaves 138, 1 costs the full 25 and leaves 125, 2 breaks it to -1, and 3 leaves it at 0 and
// kills as a head shot does. The decal shows only on surfaces, not on flesh or gear.
INSTANTIATE_TEST_SUITE_P(
    BulletTest, HitRules,
    ::testing::Values(
        //     name                        tag            pen zombie down  gear   streak ended  blood  decal  hp   downAfter gearAfter
        HitCase{"BodyTakesDamage",          "ZombieBody",   0, true,  false, false, 0, true,  true,  false, 75,  false, 0},
        HitCase{"HeadKills",                "ZombieHead",   0, true,  false, false, 3, true,  true,  false, 100, true,  0},
        HitCase{"FallenBodyIsPassed",       "ZombieBody",   0, true,  true,  false, 2, false, false, false, 100, true,  0},
        HitCase{"FallenHeadIsPassed",       "ZombieHead",   5, true,  true,  false, 2, false, false, false, 100, true,  0},
        HitCase{"BodyWithoutManagerPassed", "ZombieBody",   0, false, false, false, 2, false, false, false, 0,   false, 0},
        HitCase{"VestTakesDamage",          "ZVest",        0, false, false, true,  0, true,  false, false, 0,   false, 125},
        HitCase{"HelmetPenetrationZero",    "ZHelmet",      0, true,  false, true,  0, true,  false, false, 100, false, 138},
        HitCase{"HelmetPenetrationOne",     "ZHelmet",      1, true,  false, true,  0, true,  false, false, 100, false, 125},
        HitCase{"HelmetPenetrationTwoBreaks", "ZHelmet",    2, true,  false, true,  0, true,  false, false, 100, false, -1},
        HitCase{"HelmetPenetrationThreeKills", "ZHelmet",   3, true,  false, true,  3, true,  true,  false, 100, true,  0},
        HitCase{"HelmetOnFallenZombieStopsNothing", "ZHelmet", 3, true, true, true, 2, false, false, false, 100, true,  150},
        HitCase{"PropShowsTheHole",         "Prop",         0, false, false, false, 0, true,  false, true,  0,   false, 0},
        HitCase{"FloorShowsTheHole",        "Floor",        0, false, false, false, 0, true,  false, true,  0,   false, 0},
        HitCase{"PortalTileShowsTheHole",   "PortalCoreTile", 0, false, false, false, 0, true, false, true, 0,   false, 0},
        HitCase{"VestWithoutGearStillStops", "ZVest",       0, false, false, false, 0, true,  false, false, 0,   false, 0},
        HitCase{"UntaggedIsPassed",         "Untagged",     0, false, false, false, 2, false, false, false, 0,   false, 0},
        HitCase{"NoDetectionBelowZero",     "Floor",       -1, false, false, false, 2, false, false, false, 0,   false, 0}),
    CaseName());

// The targets stand in line at 10, 20 and 30. The first shot downs the near zombie, the second
// passes it and downs the next, and the third passes both and reaches the floor, so the streak
// runs 1, 2, 0. The step counts grow with the distance: 12, 24 and 36 steps cover 24, 48 and 72
// units.
TEST_F(BulletTest, TwoHeadShotsThenTheFloorRaiseTheStreakThenClearIt) {
    engine::Handle<Zombie_Manager_Script> first, second;
    Range([&] {
        first = BulletScene::Zombie("ZombieHead");
        second = BulletScene::Zombie("ZombieHead", 20.0f);
        BulletScene::Target("Floor", 30.0f);
    });
    BulletScene::Fire(kSpeed, kDamage, 0);
    Step(kFlight);
    EXPECT_EQ(ScoringManager::consecutiveHeadshots, 1);
    BulletScene::Fire(kSpeed, kDamage, 0);
    Step(2 * kFlight);
    EXPECT_EQ(ScoringManager::consecutiveHeadshots, 2);
    BulletScene::Fire(kSpeed, kDamage, 0);
    Step(3 * kFlight);
    EXPECT_EQ(ScoringManager::consecutiveHeadshots, 0);
    EXPECT_TRUE(first->alreadyDown && second->alreadyDown);
}

// A bullet must forget the zombie of its last flight when it is fired again. If it still
// remembered the id, the shot that reuses it would do no damage and the zombie would end one point
// too high.
TEST_F(BulletTest, AReusedBulletStillHitsTheZombieItsLastFlightHit) {
    engine::Handle<Zombie_Manager_Script> zombie;
    Range([&] { zombie = BulletScene::Zombie("ZombieBody"); });
    zombie->zID = 42;
    // 30 more shots bring the first bullet round again.
    for (int shot = 0; shot < GameObjectPool_Instantiator::kPlayerBullets + 1; ++shot) {
        // Damage of 1 keeps the zombie standing through all the shots; with 25 it would be out of
        // health after four, long before the first bullet came round.
        BulletScene::Fire(kSpeed, 1, 0);
        Step(kFlight);
    }
    EXPECT_EQ(zombie->zombieHealth, 100 - (GameObjectPool_Instantiator::kPlayerBullets + 1));
}

TEST_F(BulletTest, ZombiesWithIdZeroAreHitToo) {
    engine::Handle<Zombie_Manager_Script> zombie;
    Range([&] { zombie = BulletScene::Zombie("ZombieBody"); });
    // Zero is an ordinary id here: the zombie must lose its 25 points like one with any other id.
    zombie->zID = 0;
    BulletScene::Fire(kSpeed, kDamage, 0);
    Step(kFlight);
    EXPECT_EQ(zombie->zombieHealth, 75);
}

// Bomb, ammo and skill box stand at 6, 12 and 18 in front of the floor at 30, and the bullet has
// to trigger each without stopping. A blast count of exactly 1 shows that passing through the box
// does not set it off again.
TEST_F(BulletTest, OneShotSetsOffABombOnceAndFliesOnToTheFloorBehind) {
    engine::Handle<ExplodeTheZomberBomb> bomb;
    engine::Handle<LookAtPlayer> ammo;
    engine::Handle<ActivateSkill> skill;
    Range([&] {
        bomb = BulletScene::Target("ZBomb", 6.0f)->AddComponent<ExplodeTheZomberBomb>();
        ammo = BulletScene::Target("Ammo", 12.0f)->AddComponent<LookAtPlayer>();
        skill = BulletScene::Target("SkillBox", 18.0f)->AddComponent<ActivateSkill>();
        BulletScene::Target("Floor", 30.0f);
    });
    engine::Handle<engine::GameObject> bullet = BulletScene::Fire(kSpeed, kDamage, 0);
    Step(3 * kFlight);
    EXPECT_EQ(bomb->blasts, 1);
    EXPECT_TRUE(ammo->givenAmmo);
    EXPECT_TRUE(skill->skillGranted);
    EXPECT_FALSE(bullet->activeSelf());
    EXPECT_TRUE(BulletScene::DecalShown(*scene.Hole(0)));
}

// The box has the ZBomb tag but no ExplodeTheZomberBomb. The bullet must go on to the floor at 20,
// which the 24 steps, covering 48 units, leave ample room for.
TEST_F(BulletTest, ATaggedObjectWithoutItsPartIsPassedWithAWarning) {
    Range([] {
        BulletScene::Target("ZBomb", 6.0f);
        BulletScene::Target("Floor", 20.0f);
    });
    engine::Handle<engine::GameObject> bullet = BulletScene::Fire(kSpeed, kDamage, 0);
    Step(2 * kFlight);
    EXPECT_FALSE(bullet->activeSelf());
    EXPECT_TRUE(scene.Hole(0)->activeSelf());
}

TEST_F(BulletTest, AFloorHoleSitsAtTheHitFacingIntoTheFloor) {
    Range([] {
        engine::GameObject* floor = BulletScene::Target("Floor", 0.0f);
        // A box 1 unit high centred at -0.5 has its top face at y = 0, which is where the hole is
        // expected.
        floor->transform().position({0.0f, -0.5f, 0.0f});
        floor->GetComponent<engine::BoxCollider>()->size({50.0f, 1.0f, 50.0f});
    });
    engine::GameObject* bullet = BulletScene::Fire(kSpeed, kDamage, 0);
    // Replaces the pose Fire gave before any step has run, so the whole flight is straight down
    // from a height of 3.
    bullet->transform().SetPositionAndRotation({0.0f, 3.0f, 0.0f}, engine::Quaternion::LookRotation(engine::Vector3::down()));
    Step(kFlight);
    engine::GameObject& hole = *scene.Hole(0);
    const engine::Vector3 at = hole.transform().position();
    EXPECT_NEAR(at.y, 0.0f, 1e-4f);
    const engine::Vector3 facing = hole.transform().forward();
    EXPECT_NEAR(facing.y, -1.0f, 1e-4f);
    // Looking straight down is parallel to the world's up axis, where a look rotation has no
    // unique roll and a careless one yields NaN.
    EXPECT_TRUE(std::isfinite(facing.x) && std::isfinite(facing.z));
    EXPECT_TRUE(BulletScene::DecalShown(hole));
    EXPECT_TRUE(BulletScene::Dusted(hole));
}

// holeCounter read after a shot is the index of the hole just used. With 3 holes the fourth shot
// wraps round and takes hole 0 again.
TEST_F(BulletTest, HolesAreUsedInTurnRoundTheRing) {
    Range([] { BulletScene::Target("Floor"); }, 3);
    std::vector<int> used;
    for (int shot = 0; shot < 4; ++shot) {
        BulletScene::Fire(kSpeed, kDamage, 0);
        Step(kFlight);
        used.push_back(scene.pool->holeCounter);
    }
    EXPECT_EQ(used, (std::vector<int>{0, 1, 2, 0}));
}

// With no targets and detection off, only the bullet's height can end the flight. Pitched 30
// degrees down it sinks 2 × sin 30 = 1 unit a step, the muzzle's whole height, so it is down
// almost at once.
TEST_F(BulletTest, AMissFallsToTheGroundAndClearsTheStreak) {
    Range([] {});
    ScoringManager::consecutiveHeadshots = 4;
    engine::GameObject* bullet = BulletScene::Fire(kSpeed, kDamage, -1);
    bullet->transform().rotation(engine::Quaternion::Euler({30.0f, 0.0f, 0.0f}));  // nose down
    Step(kFlight);
    EXPECT_FALSE(bullet->activeSelf());
    EXPECT_EQ(ScoringManager::consecutiveHeadshots, 0);
}


struct DropCase {
    std::string name;
    // The dip starts at a third of this: 1000 gives 333, far beyond the zombie at 40, while 6
    // gives 2, so that bullet is on the ground long before it arrives.
    float range;
    bool reachesTheTarget;
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class Drop : public BulletTest, public ::testing::WithParamInterface<DropCase> {};

// The nose dips once the bullet is a third of its range from the player, so a short-range shot
// falls short of a far target.
TEST_P(Drop, BeyondAThirdOfItsRangeTheNoseDips) {
    const DropCase& c = GetParam();
    AvatarScene avatar;
    engine::Handle<Zombie_Manager_Script> zombie;
    Range([&] {
        // The dip depends on the distance from the player, so this test needs an avatar in the
        // scene.
        avatar.Build();
        zombie = BulletScene::Zombie("ZombieBody", 40.0f);
    });
    ScoringManager::consecutiveHeadshots = 1;
    engine::Handle<engine::GameObject> bullet = BulletScene::Fire(kSpeed, kDamage, 0, c.range);
    Step(4 * kFlight);
    EXPECT_FALSE(bullet->activeSelf());
    EXPECT_EQ(zombie->zombieHealth < 100, c.reachesTheTarget);
    // Holds for both rows: a body hit clears the streak, and so does falling to the ground.
    EXPECT_EQ(ScoringManager::consecutiveHeadshots, 0);
}

INSTANTIATE_TEST_SUITE_P(BulletTest, Drop,
                         ::testing::Values(DropCase{"LongRangeFliesStraight", 1000.0f, true},
                                           DropCase{"ShortRangeFallsShort", 6.0f, false}),
                         CaseName());


// One shot and the single clip it should play; the other three clips must stay silent.
struct SoundCase {
    std::string name;
    std::string tag;
    int penetration;
    bool zombie;
    std::string clip;
};

void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }

class HitSound : public BulletTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(HitSound, TheHolePlaysTheClipOfTheRule) {
    const SoundCase& c = GetParam();
    Range([&] {
        // Child 0 of the zombie's root is the tagged part, the only child the builder gives it.
        // Each target gets a GearHealth so that the helmet and vest rules find gear to work on.
        if (c.zombie) BulletScene::Zombie(c.tag)->transform().GetChild(0)->gameObject().AddComponent<GearHealth>();
        else BulletScene::Target(c.tag)->AddComponent<GearHealth>();
    });
    // Done after Range, since the pool has no bullets before its first step, and on all of them,
    // so it does not matter which one is fired.
    for (const auto& pooled : GameObjectPool_Instantiator::bulletsArray) {
        auto* bullet = pooled->GetComponent<Bullet_Properties>();
        // The order counts: the first clip is for a bare head, the second for a head shot through
        // a helmet.
        bullet->bulletImpactHead = {AvatarScene::Clip("head"), AvatarScene::Clip("helmetHead")};
        bullet->bulletImpactBody = {AvatarScene::Clip("body")};
        bullet->bulletImpactConcrete = {AvatarScene::Clip("concrete")};
    }
    BulletScene::Fire(kSpeed, kDamage, c.penetration);
    Step(kFlight);
    // Checking all four names catches a second clip played beside the right one as well as a wrong
    // one.
    for (const char* clip : {"head", "helmetHead", "body", "concrete"})
        EXPECT_EQ(Played(clip), clip == c.clip ? 1 : 0) << clip;
}

INSTANTIATE_TEST_SUITE_P(BulletTest, HitSound,
                         ::testing::Values(SoundCase{"Body", "ZombieBody", 0, true, "body"},
                                           SoundCase{"Head", "ZombieHead", 0, true, "head"},
                                           SoundCase{"HeadThroughHelmet", "ZHelmet", 3, true, "helmetHead"},
                                           SoundCase{"HelmetStops", "ZHelmet", 1, true, "concrete"},
                                           SoundCase{"Vest", "ZVest", 0, false, "concrete"},
                                           SoundCase{"Floor", "Floor", 0, false, "concrete"}),
                         CaseName());

// Taking an element of an empty list would be undefined, so the sound has to be skipped while the
// hole and the end of the flight still happen.
TEST_F(BulletTest, EmptyClipListsPlayNothingAndTheRuleStillRuns) {
    Range([] { BulletScene::Target("Floor"); });
    for (const auto& pooled : GameObjectPool_Instantiator::bulletsArray)
        pooled->GetComponent<Bullet_Properties>()->bulletImpactConcrete.clear();
    engine::Handle<engine::GameObject> bullet = BulletScene::Fire(kSpeed, kDamage, 0);
    Step(kFlight);
    EXPECT_FALSE(bullet->activeSelf());
    EXPECT_TRUE(BulletScene::DecalShown(*scene.Hole(0)));
}

struct PushCase {
    std::string name;
    std::string tag;
    int penetration;
    bool zombie;
    // True when the body ends with more than 1 unit per second along +z, the direction of the
    // shot.
    bool pushed;
};

void PrintTo(const PushCase& c, std::ostream* os) { *os << c.name; }

class HitPush : public BulletTest, public ::testing::WithParamInterface<PushCase> {};

// Flesh is pushed away from the shot; gear and surfaces are not (their push was always nil).
TEST_P(HitPush, ZombiePartsArePushedAwayFromTheShot) {
    const PushCase& c = GetParam();
    engine::Handle<engine::Rigidbody> body;
    Range([&] {
        engine::GameObject* part = nullptr;
        if (c.zombie) BulletScene::Zombie(c.tag, BulletScene::kTargetDistance, &part);
        else part = BulletScene::Target(c.tag);
        part->AddComponent<GearHealth>();
        auto* rigidbody = part->AddComponent<engine::Rigidbody>();
        // Without gravity only the shot can move the body, so its vertical speed must stay at zero
        // and its speed along z is the push alone.
        rigidbody->useGravity(false);
        body = rigidbody;
    });
    BulletScene::Fire(kSpeed, kDamage, c.penetration);
    Step(kFlight);
    EXPECT_EQ(body->velocity().z > 1.0f, c.pushed) << body->velocity().z;
    EXPECT_NEAR(body->velocity().y, 0.0f, 1e-3f);
}

// The helmet appears twice: penetration 3 reaches the head and pushes it, while 1 is stopped by
// the gear and pushes nothing.
INSTANTIATE_TEST_SUITE_P(BulletTest, HitPush,
                         ::testing::Values(PushCase{"Body", "ZombieBody", 0, true, true},
                                           PushCase{"Head", "ZombieHead", 0, true, true},
                                           PushCase{"HeadThroughHelmet", "ZHelmet", 3, true, true},
                                           PushCase{"HelmetStops", "ZHelmet", 1, true, false},
                                           PushCase{"Vest", "ZVest", 0, false, false},
                                           PushCase{"Prop", "Prop", 0, false, false}),
                         CaseName());

}  // namespace
