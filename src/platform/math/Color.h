/*
 * A plain colour value with named constants, channel-by-channel arithmetic and blending. The
 * operators do not clamp, so sums and products may leave 0..1 until clamped is called.
 */
#pragma once

#include "platform/math/Mathf.h"

namespace engine {

// A colour as four floats; channels are meant to lie in 0..1 and are clamped when drawn.
struct Color {
    // The defaults make opaque white, which leaves another colour unchanged when multiplied with
    // it.
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // Transparent black, so blending towards it darkens as well as fades: halfway from white, all
    // four channels are 0.5.
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color yellow() { return {1.0f, 0.92f, 0.016f, 1.0f}; }
    static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color gray() { return grey(); }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    // From 0..255 channels.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // The float divisor avoids integer division: 128 gives about 0.502. Nothing is clamped, so
        // 510 gives 2.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha too, so halving an opaque colour also makes it half transparent.
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Compares the floats exactly, so colours that differ only by rounding are unequal.
    bool operator==(const Color& o) const = default;

    // Every channel clamped to 0..1, as the renderer draws it.
    Color clamped() const {
        return {Mathf::Clamp01(r), Mathf::Clamp01(g), Mathf::Clamp01(b), Mathf::Clamp01(a)};
    }
    static Color Lerp(Color from, Color to, float t) {
        // Only the weight is clamped; end colours outside 0..1 pass through.
        float k = Mathf::Clamp01(t);
        return {from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k, from.b + (to.b - from.b) * k,
                from.a + (to.a - from.a) * k};
    }
};

}  // namespace engine
