#pragma once

#include <memory>
#include <vector>

#include "platform/core/Subsystem.h"
#include "platform/input/Gyroscope.h"
#include "platform/input/InputBackend.h"
#include "platform/input/InputState.h"
#include "platform/input/VRDevice.h"

namespace engine {

// Reads the devices at each frame start into the state that Input serves. Every device is
// an interface: the window plugs in its own, tests plug in scripted ones.
class InputSystem : public Subsystem {
public:
    InputSystem();
    ~InputSystem() override;

    void BeginFrame() override;

    void SetBackend(std::unique_ptr<InputBackend> backend);
    void SetGyroscope(std::unique_ptr<Gyroscope> gyroscope);
    void SetVRDevice(std::unique_ptr<VRDevice> device);

    InputBackend& backend() { return *backend_; }
    Gyroscope& gyroscope() { return *gyroscope_; }
    VRDevice& vrDevice() { return *vr_; }
    InputState& state() { return state_; }

    // The installed input system of the running game; null when there is none.
    static InputSystem* Current();

private:
    std::unique_ptr<InputBackend> backend_;
    std::unique_ptr<Gyroscope> gyroscope_;
    std::unique_ptr<VRDevice> vr_;
    InputState state_;
    std::vector<InputEvent> events_;
};

}  // namespace engine
