/*
 * Splits each frame's real time into unscaled time and scaled, capped game time, then pays the
 * game time out in fixed steps. Advance comes first in a frame, and BeginFixedStep then takes one
 * step per call until it returns false.
 */
#include "platform/core/Clock.h"

#include <algorithm>

namespace engine {

void Clock::Advance(double realDeltaSeconds) {
    if (realDeltaSeconds < 0.0) realDeltaSeconds = 0.0;
    state_.frameCount += 1;
    state_.realtime += realDeltaSeconds;
    state_.unscaledTime += realDeltaSeconds;
    state_.unscaledDeltaTime = static_cast<float>(realDeltaSeconds);
    // The cap applies after scaling: 0.1 s at scale 5 gives 0.5, cut to a third of a second.
    // Unscaled times keep the full frame.
    double scaled = std::min(realDeltaSeconds * state_.timeScale, static_cast<double>(state_.maximumDeltaTime));
    state_.deltaTime = static_cast<float>(scaled);
    state_.time += scaled;
    state_.accumulator += scaled;
}

bool Clock::BeginFixedStep() {
    const double step = state_.fixedDeltaTime;
    // A tiny tolerance so that 0.02 s frames of 0.02 s steps do not drift a step behind.
    if (state_.accumulator + 1e-9 >= step && state_.timeScale > 0.0f) {
        // With 0.05 banked and steps of 0.02, two steps run and about 0.01 stays for the next
        // frame.
        state_.accumulator -= step;
        state_.fixedTime += step;
        state_.inFixedStep = true;
        return true;
    }
    // The tolerance can leave the remainder just below zero.
    if (state_.accumulator < 0.0) state_.accumulator = 0.0;
    return false;
}

}  // namespace engine
