/*
 * Checks four kinds of walking zombie, each drawn along by an attract point that moves ahead of
 * its hips while the feet step after it. A test builds a walker through Bare or MakeBare, runs
 * frames, and compares the point's position and the walker's yaw before and after. Where a change
 * per frame is measured, one frame runs first so that the walker has started. The tables run the
 * same scene for several kinds, so a row shows where one kind's rules differ from another's.
 */
#include <gtest/gtest.h>

#include <string>

#include "WalkerScene.h"
#include "support/CaseName.h"
#include "world/Walking_09.h"
#include "world/Walking_10_LazyMode.h"
#include "world/Walking_11.h"
#include "world/Walking_12.h"

namespace {

// The length of one physics step too, so a force shows as force x 0.02 / mass after a single
// frame.
constexpr float kFrame = 0.02f;

enum class Kind { W09, W10, W11, W12 };

class AttractPointWalkerTest : public WalkerScene {
protected:
    static AttractPointWalker* MakeBare(Kind kind, engine::Vector3 hips, float yaw = 0.0f) {
        // Returns the shared base type, so one test body can drive any of the kinds.
        switch (kind) {
            case Kind::W09: return WalkerScene::Bare<Walking_09>(hips, yaw);
            case Kind::W10: return WalkerScene::Bare<Walking_10_LazyMode>(hips, yaw);
            case Kind::W11: return WalkerScene::Bare<Walking_11>(hips, yaw);
            case Kind::W12: return WalkerScene::Bare<Walking_12>(hips, yaw);
        }
        return nullptr;
    }
    // A walker 20 units down -z from the player, looking at it.
    void Bare(Kind kind, float yaw = 0.0f, const std::function<void()>& more = {}) {
        // `more` runs in the same scene builder after the walker is set, so it may use `walker` to
        // add hands, feet or walls.
        Walk([this, kind, yaw, more] {
            walker = MakeBare(kind, {0.0f, 0.2f, -20.0f}, yaw);
            if (more) more();
        });
    }
    // Taken from the walker's own rules, so an obstacle can be put level with the point whatever
    // the kind.
    float Height() const { return walker->rules().attractPointHeight; }
    // Hands under the root, that far apart; inside a scene builder, after the walker is made.
    void Hands(float apart) {
        for (float side : {-0.5f, 0.5f}) {
            engine::GameObject* hand = engine::GameObject::Create("Hand");
            // Attached without keeping the world position, so the local position below is measured
            // from the root: 5.1 apart puts the hands at -2.55 and 2.55.
            hand->transform().SetParent(&walker->transform(), false);
            hand->transform().localPosition({side * apart, 1.0f, 0.0f});
            (side < 0 ? walker->leftHand : walker->rightHand) = &hand->transform();
        }
    }

