#include "platform/gfx/TextLayout.h"

#include "platform/gfx/Font.h"

namespace engine {

namespace {

void WrapParagraph(Font& font, std::string_view paragraph, int pixelSize, float maxWidth,
                   std::vector<std::string>& out) {
    std::string line;
    std::size_t pos = 0;
    while (pos <= paragraph.size()) {
        std::size_t space = paragraph.find(' ', pos);
        if (space == std::string_view::npos) space = paragraph.size();
        const std::string_view word = paragraph.substr(pos, space - pos);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (!line.empty() && font.MeasureWidth(candidate, pixelSize) > maxWidth) {
            out.push_back(line);
            line = std::string(word);
        } else {
            line = std::move(candidate);
        }
        pos = space + 1;
    }
    out.push_back(line);
}

}  // namespace

std::vector<std::string> TextLayout::Lines(Font& font, std::string_view text, int pixelSize, float maxWidth) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
        WrapParagraph(font, paragraph, pixelSize, maxWidth, lines);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace engine
