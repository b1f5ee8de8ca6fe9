#pragma once

#include <cstdint>

namespace engine {

// The clock as the frame loop keeps it; Time reads it.
struct TimeState {
    double time = 0.0;
    double fixedTime = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double accumulator = 0.0;
    std::int64_t frameCount = 0;
    std::int64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

// Game time, real time and the fixed-step accumulator.
class Clock {
public:
    TimeState& state() { return state_; }
    const TimeState& state() const { return state_; }

    // A new frame with that much real time since the last one.
    void Advance(double realDeltaSeconds);
    // Starts the next fixed step when the accumulator holds one; false when none is due.
    bool BeginFixedStep();
    // The physics step of this fixed step is done: routines waiting for it may go on.
    void CountFixedStep() { state_.fixedStepCount += 1; }
    void EndFixedStep() { state_.inFixedStep = false; }

private:
    TimeState state_;
};

}  // namespace engine
