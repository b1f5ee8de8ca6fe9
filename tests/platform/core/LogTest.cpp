/*
 * Checks what reaches the log's sink: control and malformed bytes are shown as escapes, long lines
 * are cut with a note of what is missing, and levels below the chosen one are dropped. The fixture
 * installs a sink that collects lines, and the parameterised suites send one message each and
 * compare the single line that comes out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/LogLine.h"

using engine::Log;
using engine::LogLevel;
using engine::LogLine;

namespace {

// The lines the log shows, captured at info level.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetLevel(LogLevel::Info);
        // Copies the view into a string, so the line can be checked after the log call has
        // returned.
        Log::SetSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    // Log's state is static and the sink holds this, so a sink left in place would write into a
    // destroyed fixture. The level is reset because a test may raise it.
    void TearDown() override {
        Log::SetSink({});
        Log::SetLevel(LogLevel::Info);
    }
    std::vector<std::string> lines;
};

struct EscapeCase {
    const char* name;
    // A std::string rather than a C string, so that a case can contain a NUL byte.
    std::string message;
    std::string shown;
};

class LogEscape : public LogTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(LogEscape, ShowsControlBytesAsVisibleEscapes) {
    Log::Warning(GetParam().message);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], GetParam().shown);
}

// Line feed, return and tab get short escapes, other control bytes two hex digits, and decoded
// code points such as U+0085 or U+2028 four. Malformed input is escaped byte by byte: ED A0 80
// encodes a surrogate, which is not valid UTF-8. Some literals are split because a following hex
// digit, such as the 3 in 31m, would otherwise join the \x escape.
INSTANTIATE_TEST_SUITE_P(
    Messages, LogEscape,
    ::testing::Values(
        EscapeCase{"PlainText", "SIgned in = True UserName: --------------> Zed", "SIgned in = True UserName: --------------> Zed"},
        EscapeCase{"PrintableUtf8", "Gr\xC3\xA4venmoor \xE2\x82\xAC \xF0\x9F\xA7\x9F \\x1b", "Gr\xC3\xA4venmoor \xE2\x82\xAC \xF0\x9F\xA7\x9F \\x1b"},
        EscapeCase{"TerminalColour", "name \x1b[31mred\x1b[0m", "name \\x1b[31mred\\x1b[0m"},
        EscapeCase{"WindowTitle", "\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
        EscapeCase{"LineBreaks", "one\ntwo\r\tthree", "one\\ntwo\\r\\tthree"},
        EscapeCase{"NulAndDelete", std::string("a\0b\x7F", 4), "a\\x00b\\x7f"},
        EscapeCase{"C1Controls", "\xC2\x9B" "31m \xC2\x85", "\\u009b31m \\u0085"},
        EscapeCase{"LineSeparators", "a\xE2\x80\xA8" "b\xE2\x80\xA9", "a\\u2028b\\u2029"},
        EscapeCase{"IllFormedBytes", "\xFF\xC3(\xED\xA0\x80", "\\xff\\xc3(\\xed\\xa0\\x80"}),
    [](const ::testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

struct CutCase {
    const char* name;
    std::string message;
    std::string shownEnd;  // how the shown line ends
    std::size_t shownBytes;
};

class LogCut : public LogTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(LogCut, CutsALongLineSayingHowMuchWasLeftOut) {
    Log::Info(GetParam().message);
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines[0];
    // Guards the subtraction below, which would wrap round for a line shorter than the expected
    // ending.
    ASSERT_GE(line.size(), GetParam().shownEnd.size());
    EXPECT_EQ(line.substr(line.size() - GetParam().shownEnd.size()), GetParam().shownEnd);
    EXPECT_EQ(line.size(), GetParam().shownBytes);
}

const std::string kFull(LogLine::MaxBytes, 'a');

// The limit applies to the text before the note, and the note counts bytes of the message, not of
// its shown form. An escape byte needs four characters; with two places left it is dropped whole
// and counted as 1 byte. The added 18 is the length of " [1 byte left out]".
INSTANTIATE_TEST_SUITE_P(
    Lengths, LogCut,
    ::testing::Values(
        CutCase{"ExactlyTheLimit", kFull, "aaa", LogLine::MaxBytes},
        CutCase{"OneByteOver", kFull + "b", "a [1 byte left out]", LogLine::MaxBytes + 18},
        CutCase{"ManyBytesOver", kFull + std::string(10000, 'b'), "a [10000 bytes left out]", LogLine::MaxBytes + 23},
        // Neither a character nor an escape is split at the cut.
        CutCase{"CharacterAtTheCut", kFull.substr(1) + "\xC3\xA4", "a [2 bytes left out]", LogLine::MaxBytes - 1 + 19},
        CutCase{"EscapeAtTheCut", kFull.substr(2) + "\x1b", "a [1 byte left out]", LogLine::MaxBytes - 2 + 18}),
    [](const ::testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

TEST_F(LogTest, ALabelledTextIsShownAfterItsLabelAndCutWithIt) {
    Log::Info("Save string: ---> ", "{\"a\":1}\n");
    // 64 MiB of malformed bytes, each of which would be shown as four characters.
    const std::string document(64 << 20, '\xFF');
    Log::Info("Decoded: ---> ", document);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Save string: ---> {\"a\":1}\\n");
    const std::string shown = "Decoded: ---> ";
    // The label uses up part of the limit. Integer division drops the remainder, since a partly
    // fitting escape is left out whole.
    const std::size_t shownBadBytes = (LogLine::MaxBytes - shown.size()) / 4;
    EXPECT_EQ(lines[1].substr(0, shown.size() + 8), shown + "\\xff\\xff");
    EXPECT_EQ(lines[1].substr(shown.size() + shownBadBytes * 4),
              " [" + std::to_string(document.size() - shownBadBytes) + " bytes left out]");
}

TEST_F(LogTest, ALevelBelowTheShownOneWritesNothing) {
    Log::SetLevel(LogLevel::Warning);
    EXPECT_FALSE(Log::Shows(LogLevel::Info));
    EXPECT_TRUE(Log::Shows(LogLevel::Warning));
    Log::Info("dropped");
    Log::Info("dropped: ", "text");
    Log::Warning("kept");
    Log::Warning("kept: ", "in two parts");
    Log::Error("kept too");
    EXPECT_EQ(lines, (std::vector<std::string>{"kept", "kept: in two parts", "kept too"}));
}

}  // namespace
