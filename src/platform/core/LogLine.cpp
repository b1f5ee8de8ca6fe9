#include "platform/core/LogLine.h"

#include "platform/text/Utf8.h"

namespace engine {

namespace {

constexpr int kIllFormed = -1;
constexpr char kHex[] = "0123456789abcdef";

// The escape for one character or ill-formed byte, or nothing when it is shown as it is.
std::string_view EscapeFor(int codepoint, unsigned char firstByte, char (&buffer)[8]) {
    switch (codepoint) {
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: break;
    }
    if (codepoint == kIllFormed || codepoint < 0x20 || codepoint == 0x7F) {
        const unsigned value = codepoint == kIllFormed ? firstByte : static_cast<unsigned>(codepoint);
        buffer[0] = '\\';
        buffer[1] = 'x';
        buffer[2] = kHex[value >> 4];
        buffer[3] = kHex[value & 0x0F];
        return {buffer, 4};
    }
    // C1 controls (U+0085 and the terminal's U+009B among them) and the two line separators.
    if ((codepoint >= 0x80 && codepoint <= 0x9F) || codepoint == 0x2028 || codepoint == 0x2029) {
        buffer[0] = '\\';
        buffer[1] = 'u';
        for (int k = 0; k < 4; ++k) buffer[2 + k] = kHex[(codepoint >> (12 - 4 * k)) & 0x0F];
        return {buffer, 6};
    }
    return {};
}

// Appends the printable form of text while it fits; returns how many bytes of text did not.
std::size_t AppendVisible(std::string& out, std::string_view text) {
    char buffer[8];
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t next = i;
        const int codepoint = Utf8::NextCodepoint(text, next, kIllFormed);
        std::string_view shown = EscapeFor(codepoint, static_cast<unsigned char>(text[i]), buffer);
        if (shown.empty()) shown = text.substr(i, next - i);
        if (out.size() + shown.size() > LogLine::MaxBytes) return text.size() - i;
        out += shown;
        i = next;
    }
    return 0;
}

}  // namespace

void LogLine::Build(std::string& out, std::string_view head, std::string_view tail) {
    out.clear();
    std::size_t leftOut = AppendVisible(out, head);
    if (leftOut == 0) leftOut = AppendVisible(out, tail);
    else leftOut += tail.size();
    if (leftOut == 0) return;
    out += " [";
    out += std::to_string(leftOut);
    out += leftOut == 1 ? " byte left out]" : " bytes left out]";
}

}  // namespace engine
