/*
 * Draws values from two separate generators, so a shuffle does not shift the sequence of ranges.
 * Both start from fixed seeds, which makes runs repeat the same draws until InitState reseeds
 * them. Floats, points and rotations build on UnitInclusive, while integer ranges combine two raw
 * outputs.
 */
#include "platform/core/Random.h"

namespace engine {

namespace {
std::mt19937& Main() {
    static std::mt19937 generator(5489u);
    return generator;
}
std::mt19937& Shuffler() {
    static std::mt19937 generator(0x9e3779b9u);
    return generator;
}
// A uniform float in [0, 1] from 24 random bits.
float UnitInclusive() { return static_cast<float>(Main()() >> 8) / static_cast<float>((1u << 24) - 1u); }
}  // namespace

void Random::InitState(std::uint32_t seed) {
    Main().seed(seed);
    Shuffler().seed(seed ^ 0x9e3779b9u);
}

int Random::Range(int min, int max) {
    // Returns without a draw, and keeps the modulo below from dividing by a zero span.
    if (min == max) return min;
    bool reversed = min > max;
    // Range(5, 2) gives lo 3 and span 3, so results run from 3 to 5; long long holds even the
    // widest int span.
    long long lo = reversed ? static_cast<long long>(max) + 1 : min;
    long long span = reversed ? static_cast<long long>(min) - max : static_cast<long long>(max) - min;
    // 64 random bits reduced without noticeable bias for 32-bit spans.
    unsigned long long bits = (static_cast<unsigned long long>(Main()()) << 32) | Main()();
    return static_cast<int>(lo + static_cast<long long>(bits % static_cast<unsigned long long>(span)));
}

float Random::Range(float min, float max) { return min + (max - min) * UnitInclusive(); }

float Random::value() { return UnitInclusive(); }

Vector3 Random::insideUnitSphere() {
    while (true) {
        Vector3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Points outside the sphere are redrawn, which keeps the spread even but makes the number
        // of draws vary.
        if (v.sqrMagnitude() <= 1.0f) return v;
    }
}

Vector2 Random::insideUnitCircle() {
    while (true) {
        Vector2 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (v.sqrMagnitude() <= 1.0f) return v;
    }
}

Vector3 Random::onUnitSphere() {
    while (true) {
        Vector3 v = insideUnitSphere();
        if (v.sqrMagnitude() > 1e-6f) return v.normalized();
    }
}

Quaternion Random::rotation() {
    return Quaternion::Euler(Range(0.0f, 360.0f), Range(0.0f, 360.0f), Range(0.0f, 360.0f));
}

std::mt19937& Random::ShuffleEngine() { return Shuffler(); }

}  // namespace engine
