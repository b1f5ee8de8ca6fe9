/*
 * Gives rendering tests a live runtime that draws into a 160 x 120 window. SetUp opens the window,
 * installs the subsystems on it and keeps a borrowed pointer to the renderer. A test then builds
 * its scene with the static helpers, calls Frame to draw it and compares single pixels through
 * FramePixel and Near. Render settings are global state, so they are reset both before and after a
 * test.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/EngineSetup.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitive.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/window/Window.h"

// A runtime drawing into a small offscreen window, with helpers to read its pixels.
class OffscreenFixture : public ::testing::Test {
protected:
    // Input and UI tests work out expected pixels from these two numbers, so changing them moves
    // what those tests probe.
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override {
        engine::WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        std::string error;
        // The window comes first because the configuration hands it to the subsystems. A failed
        // assertion here leaves SetUp early, and gtest then skips the test body.
        window_ = engine::Window::Open(settings, error);
        ASSERT_TRUE(window_) << error;
        runtime_ = std::make_unique<engine::Runtime>();
        engine::EngineConfig config;
        config.headless = false;
        config.window = window_;
        engine::InstallSubsystems(*runtime_, config);
        renderer_ = runtime_->GetSubsystem<engine::RenderSystem>();
        ASSERT_NE(renderer_, nullptr);
        ASSERT_TRUE(renderer_->ok()) << renderer_->error();
        engine::RenderSettings::Reset();
    }

    void TearDown() override {
        // The runtime goes before the window its subsystems use. Both resets do nothing on a
        // pointer that a test has already emptied.
        runtime_.reset();
        window_.reset();
        engine::RenderSettings::Reset();
    }

    // A camera at `position` looking at `target`.
    static engine::Camera* MakeCamera(engine::Vector3 position, engine::Vector3 target,
                                      const std::string& tag = "MainCamera") {
        engine::GameObject* object = engine::GameObject::Create("Camera");
        object->tag(tag);
        object->transform().position(position);
        object->transform().LookAt(target);
        auto* camera = object->AddComponent<engine::Camera>();
        camera->clearFlags(engine::CameraClearFlags::SolidColor);
        camera->backgroundColor(engine::Color::black());
        return camera;
    }

    static engine::GameObject* MakeCube(engine::Vector3 position, engine::Color color, float size = 1.0f) {
        engine::GameObject* cube = engine::CreatePrimitive(engine::PrimitiveType::Cube, "Cube", color);
        cube->transform().position(position);
        cube->transform().localScale({size, size, size});
        return cube;
    }

    // Surfaces show their own colour, so pixels can be compared with it.
    static void FlatLight() {
        engine::RenderSettings::ambientLight(engine::Color::white());
    }

    void Frame() { runtime_->RunFrame(1.0 / 60.0); }

    // The pixel at a point of the frame given in 0..1 from the bottom left.
    engine::Color FramePixel(float fx, float fy) {
        // Reads the whole frame back for a single pixel, and shows what the last Frame call drew.
        std::vector<std::uint8_t> rgba;
        renderer_->ReadFrame(rgba);
        return PixelOf(rgba, renderer_->frameWidth(), renderer_->frameHeight(), fx, fy);
    }

    static engine::Color PixelOf(const std::vector<std::uint8_t>& rgba, int width, int height, float fx, float fy) {
        // The clamp keeps a coordinate of 1.0 on the last pixel: 1.0 * 160 gives 160, held to 159.
        // The point (0.5, 0.5) becomes x 80 and y 60, so its four bytes start at (60 * 160 + 80) *
        // 4 = 38720.
        const int x = std::min(width - 1, static_cast<int>(fx * width));
        const int y = std::min(height - 1, static_cast<int>(fy * height));
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return engine::Color::FromBytes(p[0], p[1], p[2], p[3]);
    }

    // Alpha is left out of the comparison. The default tolerance is about 20 steps of an 8-bit
    // channel.
    static bool Near(engine::Color a, engine::Color b, float tolerance = 0.08f) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }

    std::shared_ptr<engine::Window> window_;
    std::unique_ptr<engine::Runtime> runtime_;
    // Borrowed from runtime_, so it dangles once the runtime is reset.
    engine::RenderSystem* renderer_ = nullptr;
};

namespace engine {
inline std::ostream& operator<<(std::ostream& os, const Color& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace engine