    engine::Handle<AttractPointWalker> walker;
};

TEST_F(AttractPointWalkerTest, ThePointStartsOverTheHipsAtItsHeightWithItsControlPointAndFootTargets) {
    Bare(Kind::W11);
    ASSERT_TRUE(walker->hipAttractPoint);
    EXPECT_NEAR(PointAt(*walker).y, 2.7f, 1e-4f);
    EXPECT_NEAR(PointAt(*walker).z, -20.0f, 0.05f);
    ASSERT_TRUE(walker->attractorCtrlPoint);
    EXPECT_EQ(walker->attractorCtrlPoint->name(), "ControlPoint");
    EXPECT_EQ(walker->leftTarget->name(), "LeftTarget");
    EXPECT_EQ(walker->rightTarget->name(), "RightTarget");
    // The right leg is due first, which is the foot the stepping tests see move first.
    EXPECT_EQ(walker->goLegg, "RIGHT");
    // The point is no part of the zombie.
    EXPECT_EQ(walker->hipAttractPoint->transform().parent(), nullptr);
}

TEST_F(AttractPointWalkerTest, TheFeetStepRightLeftThenAResetFrameThenRightAgain) {
    Bare(Kind::W11);
    // Speed 0 stops the walker from moving its point, so the test alone moves it: 1 unit a frame,
    // past the 0.5 criterion each time.
    walker->standingGoCriteria = 0.5f;
    walker->speedOfMovement = 0.0f;
    std::string steps;
    for (int frame = 0; frame < 7; ++frame) {
        // Both targets are copied before the frame, as a step shows only as a change of the foot's
        // target.
        const engine::Vector3 right = walker->targetPointRight, left = walker->targetPointLeft;
        walker->hipAttractPoint->transform().Translate({0.0f, 0.0f, 1.0f});
        Frames(1, kFrame);
        if (walker->targetPointRight != right) steps += 'R';
        else if (walker->targetPointLeft != left) steps += 'L';
        else steps += '-';
    }
    // A cycle of three frames: right, left, then one in which neither target moves. Seven frames
    // make two cycles and the next right step.
    EXPECT_EQ(steps, "RL-RL-R");
}

TEST_F(AttractPointWalkerTest, WithinTheCriterionOfTheLastStepNoFootSteps) {
    Bare(Kind::W11);
    walker->standingGoCriteria = 0.5f;
    walker->speedOfMovement = 0.0f;
    Frames(1, kFrame);
    const engine::Vector3 right = walker->targetPointRight;
    ASSERT_EQ(walker->standingLeg, right);  // the first frame stepped, the last step being the origin
    // 0.3 from the last step is under the criterion of 0.5, so three frames pass without a foot
    // moving.
    walker->hipAttractPoint->transform().Translate({0.0f, 0.0f, 0.3f});
    Frames(3, kFrame);
    EXPECT_EQ(walker->targetPointRight, right);
    EXPECT_FALSE(walker->lefttFootUpdated);
}

enum class Outcome { Moves, TurnsOnTheSpot };

// One obstacle in front of one kind of walker. Tag and trigger together decide whether it blocks
// the way.
struct ObstacleCase {
    std::string name;
    Kind kind;
    std::string tag;
    bool trigger;
    Outcome outcome;
};

void PrintTo(const ObstacleCase& c, std::ostream* os) { *os << c.name; }

class AttractPointObstacleTest : public AttractPointWalkerTest, public ::testing::WithParamInterface<ObstacleCase> {};

// Something 3 units ahead of the point, across its way, at its height.
TEST_P(AttractPointObstacleTest, WhatLiesAheadDecidesBetweenWalkingOnAndTurningOnTheSpot) {
    const ObstacleCase& c = GetParam();
    Bare(c.kind);
    const float height = Height();
    // The point starts at z = -20, so z = -17 is 3 units ahead.
    Wall(c.tag, {0.0f, height, -17.0f}, c.trigger);
    Frames(1, kFrame);  // the walker starts
    const engine::Vector3 before = PointAt(*walker);
    const float yaw = Yaw(*walker);
    Frames(1, kFrame);
    // The walking speed is 1 unit a second, so a frame moves the point by 0.02.
    const float step = 1.0f * kFrame;
    if (c.outcome == Outcome::Moves) {
        EXPECT_NEAR(PointAt(*walker).z - before.z, step, 1e-4f);
        EXPECT_NEAR(Yaw(*walker), yaw, 1e-3f);
    } else {
        // A blocked walker turns without advancing, so the point has to keep its z.
        EXPECT_NEAR(PointAt(*walker).z, before.z, 1e-5f);
        // The walker chooses the side, so the expected sign is read back from it: 90 degrees a
        // second is 1.8 degrees a frame, either way.
        const float turn = walker->rotationDirection == 0 ? 90.0f * kFrame : -90.0f * kFrame;
        EXPECT_NEAR(Yaw(*walker) - yaw, turn, 1e-2f);
    }
}

// A wall stops all four kinds and the player stops none. A package box stops 09 and 12, while 10
// and 11 walk on; a trigger stops all but 09.
INSTANTIATE_TEST_SUITE_P(
    Obstacles, AttractPointObstacleTest,
    ::testing::Values(ObstacleCase{"Walking09_Wall", Kind::W09, "Wall", false, Outcome::TurnsOnTheSpot},
                      ObstacleCase{"Walking10_Wall", Kind::W10, "Wall", false, Outcome::TurnsOnTheSpot},
                      ObstacleCase{"Walking11_Wall", Kind::W11, "Wall", false, Outcome::TurnsOnTheSpot},
                      ObstacleCase{"Walking12_Wall", Kind::W12, "Wall", false, Outcome::TurnsOnTheSpot},
                      ObstacleCase{"Walking09_PackageBox", Kind::W09, "PackageBox", false, Outcome::TurnsOnTheSpot},
                      ObstacleCase{"Walking10_PackageBox", Kind::W10, "PackageBox", false, Outcome::Moves},
                      ObstacleCase{"Walking11_PackageBox", Kind::W11, "PackageBox", false, Outcome::Moves},
                      ObstacleCase{"Walking12_PackageBox", Kind::W12, "PackageBox", false, Outcome::TurnsOnTheSpot},
                      ObstacleCase{"Walking09_Trigger", Kind::W09, "Zone", true, Outcome::Moves},
                      ObstacleCase{"Walking10_Trigger", Kind::W10, "Zone", true, Outcome::TurnsOnTheSpot},
                      ObstacleCase{"Walking11_Trigger", Kind::W11, "Zone", true, Outcome::TurnsOnTheSpot},
                      ObstacleCase{"Walking12_Trigger", Kind::W12, "Zone", true, Outcome::TurnsOnTheSpot},
                      ObstacleCase{"Walking09_Player", Kind::W09, "Player", false, Outcome::Moves},
                      ObstacleCase{"Walking10_Player", Kind::W10, "Player", false, Outcome::Moves},
                      ObstacleCase{"Walking11_Player", Kind::W11, "Player", false, Outcome::Moves},
                      ObstacleCase{"Walking12_Player", Kind::W12, "Player", false, Outcome::Moves}),
    CaseName());

// The starting yaw is how far the walker looks away from the player, who is straight ahead at yaw
// 0.
struct TurnCase {
    std::string name;
    Kind kind;
    float yaw;
    bool wayBlocked;
    bool turns;
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class AttractPointTurnTest : public AttractPointWalkerTest, public ::testing::WithParamInterface<TurnCase> {};

// The player `yaw` degrees off the heading; with the way blocked, a wall 7 units toward the player
// (beyond the cast ahead, inside the cast toward the player).
TEST_P(AttractPointTurnTest, AWalkerTurnsTowardThePlayerPastItsAngle) {
    const TurnCase& c = GetParam();
    Bare(c.kind, c.yaw, [&c] {
        // With the way open the scene has no obstacle at all.
        if (!c.wayBlocked) return;
        // The direction comes out as (0, 0, 1), so the wall stands at z = -20 + 7 = -13.
        const engine::Vector3 toward = engine::Vector3{0.0f, 0.0f, 20.0f}.normalized() * 7.0f;
        Wall("Wall", engine::Vector3{0.0f, 1.5f, -20.0f} + toward);
    });
    Frames(1, kFrame);
    const float yaw = Yaw(*walker);
    const float z = PointAt(*walker).z;
    Frames(1, kFrame);
    // The yaw starts positive, so turning toward the player makes it smaller.
    if (c.turns) EXPECT_LT(Yaw(*walker), yaw - 1e-3f);
    else EXPECT_NEAR(Yaw(*walker), yaw, 1e-4f);
    EXPECT_GT(PointAt(*walker).z, z);  // it walks on either way
}

// At 10 degrees 10 still walks straight and at 30 it turns, so its angle lies between; the other
// three turn at 10 already. A blocked view of the player keeps 10 and 11 from turning, but not 09
// and 12.
INSTANTIATE_TEST_SUITE_P(Turns, AttractPointTurnTest,
                         ::testing::Values(TurnCase{"Walking11_TenDegrees", Kind::W11, 10.0f, false, true},
                                           TurnCase{"Walking10_TenDegrees", Kind::W10, 10.0f, false, false},
                                           TurnCase{"Walking10_ThirtyDegrees", Kind::W10, 30.0f, false, true},
                                           TurnCase{"Walking09_TenDegrees", Kind::W09, 10.0f, false, true},
                                           TurnCase{"Walking12_TenDegrees", Kind::W12, 10.0f, false, true},
                                           TurnCase{"Walking11_WayBlocked", Kind::W11, 10.0f, true, false},
                                           TurnCase{"Walking10_WayBlocked", Kind::W10, 30.0f, true, false},
                                           TurnCase{"Walking09_WayBlocked", Kind::W09, 10.0f, true, true},
                                           TurnCase{"Walking12_WayBlocked", Kind::W12, 10.0f, true, true}),
                         CaseName());

struct TearCase {
    std::string name;
    Kind kind;
    float apart;
    bool killed;
};

void PrintTo(const TearCase& c, std::ostream* os) { *os << c.name; }

class AttractPointTearTest : public AttractPointWalkerTest, public ::testing::WithParamInterface<TearCase> {};

// Hands held `apart` units apart: past the walker's distance it is killed by a head shot once, and
// brought down whichever walker it has.
TEST_P(AttractPointTearTest, HandsTornTooFarApartKillTheZombieOnce) {
    const TearCase& c = GetParam();
    Bare(c.kind, 0.0f, [this, &c] { Hands(c.apart); });
    // Five frames are enough for the tear to be noticed and counted.
    Frames(5, kFrame);
    auto* manager = walker->GetComponent<Zombie_Manager_Script>();
    EXPECT_EQ(manager->alreadyDown, c.killed);
    EXPECT_EQ(Player_Data::_inLevelKills, c.killed ? 1 : 0);
    // The rest is about the dead zombie; survivors are done here.
    if (!c.killed) return;
    // The walker is switched off and its point destroyed with the kill, well before the zombie
    // itself is removed.
    EXPECT_FALSE(walker->enabled());
    EXPECT_TRUE(walker->hipAttractorDestroyed);
    EXPECT_FALSE(walker->hipAttractPoint);
    // Two more seconds with the hands still apart must not count a second kill.
    Frames(100, kFrame);
    EXPECT_EQ(Player_Data::_inLevelKills, 1);
    // 5 + 100 + 260 frames make 7.3 s, safely beyond the 6 s after which the zombie is removed.
    Frames(260, kFrame);
    EXPECT_FALSE(walker);  // removed 6 s after the kill
}

// The pairs close in on the limit from both sides: between 4.9 and 5.1 for 11, and between 2.4 and
// 2.6 for 09.
INSTANTIATE_TEST_SUITE_P(Tears, AttractPointTearTest,
                         ::testing::Values(TearCase{"Walking11_FivePointOne", Kind::W11, 5.1f, true},
                                           TearCase{"Walking11_FourPointNine", Kind::W11, 4.9f, false},
                                           TearCase{"Walking10_FivePointOne", Kind::W10, 5.1f, true},
                                           TearCase{"Walking09_TwoPointSix", Kind::W09, 2.6f, true},
                                           TearCase{"Walking09_TwoPointFour", Kind::W09, 2.4f, false},
                                           TearCase{"Walking12_TwoPointSix", Kind::W12, 2.6f, true}),
                         CaseName());

TEST_F(AttractPointWalkerTest, AZombieAlreadyDownIsNotTornApartAgain) {
    Bare(Kind::W11, 0.0f, [this] {
        // 6 units is past the distance that kills this kind, so only alreadyDown can hold the kill
        // back.
        Hands(6.0f);
        // Down but still walking, as a blast that does not kill leaves it.
        walker->GetComponent<Zombie_Manager_Script>()->alreadyDown = true;
    });
    Frames(10, kFrame);
    EXPECT_EQ(Player_Data::_inLevelKills, 0);
}

TEST_F(AttractPointWalkerTest, Walking12WalksOnlyWhileItsHipsLagMoreThanAFifthOfAUnit) {
    // Built without Bare, because the hips have to start at 0.9 instead of 0.2: high enough that
    // the walker waits.
    Walk([this] { walker = MakeBare(Kind::W12, {0.0f, 0.9f, -20.0f}); });
    Frames(1, kFrame);
    const float z = PointAt(*walker).z;
    Frames(5, kFrame);
    EXPECT_NEAR(PointAt(*walker).z, z, 1e-5f);
    // Only the height changes, so the walking that follows comes from the hips now hanging too
    // low.
    walker->hipManipulator->transform().position({0.0f, 0.5f, -20.0f});
    Frames(1, kFrame);
    EXPECT_GT(PointAt(*walker).z, z);
}

// leftPull is the force on the standing foot while the right one steps.
struct FootCase {
    std::string name;
    Kind kind;
    float leftPull;
};

void PrintTo(const FootCase& c, std::ostream* os) { *os << c.name; }

class AttractPointFeetTest : public AttractPointWalkerTest, public ::testing::WithParamInterface<FootCase> {};

// Weightless 1 kg feet 1 unit short of their targets, the right foot stepping: one step's pull
// shows as speed (force x step / mass).
TEST_P(AttractPointFeetTest, EachPhysicsStepPullsTheFeetTowardTheirTargets) {
    const FootCase& c = GetParam();
    Bare(c.kind, 0.0f, [this] {
        for (float side : {-1.0f, 1.0f}) {
            engine::GameObject* foot = engine::GameObject::Create("Foot");
            // Set well away from the walker and 6 units from each other, so nothing but the pull
            // moves them.
            foot->transform().position({side * 3.0f, 5.0f, -25.0f});
            auto* body = foot->AddComponent<engine::Rigidbody>();
            // Without gravity the speed after one step comes from the pull alone.
            body->useGravity(false);
            body->angularDrag(0.0f);
            (side < 0 ? walker->leftFoot : walker->rightFoot) = body;
        }
        walker->stepForce = 50.0f;
    });
    // Placed after the scene is built, exactly 1 unit along +x, so the pull's full size shows in
    // the x speed.
    walker->targetPointLeft = walker->leftFoot->position() + engine::Vector3{1.0f, 0.0f, 0.0f};
    walker->targetPointRight = walker->rightFoot->position() + engine::Vector3{1.0f, 0.0f, 0.0f};
    Frames(1, kFrame);
    // 50 x 0.02 / 1 kg gives 1 unit a second for the stepping foot; a standing foot held with 10
    // gets 0.2.
    EXPECT_NEAR(walker->rightFoot->velocity().x, 50.0f * kFrame, 1e-3f);
    EXPECT_NEAR(walker->leftFoot->velocity().x, c.leftPull * kFrame, 1e-3f);
}

// 09 and 12 hold the standing foot with 10, a fifth of the step force, while 10 and 11 pull both
// feet with the full 50.
INSTANTIATE_TEST_SUITE_P(Feet, AttractPointFeetTest,
                         ::testing::Values(FootCase{"Walking09_HoldsTheStandingFoot", Kind::W09, 10.0f},
                                           FootCase{"Walking10_PullsBoth", Kind::W10, 50.0f},
                                           FootCase{"Walking11_PullsBoth", Kind::W11, 50.0f},
                                           FootCase{"Walking12_HoldsTheStandingFoot", Kind::W12, 10.0f}),
                         CaseName());

TEST_F(AttractPointWalkerTest, WithoutAGoalTheWalkerStandsAndSaysSoOnce) {
    // The false leaves the scene without the player, so the walker has no goal to head for.
    Walk([this] { walker = MakeBare(Kind::W11, {0.0f, 0.2f, -20.0f}); }, false);
    const engine::Vector3 at = PointAt(*walker);
    Frames(10, kFrame);
    EXPECT_EQ(PointAt(*walker), at);
    int said = 0;
    // Counts the lines that mention the missing target: ten frames without one may log it a single
    // time.
    for (const std::string& line : warnings) said += line.find("no target") != std::string::npos ? 1 : 0;
    EXPECT_EQ(said, 1);
}

TEST_F(AttractPointWalkerTest, AZombieRemovedAnyWayTakesItsAttractPointWithIt) {
    Bare(Kind::W11);
    // The handle is taken first, because `walker` can't be asked for its point once it is gone.
    engine::Handle<engine::GameObject> point = walker->hipAttractPoint;
    // The point has no parent, so removing the zombie's hierarchy would not take it along; the
    // walker has to destroy it. The frame that follows lets the removal finish.
    engine::Object::Destroy(&walker->gameObject());
    Frames(1, kFrame);
    EXPECT_FALSE(point);
}

}  // namespace
