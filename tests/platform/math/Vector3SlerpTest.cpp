#include <gtest/gtest.h>

#include "platform/math/Vector3.h"
#include "support/CaseName.h"
#include "support/ExpectNear.h"

using namespace engine;

namespace {

using support::ExpectNear;

struct SlerpCase {
    const char* name;
    Vector3 from;
    Vector3 to;
    float t;
    Vector3 expected;
};

class Vector3Slerp : public ::testing::TestWithParam<SlerpCase> {};

TEST_P(Vector3Slerp, SwingsByAngleAndGrowsByLength) {
    ExpectNear(Vector3::Slerp(GetParam().from, GetParam().to, GetParam().t), GetParam().expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Vector3Slerp,
    ::testing::Values(
        // A quarter turn halved: 45 degrees, length 1.
        SlerpCase{"QuarterTurnHalfway", {1, 0, 0}, {0, 0, 1}, 0.5f, {0.70710678f, 0, 0.70710678f}},
        // Same direction: lengths meet linearly.
        SlerpCase{"SameDirectionLengthsLinear", {0, 0, 1}, {0, 0, 3}, 0.5f, {0, 0, 2}},
        // A quarter turn with the length doubling.
        SlerpCase{"TurnAndGrow", {1, 0, 0}, {0, 2, 0}, 0.5f, {1.06066017f, 1.06066017f, 0}},
        // From or to the origin there is no direction: a straight line.
        SlerpCase{"FromZeroIsStraight", {0, 0, 0}, {0.2f, -0.2f, 0.4f}, 0.5f, {0.1f, -0.1f, 0.2f}},
        SlerpCase{"ToZeroIsStraight", {0.2f, -0.2f, 0.4f}, {0, 0, 0}, 0.5f, {0.1f, -0.1f, 0.2f}},
        // Past the end is the end.
        SlerpCase{"ClampedAboveOne", {1, 0, 0}, {0, 1, 0}, 2.0f, {0, 1, 0}}),
    CaseName());

TEST(Vector3SlerpTest, OppositeDirectionsSwingAtFullLength) {
    const Vector3 half = Vector3::Slerp({0, 0, 2}, {0, 0, -2}, 0.5f);
    EXPECT_NEAR(half.magnitude(), 2.0f, 1e-4f);
    EXPECT_NEAR(half.z, 0.0f, 1e-4f);
}

TEST(Vector3SlerpTest, RepeatedHalvingClosesOnTheTarget) {
    Vector3 at{0.22f, -0.22f, 0.0f};
    const Vector3 target{0.0f, -0.1f, 0.05f};
    for (int i = 0; i < 30; ++i) at = Vector3::Slerp(at, target, 0.5f);
    EXPECT_TRUE(at == target);
}

}  // namespace
