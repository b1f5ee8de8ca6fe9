#include <gtest/gtest.h>

#include <cmath>

#include "combat/SkillRecharge.h"
#include "support/CaseName.h"

namespace {

// The countdown over frames of 1 s, with nothing on screen to show it.
struct FillCase {
    const char* name;
    float wait;
    float countdown;
    // The fill after each of the first frames.
    std::vector<float> fills;
};

class SkillRechargeFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(SkillRechargeFillTest, FillsWithTheElapsedShareOfTheWait) {
    const FillCase& c = GetParam();
    SkillRecharge recharge;
    recharge.waitTime = c.wait;
    recharge.onePercent = c.wait / 100.0f;
    float countdown = c.countdown;
    for (std::size_t frame = 0; frame < c.fills.size(); ++frame) {
        SCOPED_TRACE(frame);
        recharge.Frame(countdown, 1.0f);
        const float fill = std::fmin(1.0f, std::fmax(0.0f, SkillRecharge::Fill(c.wait, countdown, recharge.onePercent)));
        EXPECT_NEAR(fill, c.fills[frame], 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Waits, SkillRechargeFillTest,
    ::testing::Values(
        FillCase{"GrenadeAtLevelThreeFillsOverSixSeconds", 6.0f, 6.0f,
                 {1.0f / 6.0f, 2.0f / 6.0f, 3.0f / 6.0f, 4.0f / 6.0f, 5.0f / 6.0f, 1.0f}},
        // After a detonation the C4 counts 20 s; at level 3 its fill spans only the last 6.
        FillCase{"C4AtLevelThreeStaysEmptyForFourteenSeconds", 6.0f, 20.0f,
                 {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f / 6.0f, 2.0f / 6.0f}}),
    CaseName());

TEST(SkillRechargeTest, AWaitOfNothingIsFullNotUndefined) {
    EXPECT_EQ(SkillRecharge::Fill(0.0f, 0.0f, 0.0f), 1.0f);
    EXPECT_EQ(SkillRecharge::Fill(0.0f, -0.5f, 0.0f), 1.0f);
}

TEST(SkillRechargeTest, CountsDownThenReportsReady) {
    SkillRecharge recharge;
    recharge.waitTime = 2.0f;
    recharge.onePercent = 0.02f;
    float countdown = 2.0f;
    EXPECT_TRUE(recharge.Frame(countdown, 1.0f));
    EXPECT_TRUE(recharge.Frame(countdown, 1.0f));
    EXPECT_FALSE(recharge.Frame(countdown, 1.0f));
}

}  // namespace
