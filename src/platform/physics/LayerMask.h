#pragma once

#include <initializer_list>

namespace engine {

// A set of layers (bit n for layer n), as queries take them.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }

    // The bit of one layer (0 to 31).
    static constexpr int Bit(int layer) { return static_cast<int>(1u << static_cast<unsigned>(layer)); }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        int bits = 0;
        for (int layer : layers) bits |= Bit(layer);
        return LayerMask(bits);
    }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & Bit(layer)) != 0; }
};

}  // namespace engine
