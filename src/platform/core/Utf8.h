#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Utf8 {
public:
    // The bytes as UTF-8 text; each invalid sequence becomes U+FFFD. Never throws.
    static std::string Decode(const std::vector<std::uint8_t>& bytes);
    static bool IsValid(const std::vector<std::uint8_t>& bytes);
};

}  // namespace engine
