/*
 * Answers time queries from the current runtime's clock, without keeping a copy. During a fixed
 * step the general time and delta follow the fixed clock, so the same game code works in either
 * kind of update.
 */
#include "platform/core/Time.h"

#include "platform/core/Runtime.h"

namespace engine {

namespace {
const TimeState& Now() { return Runtime::Current().clock(); }
}  // namespace

float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return Now().inFixedStep ? Now().fixedTime : Now().time; }
float Time::deltaTime() { return Now().inFixedStep ? Now().fixedDeltaTime : Now().deltaTime; }
float Time::unscaledDeltaTime() { return Now().unscaledDeltaTime; }
float Time::unscaledTime() { return static_cast<float>(Now().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(Now().realtime); }
double Time::realtimeAsDouble() { return Now().realtime; }
float Time::fixedDeltaTime() { return Now().fixedDeltaTime; }
void Time::fixedDeltaTime(float value) {
    // Zero, negative and NaN values fail this test and leave the old step in place.
    if (value > 0.0f) Runtime::Current().clock().fixedDeltaTime = value;
}
float Time::fixedTime() { return static_cast<float>(Now().fixedTime); }
float Time::timeScale() { return Now().timeScale; }
void Time::timeScale(float value) {
    // Unlike the fixed step, zero is accepted here; NaN is ignored along with negative values.
    if (value >= 0.0f) Runtime::Current().clock().timeScale = value;
}
float Time::maximumDeltaTime() { return Now().maximumDeltaTime; }
std::int64_t Time::frameCount() { return Now().frameCount; }
bool Time::inFixedTimeStep() { return Now().inFixedStep; }

}  // namespace engine
