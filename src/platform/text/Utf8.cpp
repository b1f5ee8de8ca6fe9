/*
 * Splits bytes into well-formed UTF-8 sequences, with one decoder behind validation, replacement
 * and stepping. A length of 0 marks a byte that starts no sequence; callers then move on by
 * exactly one byte, so their loops always advance and pick up again at the next good sequence.
 */
#include "platform/text/Utf8.h"

namespace engine {

namespace {

const char kReplacement[] = "\xEF\xBF\xBD";

std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

struct Sequence {
    std::size_t length = 0;  // 0: no well-formed sequence starts here
    int codepoint = 0;
};

// The index must lie inside the text, as the first byte is read unchecked.
Sequence SequenceAt(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[i + k]); };
    std::uint8_t c = byte(0);
    if (c < 0x80) return {1, c};
    std::size_t length;
    std::uint32_t min;
    std::uint32_t code;
    if ((c & 0xE0) == 0xC0) { length = 2; min = 0x80; code = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { length = 3; min = 0x800; code = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { length = 4; min = 0x10000; code = c & 0x07; }
    else return {};
    // A sequence cut off by the end of the text is ill-formed; this also keeps the reads below in
    // bounds.
    if (i + length > text.size()) return {};
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) return {};
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        code = (code << 6) | (byte(k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    return {length, static_cast<int>(code)};
}

// The bytes that start no well-formed sequence.
std::size_t IllFormedBytes(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceAt(text, i).length;
        count += length == 0 ? 1 : 0;
        // A cut sequence counts once per byte: E2 82 before 'A' gives two, and 'A' still reads as
        // itself.
        i += length == 0 ? 1 : length;
    }
    return count;
}

}  // namespace

std::size_t Utf8::SequenceLength(std::string_view text, std::size_t i) { return SequenceAt(text, i).length; }

int Utf8::NextCodepoint(std::string_view text, std::size_t& pos, int invalid) {
    const Sequence sequence = SequenceAt(text, pos);
    pos += sequence.length == 0 ? 1 : sequence.length;
    return sequence.length == 0 ? invalid : sequence.codepoint;
}

std::string Utf8::Decode(const std::vector<std::uint8_t>& bytes) {
    // Sized exactly first: each bad byte grows to three, and damaged data may be nothing else.
    std::string out;
    // The array size includes the terminator, so subtracting 2 leaves the two bytes each bad byte
    // adds: five bytes with two bad ones reserve 9.
    out.reserve(bytes.size() + IllFormedBytes(AsText(bytes)) * (sizeof(kReplacement) - 2));
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t length = SequenceLength(AsText(bytes), i);
        if (length == 0) {
            out += kReplacement;
            ++i;
        } else {
            out.append(reinterpret_cast<const char*>(&bytes[i]), length);
            i += length;
        }
    }
    return out;
}

bool Utf8::IsValid(const std::vector<std::uint8_t>& bytes) { return IllFormedBytes(AsText(bytes)) == 0; }

}  // namespace engine
