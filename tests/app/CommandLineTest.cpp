/*
 * Checks the command-line parser from both sides: which arguments it takes and which it refuses,
 * with the exact message. One test reads a long command line into Options, two parameterised
 * suites run tables of bad and good arguments, and the last tests tie the usage text and the
 * account rule to the same limits. The cases on either side of a limit belong together, so a
 * changed limit means changing both tables and the usage test.
 */
#include <gtest/gtest.h>

#include "CommandLine.h"

namespace {

// Gives the flags in a single call, so a flag that swallowed its neighbour's value would show up
// as a wrong field further on.
TEST(CommandLineTest, ReadsEveryFlag) {
    auto parsed = CommandLine::Parse({"--headless", "--seconds", "12.5", "--frames", "10", "--scene", "_Scene02",
                                      "--account", "a1", "--name", "N", "--offline", "--cloud-dir", "/tmp/c", "--seed",
                                      "99", "--screenshot", "s.png", "--input", "in.txt", "--log-level", "warning"});
    // An assertion, not an expectation: it ends the test on a parse error, before the dereferences
    // below touch values that were never set.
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

// A command line to refuse. The name becomes part of the test's name, so it must be unique in the
// table and made of letters and digits; the error is the whole message expected, not a part of it.
struct BadCase {
    const char* name;
    std::vector<std::string> args;
    std::string error;
};

class CommandLineRefuses : public ::testing::TestWithParam<BadCase> {};

// Compares the full text, so rewording a message in the parser means changing the cases here as
// well.
TEST_P(CommandLineRefuses, WithOneLineNamingTheProblem) {
    EXPECT_EQ(CommandLine::Parse(GetParam().args).error, GetParam().error);
}

// One character more than the 64 that AcceptsTheWidestPlainAccountId lets through.
const std::string kLongAccount(65, 'a');

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRefuses,
    ::testing::Values(BadCase{"UnknownFlag", {"--bogus"}, "unknown option: --bogus"},
                      BadCase{"MissingValue", {"--seconds"}, "missing value for --seconds"},
                      BadCase{"NegativeSeconds", {"--seconds", "-1"}, "bad value for --seconds: '-1'"},
                      BadCase{"NanSeconds", {"--seconds", "nan"}, "bad value for --seconds: 'nan'"},
                      BadCase{"FractionOfFrames", {"--frames", "1.5"}, "bad value for --frames: '1.5'"},
                      BadCase{"SeedTooLarge", {"--seed", "4294967296"}, "bad value for --seed: '4294967296'"},
                      BadCase{"UnknownLogLevel", {"--log-level", "debug"}, "bad value for --log-level: 'debug'"},
                      BadCase{"AccountClimbsOut", {"--account", "../evil"}, "bad value for --account: '../evil'"},
                      BadCase{"AccountIsParent", {"--account", ".."}, "bad value for --account: '..'"},
                      BadCase{"AccountTooLong", {"--account", kLongAccount}, "bad value for --account: '" + kLongAccount + "'"},
                      BadCase{"AccountWithSpace", {"--account", "a b"}, "bad value for --account: 'a b'"},
                      // An option where a value belongs is the value left out, not the value.
                      BadCase{"OptionAsAccount", {"--account", "--offline"}, "missing value for --account (got the option --offline)"},
                      BadCase{"OptionAsScene", {"--scene", "--headless"}, "missing value for --scene (got the option --headless)"},
                      BadCase{"OptionAsScreenshot", {"--screenshot", "--help"}, "missing value for --screenshot (got the option --help)"},
                      // Every number flag takes the same plain decimal form.
                      BadCase{"HexSeconds", {"--seconds", "0x10"}, "bad value for --seconds: '0x10'"},
                      BadCase{"SpaceBeforeSeconds", {"--seconds", " 5"}, "bad value for --seconds: ' 5'"},
                      BadCase{"SpaceAfterSeconds", {"--seconds", "5 "}, "bad value for --seconds: '5 '"},
                      BadCase{"PlusSeconds", {"--seconds", "+5"}, "bad value for --seconds: '+5'"},
                      BadCase{"ExponentSeconds", {"--seconds", "1e3"}, "bad value for --seconds: '1e3'"},
                      BadCase{"InfiniteSeconds", {"--seconds", "inf"}, "bad value for --seconds: 'inf'"},
                      BadCase{"BarePointSeconds", {"--seconds", "5."}, "bad value for --seconds: '5.'"},
                      BadCase{"HexFrames", {"--frames", "0x10"}, "bad value for --frames: '0x10'"},
                      BadCase{"SpaceBeforeFrames", {"--frames", " 5"}, "bad value for --frames: ' 5'"},
                      BadCase{"HexSeed", {"--seed", "0x10"}, "bad value for --seed: '0x10'"},
                      BadCase{"SpaceBeforeSeed", {"--seed", " 5"}, "bad value for --seed: ' 5'"},
                      // Above the stated maximum a run would never end.
                      BadCase{"SecondsFarTooMany", {"--seconds", "1e308"}, "bad value for --seconds: '1e308'"},
                      BadCase{"SecondsAboveMaximum", {"--seconds", "1000000.5"}, "bad value for --seconds: '1000000.5'"},
                      BadCase{"SecondsHugeInDigits", {"--seconds", std::string(400, '9')}, "bad value for --seconds: '" + std::string(400, '9') + "'"},
                      BadCase{"FramesAboveMaximum", {"--frames", "100000001"}, "bad value for --frames: '100000001'"},
                      // No frame is drawn, so there is nothing to take a picture of.
                      BadCase{"ScreenshotOfNoFrames", {"--frames", "0", "--screenshot", "x.png"}, "--screenshot needs a drawn frame, and --frames 0 draws none"},
                      BadCase{"ScreenshotOfNoTime", {"--screenshot", "x.png", "--seconds", "0"}, "--screenshot needs a drawn frame, and --seconds 0 draws none"},
                      BadCase{"FramesBeyondAnyWhole", {"--frames", "99999999999999999999"}, "bad value for --frames: '99999999999999999999'"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

// A command line to accept. As above, the name ends up in the test's name and must be unique.
struct GoodNumber {
    const char* name;
    std::vector<std::string> args;
};

class CommandLineAccepts : public ::testing::TestWithParam<GoodNumber> {};

// An empty error is the sign of success; the parsed values themselves are not looked at here.
TEST_P(CommandLineAccepts, PlainDecimalsUpToTheMaximum) { EXPECT_EQ(CommandLine::Parse(GetParam().args).error, ""); }

// The accepted side of the limits: 1000000 seconds, 100000000 frames and seed 4294967295 are the
// largest values let through. Zero and leading zeros count as plain decimals. The name -x- shows
// that a leading dash alone does not turn a value into an option, unlike --offline in the refused
// cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineAccepts,
    ::testing::Values(GoodNumber{"ZeroSeconds", {"--seconds", "0"}}, GoodNumber{"FractionOfASecond", {"--seconds", "0.25"}},
                      GoodNumber{"MostSeconds", {"--seconds", "1000000"}}, GoodNumber{"LeadingZeros", {"--seconds", "007"}},
                      GoodNumber{"MostFrames", {"--frames", "100000000"}}, GoodNumber{"LargestSeed", {"--seed", "4294967295"}},
                      GoodNumber{"DashInsideAName", {"--name", "-x-"}}),
    [](const ::testing::TestParamInfo<GoodNumber>& info) { return std::string(info.param.name); });

TEST(CommandLineTest, TheUsageStatesTheLimits) {
    const std::string usage = CommandLine::Usage();
    // The closing bracket is part of the search on purpose: without it, a usage text that said
    // 10000000 would match too.
    EXPECT_NE(usage.find("at most 1000000)"), std::string::npos);
    EXPECT_NE(usage.find("at most 100000000)"), std::string::npos);
}

// The first id has the full 64 characters. The second mixes capitals, small letters, a digit, a
// hyphen, an underscore and a dot, so a dot within an id is fine although the id .. is refused.
TEST(CommandLineTest, AcceptsTheWidestPlainAccountId) {
    EXPECT_EQ(CommandLine::Parse({"--account", std::string(64, 'z')}).error, "");
    EXPECT_EQ(CommandLine::Parse({"--account", "A-b_c.9"}).error, "");
}

}  // namespace
