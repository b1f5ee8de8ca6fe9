#pragma once

// A 1280 x 720 window on SDL's offscreen driver and a runtime drawing into it, for the
// benchmarks that time drawn frames without a display.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/EngineSetup.h"
#include "platform/core/Engine.h"
#include "platform/window/Window.h"

inline std::shared_ptr<engine::Window> OpenOffscreenWindow(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::WindowSettings settings;
    settings.width = 1280;
    settings.height = 720;
    settings.vsync = false;
    std::string error;
    std::shared_ptr<engine::Window> window = engine::Window::Open(settings, error);
    if (!window) state.SkipWithError(error.c_str());
    return window;
}

inline std::unique_ptr<engine::Runtime> WindowedRuntime(const std::shared_ptr<engine::Window>& window) {
    auto runtime = std::make_unique<engine::Runtime>();
    engine::EngineConfig config;
    config.headless = false;
    config.window = window;
    engine::InstallSubsystems(*runtime, config);
    return runtime;
}
