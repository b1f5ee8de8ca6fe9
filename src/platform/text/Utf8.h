#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Utf8 {
public:
    // The bytes as UTF-8 text; each invalid sequence becomes U+FFFD. Never throws.
    static std::string Decode(const std::vector<std::uint8_t>& bytes);
    static bool IsValid(const std::vector<std::uint8_t>& bytes);
    // Length of the well-formed sequence starting at text[i] (1 for ASCII), or 0 when there is none.
    static std::size_t SequenceLength(std::string_view text, std::size_t i);
    // The character at text[pos] as a code point, moving pos past it; a byte that starts no
    // well-formed sequence reads as `invalid` and moves pos on by one.
    static int NextCodepoint(std::string_view text, std::size_t& pos, int invalid = 0xFFFD);
};

}  // namespace engine
