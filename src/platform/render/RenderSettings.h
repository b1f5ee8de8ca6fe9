#pragma once

#include "platform/math/Color.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

// Scene-wide lighting, fog and sky. Ambient light comes from the sky above and the ground
// below, so faces that turn away from the sun still show their shape.
class RenderSettings {
public:
    static Color ambientSkyColor() { return state().ambientSky; }
    static void ambientSkyColor(Color c) { state().ambientSky = c; }
    static Color ambientGroundColor() { return state().ambientGround; }
    static void ambientGroundColor(Color c) { state().ambientGround = c; }
    // One flat ambient colour: sets sky and ground alike.
    static Color ambientLight() { return state().ambientSky; }
    static void ambientLight(Color c) { state().ambientSky = c; state().ambientGround = c; }

    static bool fog() { return state().fog; }
    static void fog(bool on) { state().fog = on; }
    static Color fogColor() { return state().fogColor; }
    static void fogColor(Color c) { state().fogColor = c; }
    static FogMode fogMode() { return state().fogMode; }
    static void fogMode(FogMode m) { state().fogMode = m; }
    static float fogDensity() { return state().fogDensity; }
    static void fogDensity(float d) { state().fogDensity = d; }
    static float fogStartDistance() { return state().fogStart; }
    static void fogStartDistance(float d) { state().fogStart = d; }
    static float fogEndDistance() { return state().fogEnd; }
    static void fogEndDistance(float d) { state().fogEnd = d; }

    // The sky that cameras clearing to the skybox show: zenith above, horizon at eye level,
    // ground colour below it.
    static Color skyZenithColor() { return state().skyZenith; }
    static void skyZenithColor(Color c) { state().skyZenith = c; }
    static Color skyHorizonColor() { return state().skyHorizon; }
    static void skyHorizonColor(Color c) { state().skyHorizon = c; }
    static Color skyGroundColor() { return state().skyGround; }
    static void skyGroundColor(Color c) { state().skyGround = c; }

    // Back to the defaults (each scene builder sets what it wants; tests start clean).
    static void Reset() { state() = State{}; }

private:
    struct State {
        Color ambientSky{0.45f, 0.48f, 0.55f};
        Color ambientGround{0.22f, 0.21f, 0.20f};
        bool fog = false;
        Color fogColor{0.5f, 0.55f, 0.6f};
        FogMode fogMode = FogMode::Linear;
        float fogDensity = 0.01f;
        float fogStart = 30.0f;
        float fogEnd = 300.0f;
        Color skyZenith{0.25f, 0.38f, 0.62f};
        Color skyHorizon{0.66f, 0.72f, 0.78f};
        Color skyGround{0.30f, 0.29f, 0.27f};
    };
    static State& state() {
        static State s;
        return s;
    }
};

}  // namespace engine
