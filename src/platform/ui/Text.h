#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// A line (or lines, split at '\n') of text laid out inside its rectangle.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void text(std::string value) { text_ = std::move(value); }

    // Font size in canvas units.
    int fontSize = 24;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;

private:
    std::string text_;
};

}  // namespace engine
