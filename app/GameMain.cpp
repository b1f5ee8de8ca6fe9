/*
 * Carries one run from parsed options to exit status. Run sets up logging, the random seed, the
 * game services, the window, the runtime with its subsystems and the first scene, in that order,
 * then hands over to the headless or the windowed loop. Both loops drive the current runtime and
 * share one stop test. A setup step that fails prints its reason and returns 2; the screenshot is
 * taken after the loop and before shutdown.
 */
#include "GameMain.h"

#include <SDL2/SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "data/Scene_Manager.h"
#include "platform/EngineSetup.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/gfx/PngWriter.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/CloudDirectory.h"
#include "platform/services/GameServices.h"
#include "platform/services/LocalGameServicesClient.h"
#include "platform/services/StoreNames.h"
#include "platform/window/Window.h"
#include "scenes/GameScenes.h"
#include "WindowResizer.h"

namespace {

// Also the length given to the first windowed frame, when there is no earlier frame to measure.
constexpr double kHeadlessFrameTime = 1.0 / 60.0;

// The operating-system user, when --account is not given.
std::string SystemUserName() {
    // The entry is null when the user id has no password record, as can happen in a container;
    // USER is tried next, and an empty name is the last resort.
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_name != nullptr) return entry->pw_name;
    const char* user = std::getenv("USER");
    return user != nullptr ? user : "";
}

// Installs the local game services; false (with the reason printed) when it cannot.
bool InstallGameServices(const Options& options) {
    engine::LocalAccount account;
    // Parse has already refused a bad --account, so the check below is there for the system user
    // name.
    account.accountId = options.account.empty() ? SystemUserName() : options.account;
    account.displayName = options.name;
    account.offline = options.offline;
    if (!engine::IsValidAccountId(account.accountId)) {
        // The id names a folder; an odd system user name plays offline rather than failing.
        engine::Log::Warning("User name '" + account.accountId + "' cannot name an account; playing offline");
        account.offline = true;
    }
    // An explicit folder wins, and the default is looked up only without one. A folder is needed
    // even for an offline account.
    std::filesystem::path root;
    if (!options.cloudDir.empty()) {
        root = options.cloudDir;
    } else if (auto found = engine::DefaultCloudDirectory()) {
        root = *found;
    } else {
        std::fprintf(stderr, "gravenmoor: no home folder to keep progress in; pass --cloud-dir DIR\n");
        return false;
    }
    engine::GameServices::Install(std::make_unique<engine::LocalGameServicesClient>(account, root));
    return true;
}

// Without a refresh to wait for, frames are spaced at least this far apart.
constexpr double kShortestFrame = 1.0 / 240.0;
// A frame after a stall (a debugger, a dragged window) counts as this long at most.
constexpr double kLongestFrame = 0.25;

// A screenshot replaces only a regular file (or makes a new one); false with the reason printed.
bool ScreenshotPathAllowed(const std::string& path) {
    std::string why;
    if (engine::PngWriter::CanWriteOver(path, why)) return true;
    std::fprintf(stderr, "gravenmoor: --screenshot refused: %s; give a new path or a regular file\n", why.c_str());
    return false;
}

// Asked before each frame with the number already run: with --frames 3 it lets frames through at
// 0, 1 and 2 and stops at 3. When both limits are set the first one reached ends the run; with
// neither it never does.
bool StopAfterThisFrame(const Options& options, long long frames) {
    if (options.frames && frames >= *options.frames) return true;
    // The small margin lets a clock that rounding left a hair short count as there; without it,
    // --seconds 1 could run a 61st frame of 1/60 s.
    return options.seconds && engine::Runtime::Current().clock().time + 1e-9 >= *options.seconds;
}

}  // namespace

