#include "GameMain.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "data/Scene_Manager.h"
#include "platform/EngineSetup.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/services/CloudDirectory.h"
#include "platform/services/GameServices.h"
#include "platform/services/LocalGameServicesClient.h"
#include "platform/services/StoreNames.h"
#include "scenes/GameScenes.h"

namespace {

constexpr double kHeadlessFrameTime = 1.0 / 60.0;

// The operating-system user, when --account is not given.
std::string SystemUserName() {
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_name != nullptr) return entry->pw_name;
    const char* user = std::getenv("USER");
    return user != nullptr ? user : "";
}

// Installs the local game services; false (with the reason printed) when it cannot.
bool InstallGameServices(const Options& options) {
    engine::LocalAccount account;
    account.accountId = options.account.empty() ? SystemUserName() : options.account;
    account.displayName = options.name;
    account.offline = options.offline;
    if (!engine::IsValidAccountId(account.accountId)) {
        // The id names a folder; an odd system user name plays offline rather than failing.
        engine::Log::Warning("User name '" + account.accountId + "' cannot name an account; playing offline");
        account.offline = true;
    }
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

}  // namespace

int GameMain::Run(const Options& options) {
    engine::Log::SetLevel(options.logLevel);
    if (options.seed) engine::Random::InitState(*options.seed);
    if (!options.headless) {
        std::fprintf(stderr, "gravenmoor: only headless runs exist so far; try --headless\n");
        return 2;
    }
    engine::EngineConfig config;
    config.headless = options.headless;
    if (!options.input.empty()) {
        engine::InputScript script;
        std::string error;
        if (!engine::InputScript::LoadFile(options.input, script, error)) {
            std::fprintf(stderr, "gravenmoor: %s\n", error.c_str());
            return 2;
        }
        config.inputScript = std::move(script);
    }
    if (!InstallGameServices(options)) return 2;
    engine::Runtime runtime;
    engine::InstallSubsystems(runtime, config);
    GameScenes::RegisterAll();
    std::string first = options.scene.empty() ? GameScenes::FirstSceneName() : options.scene;
    // A development start names its scene as a load through the game would.
    if (!options.scene.empty()) Scene_Manager::activeSceneName = options.scene;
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
