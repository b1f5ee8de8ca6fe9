/*
 * Checks UTF-8 decoding with one table of inputs, run through both the whole-buffer decoder and
 * the replacing iterator, so the two cannot drift apart unnoticed. Valid text comes through
 * unchanged, and bad input turns into U+FFFD, which the expected strings spell as EF BF BD.
 */
#include <gtest/gtest.h>

#include "platform/text/Utf8.h"
#include "platform/text/Utf8ReplacingIterator.h"

using engine::Utf8;
using engine::Utf8ReplacingIterator;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

struct Utf8Case {
    const char* name;
    std::string in;
    std::string out;
};

class Utf8Decode : public ::testing::TestWithParam<Utf8Case> {};

// The replacement goes byte by byte: the surrogate ED A0 80 gives three marks, and E2 82 cut off
// at the end gives two. The output can therefore be three times as long as the input.
TEST_P(Utf8Decode, KeepsValidTextAndReplacesEachBadSequence) {
    EXPECT_EQ(Utf8::Decode(Bytes(GetParam().in)), GetParam().out);
}

// The loader reads stored bytes through the iterator, so it must give what the decoder gives.
TEST_P(Utf8Decode, TheReplacingIteratorReadsTheSameWithoutACopy) {
    const std::string& in = GetParam().in;
    EXPECT_EQ(std::string(Utf8ReplacingIterator::Begin(in), Utf8ReplacingIterator::End(in)), GetParam().out);
}

// The last argument turns each row's name into the test's name, so names must be unique and use
// only characters gtest allows.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8Decode,
                         ::testing::Values(Utf8Case{"Ascii", "{\"a\":1}", "{\"a\":1}"},
                                           Utf8Case{"MultiByte", "Gr\xC3\xA4venmoor \xE2\x82\xAC \xF0\x9F\xA7\x9F", "Gr\xC3\xA4venmoor \xE2\x82\xAC \xF0\x9F\xA7\x9F"},
                                           Utf8Case{"StrayByte", "a\xFFz", "a\xEF\xBF\xBDz"},
                                           Utf8Case{"Overlong", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
                                           Utf8Case{"Surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
                                           Utf8Case{"CutShort", "end\xE2\x82", "end\xEF\xBF\xBD\xEF\xBF\xBD"},
                                           Utf8Case{"Empty", "", ""}),
                         [](const ::testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

TEST(Utf8Test, ValidityCheck) {
    EXPECT_TRUE(Utf8::IsValid(Bytes("plain")));
    // 0x80 is a continuation byte, which is invalid without a lead byte before it.
    EXPECT_FALSE(Utf8::IsValid(Bytes("bad\x80")));
}

}  // namespace
