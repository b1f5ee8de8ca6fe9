#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;

// Breaks text into the lines it is drawn as: at each '\n', and between words wherever a
// line would grow wider than the box (a single word wider than the box keeps its line).
class TextLayout {
public:
    static std::vector<std::string> Lines(Font& font, std::string_view text, int pixelSize, float maxWidth);
};

}  // namespace engine
