/*
 * Checks text measuring and layout with the default font, load errors, UTF-8 decoding and the
 * frame rate counter. The decoding cases share one parameterised test that calls NextCodepoint
 * until the text is used up. The frame statistics need no font and get their frame times by hand.
 */
#include <gtest/gtest.h>

#include "platform/gfx/Font.h"
#include "platform/render/FrameStats.h"
#include "support/CaseName.h"

using namespace engine;

namespace {

TEST(FontTest, TheDefaultFontMeasuresTextByItsLettersAndSize) {
    std::shared_ptr<Font> font = Font::Default();
    ASSERT_NE(font, nullptr) << "DejaVu Sans missing";
    EXPECT_GT(font->MeasureWidth("WWWW", 20), font->MeasureWidth("iiii", 20));
    EXPECT_NEAR(font->MeasureWidth("Shards", 40), 2.0f * font->MeasureWidth("Shards", 20), 4.0f);
    std::vector<Font::Quad> quads;
    font->Layout("A b", 20, 10.0f, 30.0f, quads);
    ASSERT_EQ(quads.size(), 2u);  // the space has no glyph box
    EXPECT_LT(quads[0].y0, 30.0f);  // letters rise above the baseline
    EXPECT_GT(quads[1].x0, quads[0].x1 - 1.0f);
}

TEST(FontTest, AMissingOrBrokenFontIsAClearError) {
    std::string error;
    EXPECT_EQ(Font::Load("/nonexistent/font.ttf", error), nullptr);
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos);
    error.clear();
    // Unlike the path above, this is meant to name a file that can be read but holds no font.
    EXPECT_EQ(Font::Load("/etc/hostname", error), nullptr);
    EXPECT_FALSE(error.empty());
}

struct Utf8Case {
    const char* name;
    std::string text;
    std::vector<int> codepoints;
};

class FontUtf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(FontUtf8, DecodesCharactersAndReadsBrokenBytesAsQuestionMarks) {
    std::vector<int> decoded;
    const std::string& text = GetParam().text;
    // NextCodepoint moves pos itself, and has to do so on broken bytes too, or this loop would not
    // end.
    for (std::size_t pos = 0; pos < text.size();) decoded.push_back(Font::NextCodepoint(text, pos));
    EXPECT_EQ(decoded, GetParam().codepoints);
}

// C3 A9 decodes as (0x03 << 6) | 0x29 = 0xE9. C0 AF would spell "/" in two bytes where one is
// enough, which UTF-8 forbids, so each of the bytes becomes a question mark.
INSTANTIATE_TEST_SUITE_P(Cases, FontUtf8,
                         ::testing::Values(Utf8Case{"Ascii", "Ab", {'A', 'b'}}, Utf8Case{"TwoBytes", "\xC3\xA9", {0xE9}},
                                           Utf8Case{"ThreeBytes", "\xE2\x82\xAC!", {0x20AC, '!'}},
                                           Utf8Case{"CutShort", "\xC3", {'?'}},
                                           Utf8Case{"LoneContinuationByte", "\x80z", {'?', 'z'}},
                                           Utf8Case{"Overlong", "\xC0\xAF", {'?', '?'}}),
                         CaseName());

TEST(FrameStatsTest, ReportsEachWholeSecondsRateAndWorstFrame) {
    FrameStats stats;
    EXPECT_EQ(stats.framesPerSecond(), 0.0);
    for (int i = 0; i < 49; ++i) stats.AddFrame(0.02);
    stats.AddFrame(0.04);  // the 50th frame ends the second
    // The frames add up to 49 * 0.02 + 0.04 = 1.02 s, and the rate divides by that time rather
    // than by a flat second.
    EXPECT_NEAR(stats.framesPerSecond(), 50.0 / 1.02, 1e-6);
    EXPECT_DOUBLE_EQ(stats.worstFrameSeconds(), 0.04);
    for (int i = 0; i < 100; ++i) stats.AddFrame(0.01);
    EXPECT_NEAR(stats.framesPerSecond(), 100.0, 1e-6);
    // The worst frame starts over with each period, so the earlier 0.04 is gone.
    EXPECT_DOUBLE_EQ(stats.worstFrameSeconds(), 0.01);
}

}  // namespace
