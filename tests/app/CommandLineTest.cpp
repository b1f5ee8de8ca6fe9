#include <gtest/gtest.h>

#include "CommandLine.h"
#include "support/CaseName.h"

namespace {

TEST(CommandLineTest, ReadsEveryFlag) {
    auto parsed = CommandLine::Parse({"--headless", "--seconds", "12.5", "--frames", "10", "--scene", "_Scene02",
                                      "--account", "a1", "--name", "N", "--offline", "--cloud-dir", "/tmp/c", "--seed",
                                      "99", "--screenshot", "s.png", "--input", "in.txt", "--log-level", "warning"});
    ASSERT_EQ(parsed.error, "");
    const Options& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_DOUBLE_EQ(*o.seconds, 12.5);
    EXPECT_EQ(*o.frames, 10);
    EXPECT_EQ(o.scene, "_Scene02");
    EXPECT_EQ(o.account, "a1");
    EXPECT_EQ(o.name, "N");
    EXPECT_TRUE(o.offline);
    EXPECT_EQ(o.cloudDir, "/tmp/c");
    EXPECT_EQ(*o.seed, 99u);
    EXPECT_EQ(o.screenshot, "s.png");
    EXPECT_EQ(o.input, "in.txt");
    EXPECT_EQ(o.logLevel, engine::LogLevel::Warning);
}

struct BadCase {
    const char* name;
    std::vector<std::string> args;
    std::string error;
};

class CommandLineRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(CommandLineRefuses, WithOneLineNamingTheProblem) {
    EXPECT_EQ(CommandLine::Parse(GetParam().args).error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRefuses,
    ::testing::Values(BadCase{"UnknownOption", {"--bogus"}, "unknown option: --bogus"},
                      BadCase{"MissingValue", {"--seconds"}, "missing value for --seconds"},
                      BadCase{"NegativeSeconds", {"--seconds", "-1"}, "bad value for --seconds: '-1'"},
                      BadCase{"NotANumberSeconds", {"--seconds", "nan"}, "bad value for --seconds: 'nan'"},
                      BadCase{"FractionOfAFrame", {"--frames", "1.5"}, "bad value for --frames: '1.5'"},
                      BadCase{"SeedBeyond32Bits", {"--seed", "4294967296"}, "bad value for --seed: '4294967296'"},
                      BadCase{"UnknownLogLevel", {"--log-level", "debug"}, "bad value for --log-level: 'debug'"},
                      BadCase{"AccountLeavingTheStore", {"--account", "../evil"}, "bad value for --account: '../evil'"},
                      BadCase{"AccountOfTheParentFolder", {"--account", ".."}, "bad value for --account: '..'"},
                      BadCase{"AccountTooLong", {"--account", std::string(65, 'a')},
                              "bad value for --account: '" + std::string(65, 'a') + "'"},
                      BadCase{"AccountWithASpace", {"--account", "a b"}, "bad value for --account: 'a b'"}),
    CaseName());

TEST(CommandLineTest, AcceptsTheWidestPlainAccountId) {
    EXPECT_EQ(CommandLine::Parse({"--account", std::string(64, 'z')}).error, "");
    EXPECT_EQ(CommandLine::Parse({"--account", "A-b_c.9"}).error, "");
}

}  // namespace
