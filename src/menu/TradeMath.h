#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Prices and balances of the menu's trades in 64 bits: a count from a stored file times a unit
// price never overflows, and a balance never wraps round to a negative one.
struct TradeMath {
    // count x unit; a negative count (a damaged stored file) never makes a price that pays the player.
    static constexpr std::int64_t Price(int count, int unit) {
        return std::max<std::int64_t>(0, static_cast<std::int64_t>(count) * unit);
    }
    // a x b for a, b >= 0, held at the largest 64-bit value.
    static constexpr std::int64_t Times(std::int64_t a, std::int64_t b) {
        if (a <= 0 || b <= 0) return 0;
        return a > std::numeric_limits<std::int64_t>::max() / b ? std::numeric_limits<std::int64_t>::max() : a * b;
    }
    static constexpr bool Affords(int balance, std::int64_t price) { return balance - price >= 0; }
    // balance + amount, held within the 32-bit range.
    static constexpr int Add(int balance, std::int64_t amount) {
        const std::int64_t sum = balance + amount;
        return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    }
};
