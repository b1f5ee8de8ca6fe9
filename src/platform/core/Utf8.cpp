/*
 * Checks bytes one UTF-8 sequence at a time. Decoding and validation both step through the input
 * by the length SequenceLength returns, and differ only in what they do with a 0, which means
 * invalid.
 */
#include "platform/core/Utf8.h"

namespace engine {

namespace {

const char kReplacement[] = "\xEF\xBF\xBD";

std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

// The index must lie inside the text, since the first byte is read unchecked.
std::size_t Utf8::SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[i + k]); };
    std::uint8_t c = byte(0);
    if (c < 0x80) return 1;
    std::size_t length;
    std::uint32_t min;
    std::uint32_t code;
    // The lead byte gives the length and the top bits of the code; min is the smallest code that
    // needs that length.
    if ((c & 0xE0) == 0xC0) { length = 2; min = 0x80; code = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { length = 3; min = 0x800; code = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { length = 4; min = 0x10000; code = c & 0x07; }
    else return 0;
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) return 0;
        // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (byte(k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

std::string Utf8::Decode(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t length = SequenceLength(AsText(bytes), i);
        if (length == 0) {
            out += kReplacement;
            // Skipping a single byte lets decoding recover at the next good one: E2 82 41 gives
            // two replacements, then "A".
            ++i;
        } else {
            out.append(reinterpret_cast<const char*>(&bytes[i]), length);
            i += length;
        }
    }
    return out;
}

bool Utf8::IsValid(const std::vector<std::uint8_t>& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t length = SequenceLength(AsText(bytes), i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

}  // namespace engine
