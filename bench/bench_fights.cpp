#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "data/Player_Data.h"
#include "data/SceneNames.h"
#include "data/Scene_Manager.h"
#include "platform/EngineSetup.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/render/RenderSystem.h"
#include "scenes/GameScenes.h"
#include "world/Spawner_LazyMode.h"
#include "world/ZombieSpawner_HC.h"
#include "world/ZombieSpawner_SP.h"
#include "world/Zombie_Manager_Script.h"
#include "AllocationCount.h"
#include "OffscreenWindow.h"

using namespace engine;

namespace {

const char* const kFights[] = {SceneNames::kLazyMode, SceneNames::kSinglePlayer, SceneNames::kHardCore};

// A whole headless frame of a fight scene as the menu loads it, with an M4 held: its zombies under
// way, the HUD, the skills, the spawner's clock and counts, and the zones and base. The spawners'
// next placement is held off while measuring, since a zombie placed is a zombie made.
void BM_FightFrame(benchmark::State& state) {
    Log::SetLevel(LogLevel::Error);
    const char* scene = kFights[state.range(0)];
    Runtime runtime;
    InstallSubsystems(runtime, EngineConfig{});
    GameScenes::RegisterAll();
    Random::InitState(1);
    Player_Data::_equipPrimaryWeaponDefault = 4;
    Player_Data::_hitPointsDefault = 100000;  // the player outlives the run
    Scene_Manager::activeSceneName = scene;
    runtime.LoadSceneNow(scene);
    Player_Data::_hitPoints = 100000;
    for (int i = 0; i < 30 * 40; ++i) runtime.RunFrame(1.0 / 30.0);  // the fight under way
    ZombieSpawner* spawners[] = {FindObjectOfType<ZombieSpawner_SP>(), FindObjectOfType<Spawner_LazyMode>(),
                                 ZombieSpawner_HC::Instance.get()};
    for (ZombieSpawner* spawner : spawners)
        if (spawner != nullptr) spawner->nextZombie = 1e9f;
    for (int i = 0; i < 60; ++i) runtime.RunFrame(1.0 / 30.0);
    const long long before = g_allocations.load();
    for (auto _ : state) runtime.RunFrame(1.0 / 30.0);
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["zombies"] = static_cast<double>(GameObject::CountWithTag("Zombi"));
    state.SetLabel(scene);
}
BENCHMARK(BM_FightFrame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(300);

// HardCore loaded as the menu loads it, the player holding an M4 and outliving the run, a few
// frames in: the start-of-fight reset has run and the spawner has its points.
void LoadHardCore(Runtime& runtime) {
    Log::SetLevel(LogLevel::Error);
    GameScenes::RegisterAll();
    Random::InitState(1);
    Player_Data::_equipPrimaryWeaponDefault = 4;
    Player_Data::_hitPointsDefault = 100000;
    Scene_Manager::activeSceneName = SceneNames::kHardCore;
    runtime.LoadSceneNow(SceneNames::kHardCore);
    for (int i = 0; i < 5; ++i) runtime.RunFrame(1.0 / 60.0);
    Player_Data::_hitPoints = 100000;
}

// Fills the field to that many live zombies through the spawner's own placement: its zombie
// list, its free tiles, its gear, speed, specials and radar blips. Then holds its clock off, since
// a zombie placed is a zombie made.
void FillHardCore(int zombies) {
    ZombieSpawner_HC* spawner = ZombieSpawner_HC::Instance.get();
    if (spawner == nullptr) return;
    spawner->startNumberOfZombies = static_cast<float>(zombies);
    for (int tries = 0; tries < 4 * zombies && spawner->numberOfZombies < spawner->startNumberOfZombies; ++tries)
        spawner->SpawnZombie();
    spawner->nextZombie = 1e9f;
}

double LiveZombies() { return static_cast<double>(GameObject::CountWithTag(Zombie_Manager_Script::kHeadTag)); }

// HardCore filled with that many zombies: a whole warm frame (logic, a physics step, drawing
// off) with them walking at the player on the platform.
void BM_HardCoreFilled(benchmark::State& state) {
    Runtime runtime;
    InstallSubsystems(runtime, EngineConfig{});
    LoadHardCore(runtime);
    FillHardCore(static_cast<int>(state.range(0)));
    for (int i = 0; i < 100; ++i) runtime.RunFrame(1.0 / 50.0);
    Player_Data::_hitPoints = 100000;
    const long long before = g_allocations.load();
    for (auto _ : state) runtime.RunFrame(1.0 / 50.0);
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["zombies"] = LiveZombies();
}
BENCHMARK(BM_HardCoreFilled)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(200);

// A minute of the HardCore fight headless, as `--headless --scene _Scene05` runs it: frames of
// 1/60 s, the spawner placing on its own clock. Reports game seconds per real second.
void BM_HardCoreRealTime(benchmark::State& state) {
    constexpr int kFrames = 60 * 60;
    Runtime runtime;
    InstallSubsystems(runtime, EngineConfig{});
    LoadHardCore(runtime);
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) runtime.RunFrame(1.0 / 60.0);
    }
    state.counters["game_s_per_real_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrames / 60.0, benchmark::Counter::kIsRate);
    state.counters["zombies"] = LiveZombies();
}
BENCHMARK(BM_HardCoreRealTime)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The windowed HardCore fight at 1280 x 720 on the offscreen driver, filled with that many
// zombies: drawn frames per second and what each warm frame allocates. The CPU column is the
// whole process, the software rasteriser's threads with it: on a shared machine it moves less
// than the frame rate does.
void BM_HardCoreWindowed(benchmark::State& state) {
    std::shared_ptr<Window> window = OpenOffscreenWindow(state);
    if (!window) return;
    std::unique_ptr<Runtime> runtime = WindowedRuntime(window);
    LoadHardCore(*runtime);
    FillHardCore(static_cast<int>(state.range(0)));
    // Past the fight camera's switch to ambient occlusion, a few seconds in.
    for (int i = 0; i < 6 * 60; ++i) runtime->RunFrame(1.0 / 60.0);
    Player_Data::_hitPoints = 100000;
    const long long before = g_allocations.load();
    for (auto _ : state) runtime->RunFrame(1.0 / 60.0);
    // Read before the counters below, whose names the benchmark library allocates.
    const long long allocations = g_allocations.load() - before;
    const double frames = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["draws_per_frame"] = runtime->GetSubsystem<RenderSystem>()->frameStats().drawCalls();
    state.counters["zombies"] = LiveZombies();
    std::string error;
    if (const char* shot = std::getenv("GRAVENMOOR_BENCH_SHOT")) runtime->GetSubsystem<RenderSystem>()->WriteScreenshot(shot, error);
    runtime.reset();
}
BENCHMARK(BM_HardCoreWindowed)
    ->Arg(30)
    ->Arg(60)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->MinTime(3.0);

}  // namespace
