/*
 * Tests the moving parts of a walking zombie: the drive that sets its hip speed, the swapping
 * feet, the path finder's pull, the side-step round props and the pull of the hands. The drive
 * tests build a bare rig, while the others spawn a whole zombie, let a frame pass and then look up
 * the part they need. Many call Update or a collision handler by hand, so that the result hangs on
 * that call and not on when physics would have made it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ZombieScene.h"
#include "combat/PropHealthScript.h"
#include "data/SceneNames.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/ZombieLayers.h"
#include "support/CaseName.h"
#include "world/AttractZombieHands.h"
#include "world/DestroyProps.h"
#include "world/Pathfinder_TriggerManager.h"
#include "world/StepBox_Logic.h"
#include "world/StepTrigger_ZOmbie.h"
#include "world/Walking_13.h"

namespace {

bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The avatar at the origin and a bare walker: a manipulator body without gravity, a head with
// its constant force, the walker on the root.
class WalkerDriveTest : public ZombieScene {
protected:
    // With a path finder at pathFinderAt, side-stepping a prop or not.
    void Build(engine::Vector3 manipulatorAt, float speedBonus = 0.0f, const engine::Vector3* pathFinderAt = nullptr,
               bool sideStepping = false) {
        const bool withPathFinder = pathFinderAt != nullptr;
        // The position is copied out of the pointer here, so the callback holds a value and does
        // not depend on the caller's local variable.
        const engine::Vector3 finderAt = withPathFinder ? *pathFinderAt : engine::Vector3::zero();
        Fight(SceneNames::kHardCore, [=, this] {
            engine::GameObject* root = engine::GameObject::Create("Zombi");
            // Stays null when no path finder is wanted and is handed to the walker as null, so the
            // plain drive cases also cover a walker without one.
            engine::GameObject* finder = nullptr;
            if (withPathFinder) {
                finder = engine::GameObject::Create("PathFinder");
                finder->transform().SetParent(&root->transform(), false);
                finder->transform().position(finderAt);
                auto* props = finder->AddComponent<DestroyProps>();
                props->avoidProp = sideStepping;
                props->forceTImer = 1000.0f;
            }
            engine::GameObject* manipulator = engine::GameObject::Create("HipManipulator");
            manipulator->transform().SetParent(&root->transform(), false);
            manipulator->transform().position(manipulatorAt);
            auto* body = manipulator->AddComponent<engine::Rigidbody>();
            // With gravity the step would add a downward speed, and the y comparison to within
            // 1e-4 would fail.
            body->useGravity(false);
            engine::GameObject* head = engine::GameObject::Create("Head");
            head->transform().SetParent(&root->transform(), false);
            head->AddComponent<engine::Rigidbody>()->useGravity(false);
            head->AddComponent<engine::ConstantForce>();
            auto* walking = root->AddComponent<Walking_13>();
            walking->hipManipulator = manipulator;
            walking->head = head;
            walking->pathFinder = finder;
            // Added to the component's own value, which the cases show to be 2: a bonus of 3 gives
            // a speed of 5.
            walking->movementForce += speedBonus;
            walker = walking;
        });
    }
    engine::Handle<Walking_13> walker;
};

// One position of the hip body, with the velocity expected after a single step toward the player
// at the origin.
struct DriveCase {
    const char* name;
    engine::Vector3 manipulator;
    float speedBonus;
    engine::Vector3 velocity;
};

class WalkerDrive : public WalkerDriveTest, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(WalkerDrive, TheManipulatorsSpeedIsSetStraightAtThePlayer) {
    const DriveCase& c = GetParam();
    Build(c.manipulator, c.speedBonus);
    Frames(1, 0.02);
    // Build never sets this handle, so the walker must have found the body from hipManipulator
    // during the frame.
    ASSERT_TRUE(walker->hipMnplComponRigidBody);
    const engine::Vector3 v = walker->hipMnplComponRigidBody->velocity();
    EXPECT_TRUE(Finite(v));
    EXPECT_NEAR(v.x, c.velocity.x, 1e-4f);
    EXPECT_NEAR(v.y, c.velocity.y, 1e-4f);
    EXPECT_NEAR(v.z, c.velocity.z, 1e-4f);
    // The lift on the head is the same in all cases, whatever the direction or speed of the drive.
    EXPECT_EQ(walker->csForce->force(), (engine::Vector3{0.0f, Walking_13::kHeadLift, 0.0f}));
}

// The share of each axis when a speed of 2 is split evenly over two: about 1.414, and the root of
// 1.414² + 1.414² is 2 again.
const float kDiagonal = 2.0f / std::sqrt(2.0f);

// Ten units below and ten away gives equal parts up and toward the player. Standing on the player
// gives a direction of length zero, where dividing by the length would yield NaN, so the expected
// velocity is zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, WalkerDrive,
    ::testing::Values(DriveCase{"LevelWithThePlayer", {0.0f, 0.0f, 10.0f}, 0.0f, {0.0f, 0.0f, -2.0f}},
                      DriveCase{"TenUnitsBelowPointsUpAtTheSameSpeed", {0.0f, -10.0f, 10.0f}, 0.0f,
                                {0.0f, kDiagonal, -kDiagonal}},
                      DriveCase{"OnThePlayerStandsWithoutNaN", {0.0f, 0.0f, 0.0f}, 0.0f, {0.0f, 0.0f, 0.0f}},
                      DriveCase{"ASpawnerSpeedOfThreeMakesFive", {10.0f, 0.0f, 0.0f}, 3.0f, {-5.0f, 0.0f, 0.0f}}),
    CaseName());

// The path finder beside the walker side-steps toward -x (its first prop) or not at all.
struct SteeringCase {
    const char* name;
    bool sideStepping;
    engine::Vector3 velocity;
};

class WalkerSteering : public WalkerDriveTest, public ::testing::WithParamInterface<SteeringCase> {};

// Straight at the player is (0, 0, -2). With the side-step on, the same speed is shared evenly
// between -x and -z, so leaning aside makes the walker no faster.
TEST_P(WalkerSteering, TheDriveLeansAlongTheSideStepOnlyWhileThereIsOne) {
    const engine::Vector3 pathFinderAt{3.0f, 0.0f, 10.0f};
    Build({0.0f, 0.0f, 10.0f}, 0.0f, &pathFinderAt, GetParam().sideStepping);
    Frames(1, 0.02);
    const engine::Vector3 v = walker->hipMnplComponRigidBody->velocity();
    EXPECT_NEAR(v.x, GetParam().velocity.x, 1e-4f);
    EXPECT_NEAR(v.y, GetParam().velocity.y, 1e-4f);
    EXPECT_NEAR(v.z, GetParam().velocity.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, WalkerSteering,
                         ::testing::Values(SteeringCase{"SideSteppingAProp", true, {-kDiagonal, 0.0f, -kDiagonal}},
                                           SteeringCase{"NothingInTheWay", false, {0.0f, 0.0f, -2.0f}}),
                         CaseName());

TEST_F(WalkerDriveTest, WhileTimeStandsStillItNeitherDrivesNorTurns) {
    Build({0.0f, 0.0f, 10.0f});
    engine::Time::timeScale(0.0f);
    Frames(40);
    EXPECT_EQ(walker->hipMnplComponRigidBody->velocity(), engine::Vector3::zero());
    EXPECT_EQ(walker->csForce->force(), engine::Vector3::zero());
    // The time scale is shared by the whole engine, so it is put back for whatever runs next.
    // EXPECT does not leave the test on failure, so this line is still reached then.
    engine::Time::timeScale(1.0f);
}

TEST_F(WalkerDriveTest, ItTurnsTowardThePlayerOnlyAfterHalfASecond) {
    Build({10.0f, 0.0f, 0.0f});  // the player lies at -x: a heading of -90 degrees
    // Twenty steps are 0.4 s, short of the half second, and the rotation must be untouched. Forty
    // more bring it to 1.2 s, when a facing x below -0.9 means a heading within about 26 degrees
    // of the player.
    Frames(20, 0.02);
    EXPECT_EQ(walker->hipMnplComponRigidBody->rotation(), engine::Quaternion::identity());
    Frames(40, 0.02);
    const engine::Vector3 facing = walker->hipMnplComponRigidBody->rotation() * engine::Vector3::forward();
    EXPECT_LT(facing.x, -0.9f);
}

// A real walker and its feet.
class WalkerFeetTest : public ZombieScene {
protected:
    void SetUp() override {
        ZombieScene::SetUp();
        Fight(SceneNames::kHardCore, [this] { zombie = Zombie({0.0f, 1.0f, 20.0f}); });
        // A frame passes before the parts are looked up, so the tests find them after their first
        // step, with the sphere already sized.
        Frames(1, 0.02);
        steps = zombie->GetComponentInChildren<StepBox_Logic>();
        trigger = zombie->GetComponentInChildren<StepTrigger_ZOmbie>();
    }
    engine::Handle<StepBox_Logic> steps;
    engine::Handle<StepTrigger_ZOmbie> trigger;
};

// The field keeps the base radius of 1 while the collider gets the enlarged one: at a top speed of
// 2 that is 1 + 0.2 = 1.2.
TEST_F(WalkerFeetTest, TheStepSphereGrowsByATenthOfTheTopSpeed) {
    EXPECT_FLOAT_EQ(trigger->radius, 1.0f);
    EXPECT_FLOAT_EQ(trigger->GetComponent<engine::SphereCollider>()->radius(), 1.2f);
}

TEST_F(WalkerFeetTest, EachChangeOfPhaseSwapsTheFeetAndBringsTheSphereToTheStepBox) {
    // Moved away first, so that the positions cannot match unless ChangePhase brings the sphere
    // back.
    trigger->transform().position({5.0f, 0.0f, 5.0f});
    steps->ChangePhase();
    // The walker has to start in its left phase for this to hold, as one call turns leftPhase off
    // and the next turns it on again.
    EXPECT_FALSE(steps->leftPhase);
    EXPECT_TRUE(steps->rightPhase);
    EXPECT_EQ(trigger->transform().position(), steps->transform().position());
    steps->ChangePhase();
    EXPECT_TRUE(steps->leftPhase);
}

TEST_F(WalkerFeetTest, WalkingOutOfTheSphereSwapsTheFeetAgainAndAgain) {
    // The phase is compared once a frame, so two swaps within one frame would go uncounted. Ten
    // units of walking over strides of 1.2 make about 8 swaps, and the limits of 5 and 12 leave
    // room on both sides.
    int swaps = 0;
    bool phase = steps->leftPhase;
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        if (steps->leftPhase != phase) ++swaps;
        phase = steps->leftPhase;
    }
    // Five seconds at 2 units a second over strides of about 1.2 units.
    EXPECT_GE(swaps, 5);
    EXPECT_LE(swaps, 12);
}

TEST_F(WalkerFeetTest, AStandingPathFinderLiftsNoFootAndADeadWalkerStepsNoMore) {
    // With the path finder and both feet at rest there is no direction of travel to work from.
    // Update is called by hand on exactly this state and must still leave a finite foot velocity.
    steps->pathFinder->StopMotion();
    steps->pathFinder->isKinematic(true);
    steps->leftFootrgb->StopMotion();
    steps->rightFootrgb->StopMotion();
    steps->Update();
    EXPECT_TRUE(Finite(steps->rightFootrgb->velocity()));
    zombie->ReduceHealth(1000);
    EXPECT_TRUE(zombie->GetComponent<Walking_13>()->dead);
    Frames(2);  // switching the step box off is its last exit from the sphere
    const bool phase = steps->leftPhase;
    Frames(120);
    EXPECT_EQ(steps->leftPhase, phase);
}

// The path finder's pull, on a real walker in a scene with props.
class PathFinderTest : public ZombieScene {
protected:
    void SetUp() override {
        ZombieScene::SetUp();
        Fight(SceneNames::kHardCore, [this] { zombie = Zombie({0.0f, 1.0f, 20.0f}); });
        Frames(1, 0.02);
        finder = zombie->GetComponentInChildren<Pathfinder_TriggerManager>();
        finder->enabled(false);  // driven by hand below
    }
    static engine::GameObject* Prop(const char* tag, engine::Vector3 at) {
        engine::GameObject* prop = engine::GameObject::Create("Crate");
        prop->tag(tag);
        // The layer is the same for all objects made here and just the tag varies, so a non-prop
        // in these tests differs from a prop by its tag alone.
        prop->layer(ZombieLayers::kProp);
        prop->transform().position(at);
        prop->AddComponent<engine::BoxCollider>();
        return prop;
    }
    engine::Vector3 PushAfterOneFrame() {
        finder->pathFinder->isKinematic(false);
        finder->pathFinder->StopMotion();
        const engine::Vector3 before = finder->transform().position();
        finder->Update();
        (void)before;
        return finder->pathFinder->velocity();
    }
    engine::Handle<Pathfinder_TriggerManager> finder;
};

TEST_F(PathFinderTest, WithNothingInsideItIsPulledAtMostOneUnitASecond) {
    // Starts well above the limit, so that the drop from 5 to 1 shows the clamp at work.
    finder->pathFinder->velocity({0.0f, 0.0f, -5.0f});
    finder->Update();
    EXPECT_NEAR(finder->pathFinder->velocity().magnitude(), 1.0f, 1e-4f);
}

TEST_F(PathFinderTest, ANonPropInsideStopsThePullAndTheClamp) {
    engine::GameObject* rock = Prop("Untagged", finder->transform().position() + engine::Vector3{0, 0, 1});
    // The entry is put straight into the list, without a trigger event. The speed starts at 5 as
    // in the test before, but with this entry present it has to stay 5.
    finder->coliders.emplace_back(rock->GetComponent<engine::Collider>());
    finder->pathFinder->velocity({0.0f, 0.0f, -5.0f});
    finder->Update();
    EXPECT_NEAR(finder->pathFinder->velocity().magnitude(), 5.0f, 1e-4f);
}

TEST_F(PathFinderTest, ADestroyedEntryGoesAndTheOneAfterItIsStillHandled) {
    const engine::Vector3 at = finder->transform().position();
    engine::GameObject* gone = Prop("Prop", at + engine::Vector3{0, 0, 1});
    engine::GameObject* near = Prop("Prop", at + engine::Vector3{0, 0, -3.9f});
    finder->coliders.emplace_back(gone->GetComponent<engine::Collider>());
    finder->coliders.emplace_back(near->GetComponent<engine::Collider>());
    engine::Object::Destroy(gone);
    // The frame lets the destruction take effect, so entry 0 is dead when Update walks the list.
    // Removing it moves the next entry from index 1 to 0, a shift that a loop by index must allow
    // for.
    Frames(1, 0.02);
    finder->Update();
    ASSERT_EQ(finder->coliders.size(), 1u);
    EXPECT_EQ(finder->coliders[0].get(), near->GetComponent<engine::Collider>());
}

// DestroyProps on a real walker's path finder, fed collisions by hand.
class SideStepTest : public ZombieScene {
protected:
    void SetUp() override {
        ZombieScene::SetUp();
        Fight(SceneNames::kHardCore, [this] {
            zombie = Zombie({0.0f, 1.0f, 20.0f});
            first = Barricade({3.0f, 0.0f, 10.0f});
            second = Barricade({-3.0f, 0.0f, 10.0f});
        });
        Frames(1, 0.02);
        props = zombie->GetComponentInChildren<DestroyProps>();
    }
    // The tag sits on the root, while layer, collider and health sit on the child, and gameObjRoot
    // links the health back to the root. A health of 1000 leaves room to count several blows.
    static PropHealthScript* Barricade(engine::Vector3 at) {
        engine::GameObject* root = engine::GameObject::Create("Barricade");
        root->tag("Prop");
        root->transform().position(at);
        engine::GameObject* planks = engine::GameObject::Create("Planks");
        planks->transform().SetParent(&root->transform(), false);
        planks->layer(ZombieLayers::kProp);
        planks->AddComponent<engine::BoxCollider>();
        auto* health = planks->AddComponent<PropHealthScript>();
        health->gameObjRoot = root;
        health->health = 1000;
        return health;
    }
    // Fills in nothing but the collider, so a handler that reads another field of the collision
    // gets its default value.
    static engine::Collision Touch(PropHealthScript& prop) {
        engine::Collision c;
        c.collider = prop.GetComponent<engine::Collider>();
        return c;
    }
    engine::Handle<DestroyProps> props;
    engine::Handle<PropHealthScript> first;
    engine::Handle<PropHealthScript> second;
};

// The side goes from its start value to the opposite on the first prop, stays there on the second
// touch and returns when the other prop is touched. The first prop still takes a blow on both of
// its touches, even though the second leaves the side alone.
TEST_F(SideStepTest, TheSamePropKeepsTheSideANewOneFlipsIt) {
    const bool side = props->leftTRightF;
    props->OnCollisionEnter(Touch(*first));
    EXPECT_TRUE(props->avoidProp);
    EXPECT_NE(props->leftTRightF, side);
    props->OnCollisionEnter(Touch(*first));
    EXPECT_NE(props->leftTRightF, side);
    props->OnCollisionEnter(Touch(*second));
    EXPECT_EQ(props->leftTRightF, side);
    EXPECT_EQ(first->health, 1000 - 2 * DestroyProps::kFirstBlow);
}

TEST_F(SideStepTest, PressedOnAPropItStrikesAtMostEveryTwoSeconds) {
    props->OnCollisionEnter(Touch(*first));
    // The stay handler is called 150 times, yet just two calls may strike: at about 0 s and 2 s.
    // The next blow would be due at about 4 s, after the loop has ended.
    for (int i = 0; i < 150; ++i) {  // three seconds of steps
        props->OnCollisionStay(Touch(*first));
        Frames(1, 0.02);
    }
    // The first blow, one at once, one two seconds on.
    EXPECT_EQ(first->health, 1000 - DestroyProps::kFirstBlow - 2 * props->damageToProp);
}

TEST_F(SideStepTest, TheSideStepEndsAfterTwentySecondsOrWhenSomethingLeaves) {
    props->OnCollisionEnter(Touch(*first));
    props->OnTriggerExit(*first->GetComponent<engine::Collider>());
    EXPECT_FALSE(props->avoidProp);
    props->OnCollisionEnter(Touch(*first));
    // Switched off, the component gets no Update while 1001 steps of 0.02 s, or 20.02 s, go by.
    // The single call afterwards must end the side-step, so its end has to follow the clock and
    // not a count of updates.
    props->enabled(false);
    Frames(1001, 0.02);
    props->Update();
    EXPECT_FALSE(props->avoidProp);
}

TEST_F(SideStepTest, AZombieFlungAboveTenUnitsIsGoneWithoutAReward) {
    // Half a unit above the limit of ten. The frame after Update lets the removal happen before
    // the handle is tested.
    props->transform().position({0.0f, 10.5f, 20.0f});
    props->Update();
    Frames(1, 0.02);
    EXPECT_FALSE(zombie);
    EXPECT_EQ(ScoringManager::timesToDisplayAnimation, 0);
    EXPECT_EQ(Player_Data::KillCount(), 0);
}

// The hands, on a real walker.
TEST_F(WalkerFeetTest, AHandsPullGrowsToItsLimitAndDropsToZeroWhileTimeStandsStill) {
    engine::Handle<AttractZombieHands> hand = zombie->GetComponentInChildren<AttractZombieHands>();
    // Long enough for the pull to pass its limit. It may end slightly above it, by less than 1,
    // because the last growth step can cross the limit.
    Frames(400);
    EXPECT_GT(hand->attractForce, hand->attractLimit);
    EXPECT_LT(hand->attractForce, hand->attractLimit + 1.0f);
    engine::Time::timeScale(0.0f);
    Frames(1);
    EXPECT_EQ(hand->attractForce, 0.0f);
    // Time still stands, yet the pull grows by one step from zero, so the drop is not repeated in
    // each stopped frame.
    Frames(1);
    EXPECT_FLOAT_EQ(hand->attractForce, AttractZombieHands::kGrowth);
    engine::Time::timeScale(1.0f);
}

}  // namespace
