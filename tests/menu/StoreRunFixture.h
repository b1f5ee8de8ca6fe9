#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/DataFixture.h"
#include "data/PlayGamesSaveLoad_Data.h"
#include "menu/ActivateByTouch.h"
#include "menu/MenuPointerChange.h"
#include "menu/MenuRaycasterSelect.h"
#include "menu/ShopManager.h"
#include "platform/EngineSetup.h"
#include "platform/core/Engine.h"
#include "platform/input/InputScript.h"
#include "platform/json/JsonObject.h"
#include "platform/math/Mathf.h"
#include "platform/services/GameServices.h"
#include "platform/services/LocalGameServicesClient.h"
#include "platform/render/RenderSystem.h"
#include "platform/window/Screen.h"
#include "platform/window/Window.h"
#include "scenes/GameScenes.h"
#include "support/ReadFile.h"
#include "support/TemporaryFolder.h"

// Whole headless runs from the first scene, signed in to a local store in a temporary folder,
// and the input-script pieces that turn the view onto a board button and press it.
class StoreRunFixture : public DataFixture {
protected:
    void TearDown() override {
        engine::GameServices::Install(nullptr);
        ShopManager::ResetStaticState();
        ActivateByTouch::ResetStaticState();
        MenuPointerChange::ResetStaticState();
        MenuRaycasterSelect::ResetStaticState();
        DataFixture::TearDown();
    }

    // Runs the game for the seconds given, replaying the script; the check runs in the last frame.
    // With a picture path the frames are drawn offscreen and the last one is written there.
    void Run(const std::string& script, double seconds, const std::function<void()>& beforeEnd = {},
             const std::string& picture = {}) {
        engine::LocalAccount account;
        account.accountId = "a1";
        account.displayName = "N";
        engine::GameServices::Install(std::make_unique<engine::LocalGameServicesClient>(account, folder));
        engine::Screen::SetSize(1280, 720);
        std::shared_ptr<engine::Window> window;
        if (!picture.empty()) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            std::string error;
            window = engine::Window::Open(engine::WindowSettings{}, error);
            ASSERT_NE(window, nullptr) << error;
        }
        engine::Runtime runtime;
        engine::EngineConfig config;
        config.headless = window == nullptr;
        config.window = window;
        engine::InputScript parsed;
        std::string error;
        ASSERT_TRUE(engine::InputScript::Parse(script, parsed, error)) << error;
        config.inputScript = std::move(parsed);
        engine::InstallSubsystems(runtime, config);
        GameScenes::RegisterAll();
        ASSERT_TRUE(runtime.LoadSceneNow(GameScenes::FirstSceneName()));
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            runtime.RunFrame(1.0 / 60.0);
            for (auto& [frame, check] : checks)
                if (frame == i) check();
        }
        if (beforeEnd) beforeEnd();
        if (!picture.empty()) {
            std::string error;
            engine::RenderSystem* renderer = runtime.GetSubsystem<engine::RenderSystem>();
            ASSERT_NE(renderer, nullptr);
            EXPECT_TRUE(renderer->WriteScreenshot(picture, error)) << error;
        }
        // The quit finishes the saver's requests, so the store holds what was handed over.
        runtime.Shutdown();
        EXPECT_TRUE(PlayGamesSaveLoad_Data::Instance().Idle()) << "the saver still had requests after the quit";
    }

    support::TemporaryFolder temporary;
    const std::filesystem::path& folder = temporary.Path();
    std::filesystem::path saved = folder / "a1" / "game_save_name";
    std::vector<std::pair<int, std::function<void()>>> checks;
};

// A section's field in the stored document; none when the file or the field is missing.
inline std::optional<engine::JsonValue> StoredField(const std::filesystem::path& path, const char* section,
                                                    const char* field) {
    std::optional<engine::JsonObject> document = engine::JsonObject::Parse(ReadFile(path));
    if (!document) return std::nullopt;
    const engine::JsonValue* part = document->Find(section);
    if (part == nullptr) return std::nullopt;
    const engine::JsonValue* value = part->AsObject().Find(field);
    if (value == nullptr) return std::nullopt;
    return *value;
}

// A number in the stored document: a section's field; -1 when the file or the field is missing.
inline double Stored(const std::filesystem::path& path, const char* section, const char* field) {
    const std::optional<engine::JsonValue> value = StoredField(path, section, field);
    return value && value->IsNumber() ? value->AsNumber() : -1;
}

// A yes-or-no field of the stored document; none when the file or the field is missing.
inline std::optional<bool> StoredFlag(const std::filesystem::path& path, const char* section, const char* field) {
    const std::optional<engine::JsonValue> value = StoredField(path, section, field);
    if (!value || !value->IsBoolean()) return std::nullopt;
    return value->AsBoolean();
}

// The view's turn (yaw right, pitch down, in degrees) that looks from the eye at the target.
inline engine::Vector2 TurnTowards(engine::Vector3 eye, engine::Vector3 target) {
    const engine::Vector3 d = target - eye;
    const float yaw = std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg;
    const float pitch = -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * engine::Mathf::Rad2Deg;
    return {yaw, pitch};
}

// Drags on the right half of the screen that turn the view by the angles given: the touch look
// turns a fifteenth of a degree per pixel at 60 frames a second. Each drag is at most 300 pixels
// wide, moved in steps a few frames apart.
inline void AppendTurn(std::string& script, double& time, engine::Vector2 turn) {
    constexpr float kPixelsPerDegree = 15.0f;
    float dx = turn.x * kPixelsPerDegree;
    float dy = -turn.y * kPixelsPerDegree;
    char line[96];
    while (std::fabs(dx) > 0.01f || std::fabs(dy) > 0.01f) {
        const float stepX = std::clamp(dx, -300.0f, 300.0f);
        const float stepY = std::clamp(dy, -200.0f, 200.0f);
        float x = 960.0f - stepX / 2.0f, y = 360.0f - stepY / 2.0f;
        std::snprintf(line, sizeof line, "%.2f touch down 0 %.2f %.2f\n", time, x, y);
        script += line;
        for (int i = 1; i <= 4; ++i) {
            std::snprintf(line, sizeof line, "%.2f touch move 0 %.2f %.2f\n", time + 0.05 * i, x + stepX * i / 4.0f,
                          y + stepY * i / 4.0f);
            script += line;
        }
        std::snprintf(line, sizeof line, "%.2f touch up 0 %.2f %.2f\n", time + 0.3, x + stepX, y + stepY);
        script += line;
        dx -= stepX;
        dy -= stepY;
        time += 0.4;
    }
}

// A tap on the on-screen action button (bottom right).
inline void AppendActionTap(std::string& script, double& time) {
    char line[96];
    std::snprintf(line, sizeof line, "%.2f touch down 1 1088 144\n%.2f touch up 1 1088 144\n", time, time + 0.1);
    script += line;
    time += 0.4;
}
