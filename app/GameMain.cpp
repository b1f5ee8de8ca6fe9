#include "GameMain.h"

#include <cstdio>

#include "platform/EngineSetup.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "scenes/GameScenes.h"

namespace {
constexpr double kHeadlessFrameTime = 1.0 / 60.0;
}

int GameMain::Run(const Options& options) {
    engine::Log::SetLevel(options.logLevel);
    if (options.seed) engine::Random::InitState(*options.seed);
    if (!options.headless) {
        std::fprintf(stderr, "gravenmoor: only headless runs exist so far; try --headless\n");
        return 2;
    }
    engine::Runtime runtime;
    engine::EngineConfig config;
    config.headless = options.headless;
    engine::InstallSubsystems(runtime, config);
    GameScenes::RegisterAll();
    std::string first = options.scene.empty() ? GameScenes::FirstSceneName() : options.scene;
    if (!runtime.LoadSceneNow(first)) {
        std::fprintf(stderr, "gravenmoor: no scene named '%s'\n", first.c_str());
        return 2;
    }
    RunHeadless(options);
    runtime.Shutdown();
    return 0;
}

void GameMain::RunHeadless(const Options& options) {
    engine::Runtime& runtime = engine::Runtime::Current();
    long long frames = 0;
    while (!runtime.quitRequested()) {
        if (options.frames && frames >= *options.frames) break;
        if (options.seconds && runtime.clock().time + 1e-9 >= *options.seconds) break;
        runtime.RunFrame(kHeadlessFrameTime);
        ++frames;
    }
}
