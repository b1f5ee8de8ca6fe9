/*
 * Shoots arrows from a bow at the origin and checks what a hit does to the zombie, the score, the
 * particles and the arrow itself. Range builds the scene with the bow, its quiver and whatever
 * targets the test adds; Loose then draws and releases through `held`, and returns the arrow for
 * inspection. Range must come first, as it sets `bow`. Every frame lasts 0.02 s, so frame counts
 * stand for flight and waiting times.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ZombieScene.h"
#include "combat/ArrowProjectile.h"
#include "combat/BulletScene.h"
#include "combat/ShootButtonManager.h"
#include "data/SceneNames.h"
#include "platform/archery/Bow.h"
#include "scenes/BowRangeScene.h"
#include "support/CaseName.h"

namespace {

constexpr float kTargetDistance = 8.0f;

// The range's own arrows from a bow at the origin that shoots along +z at a given height.
class ArrowTest : public ZombieScene {
protected:
    void Range(float height, const std::function<void()>& targets, float speed = 40.0f) {
        // Captures by value, so the builder holds its own copies of the height, targets and speed.
        Fight(SceneNames::kHardCore, [this, height, targets, speed] {
            BowRangeScene::RegisterPrefabs();
            engine::GameObject* archer = engine::GameObject::Create("Bow");
            archer->transform().position({0.0f, height, 0.0f});
            quiver = &engine::GameObject::Create("Quiver")->transform();
            bow = archer->AddComponent<engine::Bow>();
            bow->arrowPrefab = engine::Prefab(BowRangeScene::kArrowPrefab);
            // Two arrows in all, which lets a test tell from a pool size of 2 that a shot arrow
            // has come back.
            bow->poolSize = 2;
            bow->quiver = quiver;
            // No draw time, so the single held frame in Loose is a full draw.
            bow->fullDrawSeconds = 0.0f;
            // With both limits equal, the draw can't alter the launch speed.
            bow->minLaunchSpeed = bow->maxLaunchSpeed = speed;
            // Reads the fixture's flag on each call, so Loose controls the bow by flipping `held`.
            bow->drawHeld = [this] { return held; };
            targets();
        });
        Frames(1, 0.02);
    }
    // Nocks, looses and lets the arrow fly that many frames of a fiftieth of a second.
    ArrowProjectile* Loose(int frames = 3) {
        held = true;
        Frames(1, 0.02);
        // Read while the draw is still held, because the bow lets go of the arrow on release. Null
        // when nothing was nocked, which Loose passes on to the test.
        engine::GameObject* arrow = bow->nocked();
        held = false;
        Frames(frames, 0.02);
        return arrow != nullptr ? arrow->GetComponent<ArrowProjectile>() : nullptr;
    }

    engine::Handle<engine::Bow> bow;
    engine::Handle<engine::Transform> quiver;
    bool held = false;
};

enum class Target { LiveZombie, FallenZombie, PartWithoutZombie, Wall };
enum class Effect { None, Flesh, Stone };

// What one arrow should do to its target. The health applies only to rows with a zombie; in the
// others `zombie` stays empty and the number goes unchecked.
struct HitCase {
    std::string name;
    Target target;
    float height;
    int streakAfter;  // from 2
    bool killed;
    int healthAfter;
    int kills;
    Effect effect;
};

// GoogleTest picks this up to print a case by its name instead of its raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class ArrowHitRules : public ArrowTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(ArrowHitRules, TheTagOfWhatItStruckSelectsTheRule) {
    const HitCase& c = GetParam();
    Range(c.height, [this, &c] {
        if (c.target == Target::LiveZombie || c.target == Target::FallenZombie)
            zombie = Zombie({0.0f, ZombiePrefab::kHipsHeight, kTargetDistance});
        if (c.target == Target::PartWithoutZombie) BulletScene::Target("ZombieHead", kTargetDistance);
        if (c.target == Target::Wall) BulletScene::Target("Prop", kTargetDistance);
    });
    // Marked down after the scene is built but before the shot, so the arrow meets a zombie that
    // already counts as fallen.
    if (c.target == Target::FallenZombie) zombie->alreadyDown = true;
    // Starts at 2 so that both outcomes show: a head shot makes it 3, anything else sets it to 0.
    ScoringManager::consecutiveHeadshots = 2;
    ArrowProjectile* arrow = Loose();
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->collisionHappened);
    EXPECT_TRUE(arrow->arrowHitSomething);
    EXPECT_NEAR(arrow->rigid->velocity().magnitude(), 0.0f, 1e-4f);
    EXPECT_EQ(ScoringManager::consecutiveHeadshots, c.streakAfter);
    EXPECT_EQ(Player_Data::KillCount(), c.kills);
    if (zombie) {
        EXPECT_EQ(zombie->alreadyDown, c.killed || c.target == Target::FallenZombie);
        EXPECT_EQ(zombie->zombieHealth, c.healthAfter);
    }
    // The null check matters: without it, an arrow with no effect would match a particle instance
    // that is also null.
    const engine::GameObject* shown = arrow->currentParticleInstance.get();
    EXPECT_EQ(shown != nullptr && shown == arrow->fleshParticleInstance.get(), c.effect == Effect::Flesh);
    EXPECT_EQ(shown != nullptr && shown == arrow->stoneParticleInstance.get(), c.effect == Effect::Stone);
}

constexpr float kHead = ZombiePrefab::kHeadHeight;
constexpr float kBody = ZombiePrefab::kHipsHeight;

// Both killing rows expect health to read 100, so a kill shows in alreadyDown and the kill count,
// not in the health. A zombie already down, or a head tag with no zombie behind it, behaves like
// the plain wall: the streak ends and no particles show.
INSTANTIATE_TEST_SUITE_P(
    ArrowTest, ArrowHitRules,
    ::testing::Values(HitCase{"HeadKillsWithAHeadShot", Target::LiveZombie, kHead, 3, true, 100, 1, Effect::Flesh},
                      HitCase{"BodyTakesTwoHundredFifty", Target::LiveZombie, kBody, 0, true, 100, 1, Effect::Stone},
                      HitCase{"FallenZombieIsAWall", Target::FallenZombie, kHead, 0, false, 100, 0, Effect::None},
                      HitCase{"HeadTagWithoutAZombieIsAWall", Target::PartWithoutZombie, BulletScene::kMuzzleHeight, 0,
                              false, 100, 0, Effect::None},
                      HitCase{"WallHoldsTheArrow", Target::Wall, BulletScene::kMuzzleHeight, 0, false, 100, 0,
                              Effect::None}),
    CaseName());

TEST_F(ArrowTest, AStuckArrowIsBackInTheQuiverFiveSecondsAfterItLeft) {
    Range(BulletScene::kMuzzleHeight, [] { BulletScene::Target("Prop", kTargetDistance); });
    ArrowProjectile* arrow = Loose(1);
    ASSERT_TRUE(arrow->collisionHappened);
    // Together with the frame in Loose this is 241 frames, or 4.82 s, just short of the return;
    // the next 20 bring it to 5.22 s.
    Frames(240, 0.02);
    EXPECT_TRUE(arrow->gameObject().activeSelf());
    Frames(20, 0.02);
    EXPECT_FALSE(arrow->gameObject().activeSelf());
    EXPECT_EQ(arrow->transform().parent(), quiver.get());
    EXPECT_FALSE(arrow->collisionHappened);
    EXPECT_FALSE(arrow->arrowHitSomething);
    // Exactly one entry: the arrow is back in the pool and was not queued twice.
    EXPECT_EQ(std::count_if(bow->projectilePool.begin(), bow->projectilePool.end(),
                            [arrow](const auto& queued) { return queued.get() == &arrow->gameObject(); }),
              1);
}

TEST_F(ArrowTest, AnArrowBelowTheGroundComesBackAtOnce) {
    // The bow itself sits below the ground and shoots down with no targets, so the height alone
    // has to bring the arrow back.
    Range(-1.5f, [] {});
    bow->transform().rotation(engine::Quaternion::LookRotation(engine::Vector3::down()));
    ArrowProjectile* arrow = Loose(5);
    EXPECT_FALSE(arrow->gameObject().activeSelf());
    EXPECT_EQ(bow->projectilePool.size(), 2u);
}

struct BurstCase {
    std::string name;
    float speed;
    int particles;
};

void PrintTo(const BurstCase& c, std::ostream* os) { *os << c.name; }

class ArrowBurst : public ArrowTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(ArrowBurst, AFasterArrowThrowsMoreBlood) {
    const BurstCase& c = GetParam();
    Range(kHead, [this] { zombie = Zombie({0.0f, kBody, kTargetDistance}); }, c.speed);
    ArrowProjectile* arrow = Loose(1);
    ASSERT_TRUE(arrow->fleshHitPS);
    EXPECT_EQ(arrow->fleshHitPS->emission.GetBurst(0).count, c.particles);
    EXPECT_TRUE(arrow->fleshHitPS->isPlaying());
}

// The counts follow half the speed: 20 gives 10, and 41 gives 20.5, expected as 20.
INSTANTIATE_TEST_SUITE_P(ArrowTest, ArrowBurst,
                         ::testing::Values(BurstCase{"TwentyGivesTen", 20.0f, 10},
                                           BurstCase{"FortyOneGivesTwenty", 41.0f, 20}),
                         CaseName());

TEST_F(ArrowTest, EveryTagHasACodeOtherThanTheUnsetOne) {
    // Code 0 is kept for "unset", so even the empty tag must hash to something else.
    for (const char* tag : {"ZombieHead", "ZombieBody", "Prop", "Metal", "Untagged", ""})
        EXPECT_NE(ArrowProjectile::TagHash(tag), 0u) << tag;
    EXPECT_NE(ArrowProjectile::TagHash("ZombieHead"), ArrowProjectile::TagHash("ZombieBody"));
}

}  // namespace
