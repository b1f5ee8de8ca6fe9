#include <benchmark/benchmark.h>

#include <memory>

#include "platform/EngineSetup.h"
#include "platform/core/Engine.h"
#include "platform/services/GameServices.h"
#include "platform/services/ScriptedGameServicesClient.h"
#include "platform/window/Screen.h"
#include "data/Player_Data.h"
#include "data/SceneNames.h"
#include "data/Utility_MasterClass.h"
#include "scenes/GameScenes.h"
#include "world/DisplayScore_LazyMode.h"
#include "world/EndGameScore_SinglePlayer.h"
#include "world/ScoringManager.h"
#include "AllocationCount.h"

using namespace engine;

namespace {

// One headless frame of the end range after the Lazy end: the panel rewrites its lines every
// frame, the boards keep the spawning stopped, and the missions' board is still rising.
void BM_EndOfFightFrame(benchmark::State& state) {
    GameServices::Install(std::make_unique<ScriptedGameServicesClient>());
    Screen::SetSize(1280, 720);
    {
        Runtime runtime;
        InstallSubsystems(runtime, EngineConfig{});
        GameScenes::RegisterAll();
        runtime.LoadSceneNow(SceneNames::kEndRange);
        runtime.RunFrame(1.0 / 60.0);
        Player_Data::_inLevelKills = 42;
        Player_Data::_inLevelLMHeadStreak = 7;
        ScoringManager::endgame = true;
        DisplayScore_LazyMode::Instance->deadEffectStart = true;
        auto* board = FindObjectOfType<EndGameScore_SinglePlayer>();
        // Far down, so it is still rising in every timed frame.
        board->transform().position({0.0f, -100000.0f, 0.0f});
        board->BringItUp();
        for (int i = 0; i < 600; ++i) runtime.RunFrame(1.0 / 60.0);
        const long long before = g_allocations.load();
        long long frames = 0;
        for (auto _ : state) {
            Utility_MasterClass::spawnEnemies = true;
            runtime.RunFrame(1.0 / 60.0);
            ++frames;
        }
        state.counters["allocs_per_frame"] =
            static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
        state.counters["spawning_stopped"] = Utility_MasterClass::spawnEnemies ? 0.0 : 1.0;
        state.counters["board_rising"] = board->StillRising() ? 1.0 : 0.0;
    }
    GameServices::Install(nullptr);
    Player_Data::ResetStaticState();
    Utility_MasterClass::ResetStaticState();
    ScoringManager::ResetStaticState();
}
BENCHMARK(BM_EndOfFightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
