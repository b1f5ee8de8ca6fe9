#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

// The game's random ranges from one seeded generator; shuffles from a second one.
class Random {
public:
    // Seeds both generators (the shuffle one from a value derived from the seed).
    static void InitState(std::uint32_t seed);
    // min inclusive, max exclusive; with min > max a value in (max, min]; min == max gives min.
    static int Range(int min, int max);
    // Both ends inclusive.
    static float Range(float min, float max);
    static float value();
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
    static Quaternion rotation();
    // One of the items drawn from the range generator, or an empty one when there are none.
    template <class T>
    static T AnyOf(const std::vector<T>& items) {
        if (items.empty()) return T{};
        return items[static_cast<std::size_t>(Range(0, static_cast<int>(items.size())))];
    }
    // The generator that serves shuffles.
    static std::mt19937& ShuffleEngine();
    // Fisher-Yates with the shuffle generator.
    template <class Container>
    static void Shuffle(Container& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            std::size_t j = ShuffleEngine()() % i;
            std::swap(items[i - 1], items[j]);
        }
    }
};

}  // namespace engine
