#include "platform/gfx/TextLayout.h"

#include "platform/gfx/Font.h"

namespace engine {

namespace {

// Words are split at single spaces, so a line of whole words is the paragraph's own text from
// its first word to its last. Spaces before a line's first word are dropped.
void WrapParagraph(Font& font, std::string_view paragraph, int pixelSize, float maxWidth,
                   std::vector<std::string_view>& out) {
    std::size_t lineStart = 0;
    std::size_t lineEnd = 0;
    bool lineEmpty = true;
    std::size_t pos = 0;
    while (pos <= paragraph.size()) {
        std::size_t space = paragraph.find(' ', pos);
        if (space == std::string_view::npos) space = paragraph.size();
        const bool startsALine =
            lineEmpty || font.MeasureWidth(paragraph.substr(lineStart, space - lineStart), pixelSize) > maxWidth;
        if (startsALine) {
            if (!lineEmpty) out.push_back(paragraph.substr(lineStart, lineEnd - lineStart));
            lineStart = pos;
            lineEmpty = space == pos;
        }
        lineEnd = space;
        pos = space + 1;
    }
    out.push_back(paragraph.substr(lineStart, lineEnd - lineStart));
}

}  // namespace

void TextLayout::Lines(Font& font, std::string_view text, int pixelSize, float maxWidth,
                       std::vector<std::string_view>& out) {
    out.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
        WrapParagraph(font, paragraph, pixelSize, maxWidth, out);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

}  // namespace engine
