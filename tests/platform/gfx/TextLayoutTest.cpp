/*
 * Checks how text is split into lines for a box of a given width. Each case is one parameter: the
 * text, a sample whose measured width sets the box, and the expected lines, which a single test
 * body compares whole.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/Font.h"
#include "platform/gfx/TextLayout.h"

using namespace engine;

namespace {

struct LinesCase {
    const char* name;
    const char* text;
    const char* widest;  // the box is as wide as this text; null for a wide box
    std::vector<std::string> lines;
};

class TextLayoutTest : public ::testing::TestWithParam<LinesCase> {
protected:
    void SetUp() override {
        font_ = Font::Default();
        if (!font_) GTEST_SKIP() << "DejaVu Sans is not installed";
    }
    std::shared_ptr<Font> font_;
};

constexpr int kSize = 20;

TEST_P(TextLayoutTest, BreaksTheTextIntoItsLines) {
    const LinesCase& c = GetParam();
    // The half pixel keeps a line exactly as wide as the sample from wrapping through rounding.
    const float width = c.widest == nullptr ? 1e6f : font_->MeasureWidth(c.widest, kSize) + 0.5f;
    // The stale entry proves that Lines replaces the vector's contents instead of adding to them.
    std::vector<std::string_view> lines{"left from before"};
    TextLayout::Lines(*font_, c.text, kSize, width, lines);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), c.lines);
}

// With a box as wide as "aa aa", five words split two, two, one, and the space at each break
// belongs to neither line.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextLayoutTest,
    ::testing::Values(LinesCase{"OneLineInAWideBox", "the dead are coming", nullptr, {"the dead are coming"}},
                      LinesCase{"WrapsBetweenWords", "aa aa aa aa aa", "aa aa", {"aa aa", "aa aa", "aa"}},
                      LinesCase{"BreaksAtNewLines", "aa\nbb\n\ncc", nullptr, {"aa", "bb", "", "cc"}},
                      LinesCase{"AWordWiderThanTheBoxKeepsItsLine", "aaaaaaaa bb", "aa", {"aaaaaaaa", "bb"}},
                      LinesCase{"SpacesBeforeAWrappedLineAreDropped", "aa   bb", "aa", {"aa", "bb"}},
                      LinesCase{"SpacesInsideALineStay", "aa  bb", nullptr, {"aa  bb"}},
                      LinesCase{"LeadingSpacesAreDropped", "  aa", nullptr, {"aa"}},
                      LinesCase{"TrailingSpacesStay", "aa ", nullptr, {"aa "}},
                      LinesCase{"EmptyTextIsOneEmptyLine", "", nullptr, {""}}),
    [](const ::testing::TestParamInfo<LinesCase>& info) { return std::string(info.param.name); });

}  // namespace
