/*
 * Fixes the rotation conventions the rest of the engine can rely on: the order of Euler axes, the
 * left-handed sense of turning, and the range in which angles are read back. Most checks rotate a
 * known axis and look at where it lands, which tests the convention and not the stored components.
 * A few vector rules for zero length, clamping and cross product order follow at the end.
 */
#include <gtest/gtest.h>

#include "platform/math/Quaternion.h"
#include "support/CaseName.h"
#include "support/ExpectNear.h"

using namespace engine;

namespace {

using support::ExpectNear;

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    // Z 90 takes right to up; X 90 then takes up to forward; Y 90 takes forward to right.
    Quaternion q = Quaternion::Euler(90, 90, 90);
    ExpectNear(q * Vector3::right(), Vector3::right());
    // In a product the right-hand factor acts first, so the turn about forward (Z) stands last in
    // the expression.
    Quaternion manual = Quaternion::AngleAxis(90, Vector3::up()) * Quaternion::AngleAxis(90, Vector3::right()) *
                        Quaternion::AngleAxis(90, Vector3::forward());
    EXPECT_TRUE(q == manual);
}

TEST(QuaternionTest, LeftHandedYawTurnsForwardToTheRight) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
}

struct EulerCase {
    const char* name;
    Vector3 in;
    Vector3 out;
};

class EulerReadBack : public ::testing::TestWithParam<EulerCase> {};

// The tolerance is in degrees. Angles return wrapped, so -10 reads as 350 and 370 as 10.
TEST_P(EulerReadBack, ComesBackInZeroTo360) {
    ExpectNear(Quaternion::Euler(GetParam().in).eulerAngles(), GetParam().out, 2e-2f);
}

// The half turn {45, 180, 0} is the same rotation as {135, 0, 180}; the case pins which of the two
// is read back.
INSTANTIATE_TEST_SUITE_P(Angles, EulerReadBack,
                         ::testing::Values(EulerCase{"Positive", {10, 20, 30}, {10, 20, 30}},
                                           EulerCase{"Negative", {-10, -20, -30}, {350, 340, 330}},
                                           EulerCase{"PastAFullTurn", {0, 370, 0}, {0, 10, 0}},
                                           EulerCase{"HalfTurnOfYaw", {45, 180, 0}, {45, 180, 0}},
                                           EulerCase{"None", {0, 0, 0}, {0, 0, 0}},
                                           EulerCase{"PitchNearlyStraightUp", {89.9f, 0, 0}, {89.9f, 0, 0}}),
                         CaseName());

TEST(QuaternionTest, LookRotationPointsForwardAlongTheDirection) {
    Vector3 dir = Vector3{1, 2, 3}.normalized();
    ExpectNear(Quaternion::LookRotation(dir) * Vector3::forward(), dir);
    // A zero vector gives no direction to look along, so the result is no rotation at all.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()) == Quaternion::identity());
    // Straight up still gives a valid rotation.
    ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
}

TEST(QuaternionTest, SlerpAndLerpClampT) {
    Quaternion a = Quaternion::identity();
    Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(Quaternion::Slerp(a, b, 2.0f) == b);
    EXPECT_TRUE(Quaternion::Lerp(a, b, -1.0f) == a);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 1e-2f);
}

TEST(VectorTest, NormalisingZeroGivesZero) {
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    // A t of 3 is held at 1; without the clamp this would be (3, 3, 3).
    EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3::one(), 3.0f), Vector3::one());
    // The order of the operands matters: swapped, the result would point left.
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
}

}  // namespace
