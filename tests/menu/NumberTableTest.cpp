/*
 * Runs the number table component for two frames and picks its log lines by their prefix: the sums
 * n x (n + 1) / 2 for n = 0 to 37, so 38 lines, and a single closing line with 37 x 38 / 2 = 703.
 */
#include <gtest/gtest.h>

#include <string>

#include "DevToolsFixture.h"
#include "menu/calculateNumbers.h"

namespace {

using NumberTableTest = DevToolsFixture;

TEST_F(NumberTableTest, LogsEachRunningSumUpTo703AndThenTheLastOnce) {
    LoadScene("NumberTable", [] { engine::GameObject::Create("Numbers")->AddComponent<calculateNumbers>(); });
    Frames(2);
    const std::vector<std::string> sums = InfosStartingWith("Levels until 640 = ");
    ASSERT_EQ(sums.size(), 38u);
    EXPECT_EQ(sums.front(), "Levels until 640 = 0 | Result: 0");
    EXPECT_EQ(sums[1], "Levels until 640 = 1 | Result: 1");
    EXPECT_EQ(sums[4], "Levels until 640 = 4 | Result: 10");
    EXPECT_EQ(sums.back(), "Levels until 640 = 37 | Result: 703");
    EXPECT_EQ(InfosStartingWith("Levels  = "), std::vector<std::string>{"Levels  = 37 | Result: 703"});
}

}  // namespace
