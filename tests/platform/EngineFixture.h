/*
 * Base for tests that need a running engine. The constructor sets the screen size, installs the
 * subsystems, swaps in the scripted input and only then starts capturing log lines, so warnings
 * from the set-up itself are not counted. Tests push touches, run frames and read the two lists.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/EngineSetup.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/window/Screen.h"

// A fresh runtime with every engine subsystem, a hand-fed input script and a 1280 x 720 screen.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() {
        engine::Screen::SetSize(1280, 720);
        engine::InstallSubsystems(runtime, engine::EngineConfig{});
        auto scripted = std::make_unique<engine::ScriptedInputBackend>();
        // Taken before the move below, after which the input system owns the backend.
        input = scripted.get();
        runtime.GetSubsystem<engine::InputSystem>()->SetBackend(std::move(scripted));
        engine::Log::SetLevel(engine::LogLevel::Info);
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    // The sink captures this, so it must be gone before the lists are destroyed.
    ~EngineFixture() override { engine::Log::SetSink({}); }

    void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) runtime.RunFrame(seconds);
    }
    void Touch(engine::InputEvent::Type type, int finger, float x, float y) {
        input->Push(engine::InputEvent::Touch(type, finger, {x, y}));
    }

    engine::Runtime runtime;
    engine::ScriptedInputBackend* input = nullptr;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};
