/*
 * Turns forces, torques, drag, constraints and mode switches into motion and checks the result
 * against numbers worked out for a 0.02 s step. The usual path is to make a ball, set its
 * properties, ask for a change, run steps, then read the velocity or pose back. Pushes are queued
 * until a step applies them, so the step between asking and reading matters. Tests that loop over
 * cases destroy their objects and step once more at the end of a round, because the next round
 * builds its ball in the same place.
 */
#include "PhysicsFixture.h"

#include "platform/physics/ConstantForce.h"

using namespace engine;

namespace {

class RigidbodyTest : public PhysicsFixture {};

// Shared by the linear and the angular test: the speed is in units a second along X in the first
// and in radians a second about Y in the second.
struct ModeCase {
    ForceMode mode;
    float expectedSpeed;  // after one 0.02 s step
};

// 10 along X on a body of mass 2. Force: 10 * 0.02 / 2; acceleration: 10 * 0.02;
// impulse: 10 / 2; velocity change: 10.
TEST_F(RigidbodyTest, EachForceModeChangesVelocityAsItsMassRuleSays) {
    const ModeCase cases[] = {
        {ForceMode::Force, 0.1f},
        {ForceMode::Acceleration, 0.2f},
        {ForceMode::Impulse, 5.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const ModeCase& c : cases) {
        Rigidbody* body = Ball("ball", {0, 5, 0});
        body->mass(2.0f);
        // The body carries gravity only when asked to, so X is the only axis that should change
        // here.
        body->angularDrag(0.0f);
        Steps(1);
        body->AddForce({10, 0, 0}, c.mode);
        // Nothing moves before the step applies it.
        ExpectNear(body->velocity(), {0, 0, 0});
        Steps(1);
        ExpectNear(body->velocity(), {c.expectedSpeed, 0, 0});
        Object::Destroy(&body->gameObject());
        Steps(1);
    }
}

// A ball of radius 0.5 and mass 1 has an inertia of 0.1; torque 1 about Y for one step.
TEST_F(RigidbodyTest, TorqueInEachModeTurnsAsItsInertiaRuleSays) {
    // With inertia 2/5 * 1 * 0.5² = 0.1, force gives 1 * 0.02 / 0.1 = 0.2, acceleration 1 * 0.02 =
    // 0.02, impulse 1 / 0.1 = 10 and velocity change 1.
    const ModeCase cases[] = {
        {ForceMode::Force, 0.2f},
        {ForceMode::Acceleration, 0.02f},
        {ForceMode::Impulse, 10.0f},
        {ForceMode::VelocityChange, 1.0f},
    };
    for (const ModeCase& c : cases) {
        Rigidbody* body = Ball("ball", {0, 5, 0});
        body->angularDrag(0.0f);
        // The impulse case reaches 10 rad/s, so the limit is set far above it; otherwise the clamp
        // could decide the result instead of the mode.
        body->maxAngularVelocity(1000.0f);
        Steps(1);
        body->AddTorque({0, 1, 0}, c.mode);
        Steps(1);
        ExpectNear(body->angularVelocity(), {0, c.expectedSpeed, 0});
        Object::Destroy(&body->gameObject());
        Steps(1);
    }
}

TEST_F(RigidbodyTest, ForcesAddedWhileTimeStandsStillAreDropped) {
    Rigidbody* body = Ball("ball", {0, 5, 0});
    Steps(1);
    Time::timeScale(0.0f);
    for (int i = 0; i < 10; ++i) {
        body->AddForce({100, 0, 0}, ForceMode::Impulse);
        body->AddTorque({0, 100, 0});
        runtime.RunFrame(0.02);
    }
    // Time has to run again for a step to happen. Had the pushes been kept, this step would apply
    // ten impulses of 100 at once and send a ball of mass 1 off at 1000 units a second.
    Time::timeScale(1.0f);
    Steps(1);
    ExpectNear(body->velocity(), {0, 0, 0});
    ExpectNear(body->angularVelocity(), {0, 0, 0});
}

struct BlastCase {
    const char* what;
    Vector3 at;
    // Zero means no fall-off: the blast then acts at full strength at any distance.
    float radius;
    // How far the blast is lowered when its direction is worked out, which tilts the push upwards.
    float upwards;
    Vector3 expectedVelocity;  // of a unit ball at the origin, force 100, one step
};

TEST_F(RigidbodyTest, ExplosionForceFallsOffFromTheNearestPointAndLiftsWithTheModifier) {
    const float s = 100.0f * 0.02f;  // full strength as a velocity after one step
    const float diagonal = 0.70710678f;
    // Distance counts from the ball's surface, not its centre. Half way out, the blast at 2.5 is 2
    // from the surface at 0.5, so 1 - 2/4 leaves half of s. At 5 the gap of 4.5 exceeds the radius
    // of 4 and nothing is left. In the last case the blast at (3, 0, 0) counts as (3, -3, 0), so
    // the push runs along (-1, 1, 0), with 1/√2 of s on each axis.
    const BlastCase cases[] = {
        {"at the surface", {0.5f, 0, 0}, 4.0f, 0.0f, {-s, 0, 0}},
        {"half way out", {2.5f, 0, 0}, 4.0f, 0.0f, {-s * 0.5f, 0, 0}},
        {"beyond the radius", {5.0f, 0, 0}, 4.0f, 0.0f, {0, 0, 0}},
        {"radius zero, far away", {50.0f, 0, 0}, 0.0f, 0.0f, {-s, 0, 0}},
        {"seen lower by its modifier", {3.0f, 0, 0}, 0.0f, 3.0f, {-s * diagonal, s * diagonal, 0}},
    };
    for (const BlastCase& c : cases) {
        SCOPED_TRACE(c.what);
        Rigidbody* body = Ball("ball", {0, 0, 0});
        Steps(1);
        body->AddExplosionForce(100.0f, c.at, c.radius, c.upwards);
        Steps(1);
        ExpectNear(body->velocity(), c.expectedVelocity);
        Object::Destroy(&body->gameObject());
        Steps(1);
    }
}

TEST_F(RigidbodyTest, ASleepingBodyIsWokenByAForce) {
    Floor();
    // The centre sits one radius above the floor, so the ball starts at rest in contact instead of
    // dropping.
    Rigidbody* body = Ball("ball", {0, 0.5f, 0}, 0.5f, true);
    Steps(200);
    // An assertion that ends the test, since waking a body that never slept would prove nothing.
    ASSERT_TRUE(body->IsSleeping());
    body->AddForce({0, 0, 200});
    // Read before any step: the call itself wakes the body, not the step that applies the force.
    EXPECT_FALSE(body->IsSleeping());
    Steps(5);
    EXPECT_GT(body->transform().position().z, 0.01f);
}

TEST_F(RigidbodyTest, BecomingKinematicStopsMotionAndKinematicBodiesIgnoreForces) {
    Rigidbody* body = Ball("ball", {0, 5, 0});
    body->velocity({3, 0, 0});
    body->angularVelocity({0, 2, 0});
    Steps(1);
    body->isKinematic(true);
    // No step runs between the two switches, so the velocities must be cleared by the switch
    // itself and not come back when the body is dynamic again.
    body->isKinematic(false);
    ExpectNear(body->velocity(), {0, 0, 0});
    ExpectNear(body->angularVelocity(), {0, 0, 0});
    body->isKinematic(true);
    Vector3 held = body->transform().position();
    body->AddForce({0, 0, 100}, ForceMode::VelocityChange);
    Steps(3);
    ExpectNear(body->transform().position(), held);
}

TEST_F(RigidbodyTest, FrozenAxesNeitherMoveNorTurn) {
    Rigidbody* body = Ball("ball", {0, 5, 0}, 0.5f, true);
    // Gravity is on and the velocity has an upward part, so the Y lock has to hold against both,
    // while X stays free and covers 10 * 0.02 * 1 = 0.2.
    body->constraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    body->velocity({1, 1, 0});
    body->AddTorque({5, 5, 5}, ForceMode::VelocityChange);
    Steps(10);
    Vector3 p = body->transform().position();
    EXPECT_NEAR(p.y, 5.0f, 1e-4f);
    EXPECT_NEAR(p.x, 0.2f, 1e-3f);
    EXPECT_TRUE(body->transform().rotation() == Quaternion::identity());
    // Letting go: gravity takes it.
    body->constraints(RigidbodyConstraints::None);
    // Ten steps of free fall drop it 9.81 * 0.02² * 55, about 0.22, which is well past the 0.1
    // asked for.
    Steps(10);
    EXPECT_LT(body->transform().position().y, 4.9f);
}

TEST_F(RigidbodyTest, DragSlowsByOneOverOnePlusDragTimesStep) {
    Rigidbody* body = Ball("ball", {0, 5, 0});
    body->drag(10.0f);
    body->velocity({6, 0, 0});
    Steps(1);
    // This comes to 6 / 1.2 = 5. Multiplying by 1 - drag * step would give 4.8, which the
    // tolerance rejects.
    EXPECT_NEAR(body->velocity().x, 6.0f / (1.0f + 10.0f * 0.02f), 1e-3f);
}

TEST_F(RigidbodyTest, AngularVelocityStaysWithinItsMaximum) {
    Rigidbody* body = Ball("ball", {0, 5, 0});
    body->maxAngularVelocity(3.0f);
    body->AddTorque({0, 0, 1000}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(body->angularVelocity().magnitude(), 3.0f, 1e-3f);
}

TEST_F(RigidbodyTest, AConstantForceOfItsWeightHoldsABodyUp) {
    Rigidbody* body = Ball("ball", {0, 5, 0}, 0.5f, true);
    body->mass(3.0f);
    // The upward force equals the weight, 3 * 9.81 = 29.43, so the net force is zero only if the
    // body's mass of 3 is used.
    body->gameObject().AddComponent<ConstantForce>()->force({0, 3.0f * 9.81f, 0});
    Steps(50);
    EXPECT_NEAR(body->transform().position().y, 5.0f, 1e-3f);
    body->GetComponent<ConstantForce>()->enabled(false);
    Steps(10);
    EXPECT_LT(body->transform().position().y, 4.9f);
}

TEST_F(RigidbodyTest, ForceAtAPositionOffTheCentreAlsoTurns) {
    Rigidbody* body = Ball("ball", {0, 5, 0});
    body->maxAngularVelocity(100.0f);
    Steps(1);
    // The point is in world space, one unit along X from the centre, which gives the force its
    // lever arm.
    body->AddForceAtPosition({0, 0, 10}, {1, 5, 0}, ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(body->velocity().z, 10.0f, 1e-3f);
    // r x F = (1,0,0) x (0,0,10) = (0,-10,0).
    EXPECT_LT(body->angularVelocity().y, -1.0f);
}

// A small ball at 200 units a second covers 4 units a step: a 0.2 thick wall lies
// between two of its positions. Continuous detection sweeps it and stops it there.
TEST_F(RigidbodyTest, ContinuousDetectionStopsAFastBodyAtAThinWall) {
    const CollisionDetectionMode modes[] = {CollisionDetectionMode::Discrete, CollisionDetectionMode::Continuous};
    for (CollisionDetectionMode mode : modes) {
        Box("Wall", {0, 0, 10}, {10, 10, 0.2f});
        Rigidbody* shot = Ball("Shot", {0, 0, 0}, 0.1f);
        shot->collisionDetectionMode(mode);
        shot->velocity({0, 0, 200});
        // Unswept, the ball stands at 4, 8, 12, 16 and 20, never touching the wall between 9.9 and
        // 10.1.
        Steps(5);
        float z = shot->transform().position().z;
        if (mode == CollisionDetectionMode::Discrete) EXPECT_GT(z, 10.0f);
        else EXPECT_LT(z, 10.0f);
        Object::Destroy(&shot->gameObject());
        Object::Destroy(GameObject::Find("Wall"));
        Steps(1);
    }
}

}  // namespace
