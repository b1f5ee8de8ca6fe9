#pragma once

#include <optional>

#include "platform/input/InputScript.h"

namespace engine {

class Runtime;

// What the engine needs to know to put its subsystems together.
struct EngineConfig {
    bool headless = true;
    // Replayed instead of the devices (--input).
    std::optional<InputScript> inputScript;
};

// Adds every subsystem of the engine to a fresh runtime, in frame order. Input comes first,
// so the UI routes this frame's pointers before any Update; a window plugs its own devices
// and audio output into the input and audio subsystems afterwards.
void InstallSubsystems(Runtime& runtime, const EngineConfig& config);

}  // namespace engine
