#pragma once

#include <cstdint>

namespace engine {

// 32-bit integer arithmetic that wraps as two's complement, never undefined behaviour.
// Balances and counters come from stored files, so any value may meet any addition.
struct IntMath {
    static constexpr int WrapAdd(int a, int b) {
        return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
    }
    static constexpr int WrapSub(int a, int b) {
        return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
    }
    static constexpr int WrapMul(int a, int b) {
        return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
    }
    // Keeps the low 32 bits of a wider result.
    static constexpr int Wrap(std::int64_t v) { return static_cast<int>(static_cast<std::uint32_t>(v)); }
};

}  // namespace engine
