#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gfx/TextBlock.h"
#include "platform/ui/Graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// A line (or lines, split at '\n') of text laid out inside its rectangle.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void text(std::string value) {
        if (value == text_) return;
        text_ = std::move(value);
        ++textVersion_;
    }
    // The same, reusing the text's own storage: a line rewritten every frame allocates nothing.
    void Assign(std::string_view value) {
        if (value == text_) return;
        text_.assign(value);
        ++textVersion_;
    }
    // Grows whenever the text changes.
    std::uint64_t textVersion() const { return textVersion_; }
    // The layout the renderer keeps of it.
    TextBlock& block() const { return block_; }

    // Font size in canvas units.
    int fontSize = 24;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;

private:
    std::string text_;
    std::uint64_t textVersion_ = 1;
    mutable TextBlock block_;
};

}  // namespace engine
