#pragma once

namespace engine {

class Runtime;

// What the engine needs to know to put its subsystems together.
struct EngineConfig {
    bool headless = true;
};

// Adds every subsystem of the engine to a fresh runtime, in frame order.
void InstallSubsystems(Runtime& runtime, const EngineConfig& config);

}  // namespace engine
