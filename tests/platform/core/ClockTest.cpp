/*
 * Checks a Clock without a runtime: how Advance turns real time into scaled and capped game time,
 * and how fixed steps of 0.02 s use up the accumulator.
 */
#include <gtest/gtest.h>

#include "platform/core/Clock.h"

using namespace engine;

namespace {

// Runs fixed steps until BeginFixedStep finds no whole one left, and returns how many there were.
// Each step begun is counted and then ended.
int StepsOf(Clock& clock) {
    int steps = 0;
    while (clock.BeginFixedStep()) {
        clock.CountFixedStep();
        clock.EndFixedStep();
        ++steps;
    }
    return steps;
}

TEST(ClockPartTest, AFrameAdvancesGameTimeByTheScaledDeltaUpToTheMaximum) {
    Clock clock;
    clock.state().timeScale = 2.0f;
    clock.Advance(0.1);
    EXPECT_FLOAT_EQ(clock.state().deltaTime, 0.2f);
    EXPECT_FLOAT_EQ(clock.state().unscaledDeltaTime, 0.1f);
    // Scaling gives 2.0 s, which is cut to a third; capping first and scaling after would give
    // 0.667. Realtime is not capped and reaches 0.1 + 1.0.
    clock.Advance(1.0);
    EXPECT_NEAR(clock.state().deltaTime, 1.0f / 3.0f, 1e-6);
    EXPECT_NEAR(clock.state().time, 0.2 + 1.0 / 3.0, 1e-6);
    EXPECT_DOUBLE_EQ(clock.state().realtime, 1.1);
    EXPECT_EQ(clock.state().frameCount, 2);
}

TEST(ClockPartTest, NegativeRealTimeCountsAsNone) {
    Clock clock;
    clock.Advance(-1.0);
    EXPECT_EQ(clock.state().time, 0.0);
    EXPECT_EQ(clock.state().realtime, 0.0);
}

TEST(ClockPartTest, FixedStepsTakeWhatTheAccumulatorHoldsAndKeepTheRest) {
    Clock clock;
    clock.Advance(0.05);
    EXPECT_EQ(StepsOf(clock), 2);
    EXPECT_NEAR(clock.state().accumulator, 0.01, 1e-9);
    EXPECT_NEAR(clock.state().fixedTime, 0.04, 1e-9);
    EXPECT_EQ(clock.state().fixedStepCount, 2);
    EXPECT_FALSE(clock.state().inFixedStep);
    clock.Advance(0.01);
    EXPECT_EQ(StepsOf(clock), 1);  // 0.01 + 0.01 makes a whole step, despite rounding
}

TEST(ClockPartTest, NoFixedStepWhileTimeStandsStill) {
    Clock clock;
    clock.Advance(0.1);
    clock.state().timeScale = 0.0f;
    // The accumulator could hold several steps by now, yet a zero scale stops them.
    EXPECT_EQ(StepsOf(clock), 0);
}

}  // namespace
