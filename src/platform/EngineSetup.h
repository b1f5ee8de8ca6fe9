#pragma once

#include <memory>
#include <optional>

#include "platform/input/InputScript.h"

namespace engine {

class Runtime;
class Window;

// What the engine needs to know to put its subsystems together.
struct EngineConfig {
    bool headless = true;
    // The open window to draw into, hear through and read devices from; needed unless headless.
    std::shared_ptr<Window> window;
    // Replayed instead of the devices (--input).
    std::optional<InputScript> inputScript;
};

// Adds every subsystem of the engine to a fresh runtime, in frame order. The window's events
// are read first, then input, so the UI routes this frame's pointers before any Update; the
// window plugs its own devices and audio output into the input and audio subsystems.
void InstallSubsystems(Runtime& runtime, const EngineConfig& config);

}  // namespace engine
