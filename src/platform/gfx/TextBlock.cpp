/*
 * Places a text's glyphs in a box and keeps them until the key changes. Build breaks the text into
 * lines, measures and aligns each one, then scales its quads from glyph pixels to box units.
 */
#include "platform/gfx/TextBlock.h"

#include <cmath>

#include "platform/gfx/TextLayout.h"

namespace engine {

const std::vector<Font::Quad>& TextBlock::Update(const Key& key, Font& font, std::string_view text) {
    // The text itself is not compared, so a caller must change textVersion along with it.
    if (!built_ || !(key == key_)) {
        Build(key, font, text);
        key_ = key;
        built_ = true;
    }
    return glyphs_;
}

void TextBlock::Build(const Key& key, Font& font, std::string_view text) {
    glyphs_.clear();
    const float toUnits = key.toUnits;
    // Wrapping works in glyph pixels: a box 200 wide at 0.5 units per pixel allows 400.
    TextLayout::Lines(font, text, key.pixelSize, key.box.x / toUnits, lines_);
    const std::vector<std::string_view>& lines = lines_;
    const Font::Atlas& atlas = font.AtlasFor(key.pixelSize);
    const float lineHeight = atlas.lineHeight * toUnits * key.lineSpacing;
    const float block = lineHeight * static_cast<float>(lines.size());
    float top = 0.0f;  // from the box's top, downwards
    // A box 100 high with a block of 40 starts at 30; a block taller than the box spills over
    // equally above and below.
    if (key.row == 1) top = (key.box.y - block) * 0.5f;
    if (key.row == 2) top = key.box.y - block;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float width = font.MeasureWidth(lines[i], key.pixelSize) * toUnits;
        float left = 0.0f;
        if (key.column == 1) left = (key.box.x - width) * 0.5f;
        if (key.column == 2) left = key.box.x - width;
        float baseline = top + static_cast<float>(i) * lineHeight + atlas.ascent * toUnits;
        if (key.wholeUnits) {
            left = std::round(left);
            baseline = std::round(baseline);
        }
        line_.clear();
        // Laid out from the origin, so the scaled quads only need left and baseline added.
        font.Layout(lines[i], key.pixelSize, 0.0f, 0.0f, line_);
        for (const Font::Quad& q : line_)
            glyphs_.push_back({left + q.x0 * toUnits, baseline + q.y0 * toUnits, left + q.x1 * toUnits,
                               baseline + q.y1 * toUnits, q.s0, q.t0, q.s1, q.t1});
    }
}

}  // namespace engine
