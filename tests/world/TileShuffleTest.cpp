/*
 * Shuffles the numbers 0 to count - 1, so sorting the result must give back the plain sequence if
 * no tile was lost or doubled. Each call of the helper starts a new shuffler from its seed, which
 * lets two calls with one seed be compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "world/TileShuffle.h"

namespace {

std::vector<int> Shuffled(std::uint32_t seed, int count = 100) {
    std::vector<int> items(static_cast<std::size_t>(count));
    std::iota(items.begin(), items.end(), 0);
    TileShuffle(seed).Shuffle(items);
    return items;
}

TEST(TileShuffle, KeepsEveryTileExactlyOnce) {
    std::vector<int> items = Shuffled(4321);
    std::sort(items.begin(), items.end());
    std::vector<int> all(100);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(items, all);
}

TEST(TileShuffle, ASeedGivesTheSameOrderEveryTime) {
    EXPECT_EQ(Shuffled(777), Shuffled(777));
    std::vector<int> identity(100);
    std::iota(identity.begin(), identity.end(), 0);
    // Without this check a shuffle that left the list as it was would pass too.
    EXPECT_NE(Shuffled(777), identity);
}

TEST(TileShuffle, AnotherSeedGivesAnotherOrder) { EXPECT_NE(Shuffled(10), Shuffled(9998)); }

TEST(TileShuffle, DrawsStayInsideTheirRange) {
    TileShuffle shuffle(5);
    for (int i = 0; i < 1000; ++i) {
        const int j = shuffle.Next(3, 7);
        EXPECT_GE(j, 3);
        EXPECT_LE(j, 7);
    }
    // Both bounds are inclusive, so 9 is the one possible draw here.
    EXPECT_EQ(shuffle.Next(9, 9), 9);
}

TEST(TileShuffle, EmptyAndSingleListsAreLeftAlone) {
    EXPECT_TRUE(Shuffled(3, 0).empty());
    EXPECT_EQ(Shuffled(3, 1), std::vector<int>{0});
}

}  // namespace
