#pragma once

#include <cstdint>

namespace engine {

// The frame clock of the running game.
class Time {
public:
    // Scaled seconds since the start of the process (the fixed time inside FixedUpdate).
    static float time();
    static double timeAsDouble();
    // Scaled frame time (the fixed step inside FixedUpdate).
    static float deltaTime();
    static float unscaledDeltaTime();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static double realtimeAsDouble();
    static float fixedDeltaTime();
    static void fixedDeltaTime(float value);
    static float fixedTime();
    static float timeScale();
    // Negative values are ignored.
    static void timeScale(float value);
    static float maximumDeltaTime();
    static std::int64_t frameCount();
    static bool inFixedTimeStep();
};

}  // namespace engine