int GameMain::Run(const Options& options) {
    // Comes first so that the level already holds for warnings from the steps below.
    engine::Log::SetLevel(options.logLevel);
    if (options.seed) engine::Random::InitState(*options.seed);
    if (options.headless && !options.screenshot.empty()) {
        std::fprintf(stderr, "gravenmoor: --screenshot needs a window; with no display, run with SDL_VIDEODRIVER=offscreen instead of --headless\n");
        return 2;
    }
    // Checked before anything is opened, so a bad path fails at once and not after a long run.
    if (!options.screenshot.empty() && !ScreenshotPathAllowed(options.screenshot)) return 2;
    if (!InstallGameServices(options)) return 2;
    // Stays null in a headless run.
    std::shared_ptr<engine::Window> window;
    if (!options.headless) {
        std::string error;
        window = engine::Window::Open(engine::WindowSettings{}, error);
        if (!window) {
            std::fprintf(stderr, "gravenmoor: %s; try --headless\n", error.c_str());
            return 2;
        }
    }
    // Declared after window, so on every return the runtime is destroyed while this function still
    // holds the window.
    engine::Runtime runtime;
    engine::EngineConfig config;
    config.headless = options.headless;
    config.window = window;
    if (!options.input.empty()) {
        engine::InputScript script;
        std::string error;
        if (!engine::InputScript::LoadFile(options.input, script, error)) {
            std::fprintf(stderr, "gravenmoor: %s\n", error.c_str());
            return 2;
        }
        config.inputScript = std::move(script);
    }
    // A script's screen lines size the window itself, so the picture fills it.
    std::optional<WindowResizer> resizer;
    // In place before the subsystems receive the script, so no screen line can run ahead of it.
    // Without a window there is nothing to resize.
    if (window && config.inputScript) resizer.emplace(window);
    engine::InstallSubsystems(runtime, config);
    engine::RenderSystem* renderer = runtime.GetSubsystem<engine::RenderSystem>();
    if (renderer && !renderer->ok()) {
        std::fprintf(stderr, "gravenmoor: cannot draw: %s; try --headless\n", renderer->error().c_str());
        return 2;
    }
    // The scenes must be registered before one can be loaded by name.
    GameScenes::RegisterAll();
    std::string first = options.scene.empty() ? GameScenes::FirstSceneName() : options.scene;
    // A development start names its scene as a load through the game would.
    if (!options.scene.empty()) Scene_Manager::activeSceneName = options.scene;
    if (!runtime.LoadSceneNow(first)) {
        std::fprintf(stderr, "gravenmoor: no scene named '%s'\n", first.c_str());
        return 2;
    }
    // The window cannot be null in the second branch: a failed open has already returned.
    if (options.headless) RunHeadless(options);
    else RunWindowed(options, window->vsync());
    // 0 is a normal end, 1 a screenshot that failed to write, 2 a path refused. Neither failure
    // returns early, so Shutdown still runs.
    int status = 0;
    if (renderer && !options.screenshot.empty()) {
        std::string error;
        // What the path is may have changed while the game ran.
        if (!ScreenshotPathAllowed(options.screenshot)) {
            status = 2;
        } else if (!renderer->WriteScreenshot(options.screenshot, error)) {
            std::fprintf(stderr, "gravenmoor: screenshot not written: %s\n", error.c_str());
            status = 1;
        }
    }
    runtime.Shutdown();
    return status;
}

void GameMain::RunHeadless(const Options& options) {
    // Never waits: game time moves by the fixed step however long a frame really takes, so
    // --seconds 2 comes to about 120 frames.
    engine::Runtime& runtime = engine::Runtime::Current();
    long long frames = 0;
    while (!runtime.quitRequested() && !StopAfterThisFrame(options, frames)) {
        runtime.RunFrame(kHeadlessFrameTime);
        ++frames;
    }
}

void GameMain::RunWindowed(const Options& options, bool vsync) {
    engine::Runtime& runtime = engine::Runtime::Current();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double delta = kHeadlessFrameTime;
    long long frames = 0;
    // Each frame is given the measured length of the one before it.
    while (!runtime.quitRequested() && !StopAfterThisFrame(options, frames)) {
        runtime.RunFrame(delta);
        ++frames;
        Uint64 now = SDL_GetPerformanceCounter();
        double spent = static_cast<double>(now - last) / ticksPerSecond;
        if (!vsync && spent < kShortestFrame) {
            // SDL_Delay takes whole milliseconds: a frame that took 1 ms has about 3.17 ms left of
            // 4.17, and waits 3. The clock is read again so that the wait counts in the next
            // delta.
            SDL_Delay(static_cast<Uint32>((kShortestFrame - spent) * 1000.0));
            now = SDL_GetPerformanceCounter();
            spent = static_cast<double>(now - last) / ticksPerSecond;
        }
        // Reuses the reading that ended this frame, so no time is lost between two measurements.
        last = now;
        // After a 2 s stall the game moves on by 0.25 s only. The --seconds limit follows game
        // time, so such a run lasts longer on a real clock.
        delta = spent < kLongestFrame ? spent : kLongestFrame;
    }
}
