#include "PhysicsFixture.h"

#include "platform/physics/CharacterJoint.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/SpringJoint.h"

using namespace engine;

namespace {

class JointTest : public PhysicsFixture {
protected:
    // Links hanging under each other from a kinematic anchor, each joined to the one above.
    std::vector<Rigidbody*> Chain(int links) {
        std::vector<Rigidbody*> chain;
        Rigidbody* top = Ball("Anchor", {0, 10, 0}, 0.2f);
        top->isKinematic(true);
        chain.push_back(top);
        for (int i = 1; i <= links; ++i) {
            Rigidbody* link = Ball("Link" + std::to_string(i), {0, 10.0f - i, 0}, 0.2f, true);
            auto* joint = link->gameObject().AddComponent<CharacterJoint>();
            joint->anchor({0, 0.5f, 0});
            joint->connectedBody(chain.back());
            chain.push_back(link);
        }
        return chain;
    }
};

TEST_F(JointTest, AJointChainHoldsAHangingBody) {
    std::vector<Rigidbody*> chain = Chain(4);
    Rigidbody* load = chain.back();
    load->mass(5.0f);
    Steps(150);
    // Hanging, not fallen: the solver lets a load five times a link's mass stretch the
    // chain by a few centimetres, no more.
    EXPECT_NEAR(load->transform().position().y, 6.0f, 0.1f);
    EXPECT_NEAR(load->transform().position().x, 0.0f, 0.01f);
    EXPECT_LT(load->velocity().magnitude(), 0.1f);
}

TEST_F(JointTest, AJointVanishesWithItsConnectedBody) {
    std::vector<Rigidbody*> chain = Chain(2);
    Steps(20);
    Object::Destroy(&chain[1]->gameObject());
    Steps(30);
    // The last link no longer hangs from anything: it falls, and its joint does not fall back to the world.
    EXPECT_LT(chain[2]->transform().position().y, 7.0f);
    EXPECT_FALSE(chain[2]->GetComponent<CharacterJoint>()->active());
}

TEST_F(JointTest, AJointRemovedAtRunTimeLetsGo) {
    std::vector<Rigidbody*> chain = Chain(1);
    Steps(20);
    Object::Destroy(chain[1]->GetComponent<CharacterJoint>());
    Steps(30);
    EXPECT_LT(chain[1]->transform().position().y, 8.0f);
}

TEST_F(JointTest, AJointWithoutConnectedBodyHoldsToTheWorld) {
    Rigidbody* body = Ball("Held", {0, 5, 0}, 0.2f, true);
    body->gameObject().AddComponent<FixedJoint>();
    Steps(50);
    ExpectNear(body->transform().position(), {0, 5, 0}, 0.01f);
}

TEST_F(JointTest, AJointPulledHarderThanItsBreakForceBreaksAndIsDestroyed) {
    Rigidbody* body = Ball("Held", {0, 5, 0}, 0.2f, true);
    auto* joint = body->gameObject().AddComponent<FixedJoint>();
    joint->breakForce(50.0f);
    Handle<FixedJoint> kept(joint);
    Steps(10);
    ASSERT_TRUE(kept);
    body->AddForce({0, 0, 5000});
    Steps(3);
    EXPECT_FALSE(kept);
    Steps(20);
    EXPECT_GT(body->transform().position().z, 0.5f);
}

// Limits of -10 and 45 degrees: turned either way, the hinge ends at the limit on that side.
TEST_F(JointTest, AHingeTurnsOnlyAboutItsAxisAndStopsAtTheLimitOnEachSide) {
    const float pushes[] = {5.0f, -5.0f};
    const float expected[] = {45.0f, -10.0f};
    for (int i = 0; i < 2; ++i) {
        Rigidbody* door = Ball("Door", {0, 5, 0}, 0.3f);
        door->angularDrag(0.0f);
        auto* hinge = door->gameObject().AddComponent<HingeJoint>();
        hinge->axis({0, 1, 0});
        hinge->useLimits(true);
        hinge->limits({-10.0f, 45.0f});
        Steps(1);
        door->AddTorque({0, pushes[i], 0}, ForceMode::VelocityChange);
        door->AddForce({3, 3, 3}, ForceMode::VelocityChange);
        Steps(150);
        ExpectNear(door->transform().position(), {0, 5, 0}, 0.01f);
        EXPECT_NEAR(hinge->angle(), expected[i], 2.0f);
        // Positive angles turn the body positively about the axis.
        EXPECT_NEAR(Mathf::DeltaAngle(0.0f, door->transform().eulerAngles().y), expected[i], 2.0f);
        EXPECT_NEAR(door->transform().up().y, 1.0f, 1e-3f);
        Object::Destroy(&door->gameObject());
        Steps(1);
    }
}

TEST_F(JointTest, AHingeMotorTurnsAtItsSpeed) {
    Rigidbody* wheel = Ball("Wheel", {0, 5, 0}, 0.3f);
    wheel->angularDrag(0.0f);
    auto* hinge = wheel->gameObject().AddComponent<HingeJoint>();
    hinge->axis({1, 0, 0});
    hinge->useMotor(true);
    hinge->motor({90.0f, 100.0f});
    Steps(50);
    EXPECT_NEAR(wheel->angularVelocity().x, 90.0f * Mathf::Deg2Rad, 0.05f);
}

TEST_F(JointTest, AConfigurableJointLocksWhatItLocksAndDrivesWhatItDrives) {
    Rigidbody* body = Ball("Driven", {0, 5, 0}, 0.3f, true);
    auto* joint = body->gameObject().AddComponent<ConfigurableJoint>();
    joint->xMotion(ConfigurableJointMotion::Locked);
    joint->yMotion(ConfigurableJointMotion::Limited);
    joint->zMotion(ConfigurableJointMotion::Free);
    joint->linearLimit({0.5f});
    joint->angularXMotion(ConfigurableJointMotion::Locked);
    joint->angularYMotion(ConfigurableJointMotion::Locked);
    joint->angularZMotion(ConfigurableJointMotion::Locked);
    joint->zDrive({200.0f, 20.0f, Mathf::Infinity});
    joint->targetPosition({0, 0, 2});
    body->velocity({4, 0, 0});
    Steps(150);
    Vector3 p = body->transform().position();
    EXPECT_NEAR(p.x, 0.0f, 0.01f);
    // Gravity pulls it down to the end of its limited Y range.
    EXPECT_NEAR(p.y, 4.5f, 0.02f);
    // The drive takes it to its target along the free axis.
    EXPECT_NEAR(p.z, 2.0f, 0.1f);
}

TEST_F(JointTest, ASpringJointPullsBackTowardItsRestOffset) {
    Rigidbody* body = Ball("Bob", {0, 5, 0}, 0.3f);
    auto* spring = body->gameObject().AddComponent<SpringJoint>();
    spring->spring(100.0f);
    spring->damper(5.0f);
    Steps(1);
    body->velocity({0, 0, 5});
    Steps(5);
    EXPECT_GT(body->transform().position().z, 0.1f);
    Steps(300);
    EXPECT_NEAR(body->transform().position().z, 0.0f, 0.05f);
}

}  // namespace
