#pragma once

#include <string_view>
#include <vector>

namespace engine {

class Font;

// Breaks text into the lines it is drawn as: at each '\n', and between words wherever a
// line would grow wider than the box (a single word wider than the box keeps its line).
class TextLayout {
public:
    // The lines are views into `text`, written over `out`: a label whose text changes every
    // second lays itself out again without allocating once `out` has grown.
    static void Lines(Font& font, std::string_view text, int pixelSize, float maxWidth,
                      std::vector<std::string_view>& out);
};

}  // namespace engine
