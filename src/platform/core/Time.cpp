#include "platform/core/Time.h"

#include "platform/core/Runtime.h"

namespace engine {

namespace {
const TimeState& Clock() { return Runtime::Current().clock(); }
}  // namespace

float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return Clock().inFixedStep ? Clock().fixedTime : Clock().time; }
float Time::deltaTime() { return Clock().inFixedStep ? Clock().fixedDeltaTime : Clock().deltaTime; }
float Time::unscaledDeltaTime() { return Clock().unscaledDeltaTime; }
float Time::unscaledTime() { return static_cast<float>(Clock().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(Clock().realtime); }
double Time::realtimeAsDouble() { return Clock().realtime; }
float Time::fixedDeltaTime() { return Clock().fixedDeltaTime; }
void Time::fixedDeltaTime(float value) {
    if (value > 0.0f) Runtime::Current().clock().fixedDeltaTime = value;
}
float Time::fixedTime() { return static_cast<float>(Clock().fixedTime); }
float Time::timeScale() { return Clock().timeScale; }
void Time::timeScale(float value) {
    if (value >= 0.0f) Runtime::Current().clock().timeScale = value;
}
float Time::maximumDeltaTime() { return Clock().maximumDeltaTime; }
std::int64_t Time::frameCount() { return Clock().frameCount; }
bool Time::inFixedTimeStep() { return Clock().inFixedStep; }

}  // namespace engine
