#include <gtest/gtest.h>

#include <string>

#include "platform/math/Vector3.h"
#include "support/CaseName.h"

namespace {

struct SlerpCase {
    std::string name;
    engine::Vector3 from, to;
    float t;
    engine::Vector3 expected;
};

void PrintTo(const SlerpCase& c, std::ostream* os) { *os << c.name; }

class Vector3Slerp : public ::testing::TestWithParam<SlerpCase> {};

TEST_P(Vector3Slerp, TurnsByTheAngleAndRunsTheLength) {
    const SlerpCase& c = GetParam();
    const engine::Vector3 got = engine::Vector3::Slerp(c.from, c.to, c.t);
    EXPECT_NEAR(got.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(got.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(got.z, c.expected.z, 1e-4f);
}

constexpr float kHalf = 0.70710678f;

INSTANTIATE_TEST_SUITE_P(
    Vector3, Vector3Slerp,
    ::testing::Values(SlerpCase{"SquareHalfWay", {1, 0, 0}, {0, 0, 2}, 0.5f, {1.5f * kHalf, 0, 1.5f * kHalf}},
                      SlerpCase{"SameDirectionIsALerpOfLength", {0, 1, 0}, {0, 3, 0}, 0.5f, {0, 2, 0}},
                      SlerpCase{"FromZeroIsALerp", {0, 0, 0}, {0, 0, 4}, 0.5f, {0, 0, 2}},
                      SlerpCase{"FractionAboveOneStopsAtTheEnd", {1, 0, 0}, {0, 1, 0}, 3.0f, {0, 1, 0}},
                      SlerpCase{"OppositeTurnsAboutASquareAxis", {0, 0, 1}, {0, 0, -1}, 0.5f, {1, 0, 0}}),
    CaseName());

}  // namespace
