/*
 * Pulls each frame's events from the backend and applies them in order to the state the game
 * reads. The constructor fills every device slot and the setters ignore null, so the accessors can
 * dereference without a check.
 */
#include "platform/input/InputSystem.h"

#include "platform/core/Runtime.h"
#include "platform/input/AbsentGyroscope.h"
#include "platform/input/AbsentVRDevice.h"
#include "platform/input/NullInputBackend.h"

namespace engine {

InputSystem::InputSystem()
    : backend_(std::make_unique<NullInputBackend>()),
      gyroscope_(std::make_unique<AbsentGyroscope>()),
      vr_(std::make_unique<AbsentVRDevice>()) {}

InputSystem::~InputSystem() = default;

void InputSystem::BeginFrame() {
    // Has to precede Apply, or the new events' edges would be wiped.
    state_.BeginFrame();
    events_.clear();
    backend_->Poll(Runtime::Current().clock().realtime, events_);
    for (const InputEvent& e : events_) state_.Apply(e);
}

void InputSystem::SetBackend(std::unique_ptr<InputBackend> backend) {
    // Destroys the previous backend, so references taken from backend() before this no longer
    // hold.
    if (backend) backend_ = std::move(backend);
}

void InputSystem::SetGyroscope(std::unique_ptr<Gyroscope> gyroscope) {
    if (gyroscope) gyroscope_ = std::move(gyroscope);
}

void InputSystem::SetVRDevice(std::unique_ptr<VRDevice> device) {
    if (device) vr_ = std::move(device);
}

InputSystem* InputSystem::Current() {
    return Runtime::Exists() ? Runtime::Current().GetSubsystem<InputSystem>() : nullptr;
}

}  // namespace engine
