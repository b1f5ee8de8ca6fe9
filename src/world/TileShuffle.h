#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

// The generators' own seeded random source for the order of the tiles, apart from the engine's
// ranges, so the same seed lays the same field.
class TileShuffle {
public:
    explicit TileShuffle(std::uint32_t seed) : engine_(seed) {}

    // A whole number from low up to and including high.
    int Next(int low, int high) {
        if (high <= low) return low;
        const auto span = static_cast<std::uint32_t>(high - low) + 1u;
        return low + static_cast<int>(engine_() % span);
    }

    // Element i swaps with one drawn from i to the end, front to back.
    template <class T>
    void Shuffle(std::vector<T>& items) {
        const int n = static_cast<int>(items.size());
        for (int i = 0; i < n; ++i) std::swap(items[i], items[Next(i, n - 1)]);
    }

private:
    std::mt19937 engine_;
};
