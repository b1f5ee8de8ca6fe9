/*
 * Checks that a text block keeps its laid-out glyphs while the key stays the same and lays them
 * out again when a key field changes. The tests start from the fixture's 200 by 100 box at pixel
 * size 20, change the key around Update calls, and judge the result by glyph count or edges.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/gfx/Font.h"
#include "platform/gfx/TextBlock.h"

using namespace engine;

namespace {

class TextBlockTest : public ::testing::Test {
protected:
    void SetUp() override {
        font_ = Font::Default();
        if (!font_) GTEST_SKIP() << "DejaVu Sans is not installed";
        key_.textVersion = 1;
        key_.font = font_.get();
        key_.pixelSize = 20;
        key_.box = {200.0f, 100.0f};
    }

    float Right(const std::vector<Font::Quad>& glyphs) const {
        float right = 0.0f;
        for (const Font::Quad& q : glyphs) right = std::max(right, q.x1);
        return right;
    }

    std::shared_ptr<Font> font_;
    TextBlock::Key key_;
    TextBlock block_;
};

TEST_F(TextBlockTest, ASteadyKeyKeepsTheLayoutEvenWhenTheStringIsNotLookedAt) {
    const std::size_t glyphs = block_.Update(key_, *font_, "Shards 1250").size();
    // Same key: the text passed is not laid out again.
    EXPECT_EQ(block_.Update(key_, *font_, "").size(), glyphs);
    // The version stands in for the string, so new text shows up only once the version moves on.
    key_.textVersion = 2;
    EXPECT_TRUE(block_.Update(key_, *font_, "").empty());
}

TEST_F(TextBlockTest, ANewAlignmentBoxOrSizeLaysTheTextOutAgain) {
    const float leftAligned = Right(block_.Update(key_, *font_, "30 / 120"));
    key_.column = 2;
    EXPECT_NEAR(Right(block_.Update(key_, *font_, "30 / 120")), key_.box.x, 2.0f);
    key_.box.x = 300.0f;
    EXPECT_NEAR(Right(block_.Update(key_, *font_, "30 / 120")), 300.0f, 2.0f);
    key_.column = 0;
    key_.pixelSize = 40;
    // Column 0 is back, so the right edge measures text width: doubling the pixel size should far
    // exceed 1.5 times the old one.
    EXPECT_GT(Right(block_.Update(key_, *font_, "30 / 120")), leftAligned * 1.5f);
}

TEST_F(TextBlockTest, LinesTooWideForTheBoxWrapBelowEachOther) {
    key_.box = {120.0f, 200.0f};
    const std::vector<Font::Quad>& glyphs = block_.Update(key_, *font_, "the dead are coming");
    ASSERT_FALSE(glyphs.empty());
    EXPECT_GT(glyphs.back().y0, glyphs.front().y1);
    EXPECT_LE(Right(glyphs), key_.box.x + 1.0f);
}

}  // namespace
