#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/gfx/Font.h"
#include "platform/math/Vector2.h"

namespace engine {

// A text laid out in its box: every glyph placed, in the box's units from its top-left
// corner, y growing downwards. Kept until the text, the font, the size or the box changes,
// so a steady label costs no layout (and no allocation) per frame.
class TextBlock {
public:
    // What the layout depends on.
    struct Key {
        std::uint64_t textVersion = 0;
        const Font* font = nullptr;
        int pixelSize = 0;
        // Box units per glyph pixel.
        float toUnits = 1.0f;
        Vector2 box;
        int column = 0;  // left, centre, right
        int row = 0;     // upper, middle, lower
        float lineSpacing = 1.0f;
        // Lines start on whole units (sharp small text on the screen).
        bool wholeUnits = false;
        bool operator==(const Key&) const = default;
    };

    // Lays the text out again unless the key is the one it was laid out for.
    const std::vector<Font::Quad>& Update(const Key& key, Font& font, std::string_view text);
    const std::vector<Font::Quad>& glyphs() const { return glyphs_; }

private:
    void Build(const Key& key, Font& font, std::string_view text);

    bool built_ = false;
    Key key_;
    std::vector<Font::Quad> glyphs_;
    std::vector<Font::Quad> line_;
    std::vector<std::string_view> lines_;  // views into the text, while it is laid out
};

}  // namespace engine
