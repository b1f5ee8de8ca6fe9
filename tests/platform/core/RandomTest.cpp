/*
 * Checks the bounds and repeatability of the random numbers, with fixed seeds so that each run
 * draws the same values.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Random.h"

using namespace engine;

namespace {

TEST(RandomTest, IntegerRangeExcludesTheMaximum) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(0, 6));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

TEST(RandomTest, ReversedIntegerRangeGivesAboveMaxUpToMin) {
    Random::InitState(7);
    std::set<int> seen;
    // The first bound is included and the second excluded, even when reversed: 5 down to 2 gives
    // 5, 4 and 3.
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(5, 2));
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    EXPECT_EQ(Random::Range(4, 4), 4);
    // The width of this range does not fit in an int.
    int extreme = Random::Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(extreme, INT32_MAX);
}

TEST(RandomTest, FloatRangeStaysInsideBothEnds) {
    Random::InitState(7);
    for (int i = 0; i < 2000; ++i) {
        float v = Random::Range(-1.5f, 2.5f);
        EXPECT_GE(v, -1.5f);
        EXPECT_LE(v, 2.5f);
    }
}

TEST(RandomTest, TheSameSeedRepeatsAndShufflesDoNotDisturbRanges) {
    Random::InitState(42);
    int a = Random::Range(0, 1000000);
    Random::InitState(42);
    std::vector<int> cards{1, 2, 3, 4, 5};
    // Had Shuffle drawn from the same sequence, the next Range would differ from a.
    Random::Shuffle(cards);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

}  // namespace
