#include <benchmark/benchmark.h>

#include "data/Player_Data.h"
#include "data/SceneNames.h"
#include "data/Scene_Manager.h"
#include "platform/EngineSetup.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "scenes/GameScenes.h"
#include "world/Spawner_LazyMode.h"
#include "world/ZombieSpawner_HC.h"
#include "world/ZombieSpawner_SP.h"
#include "AllocationCount.h"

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

// HardCore filled with that many walkers at once, 40 to 90 units ahead: a whole warm frame of the
// fight with them under way, the spawner held off.
void BM_HardCoreFilled(benchmark::State& state) {
    Log::SetLevel(LogLevel::Error);
    Runtime runtime;
    InstallSubsystems(runtime, EngineConfig{});
    GameScenes::RegisterAll();
    Random::InitState(1);
    Player_Data::_equipPrimaryWeaponDefault = 4;
    Player_Data::_hitPointsDefault = 100000;
    Scene_Manager::activeSceneName = SceneNames::kHardCore;
    runtime.LoadSceneNow(SceneNames::kHardCore);
    Player_Data::_hitPoints = 100000;
    ZombieSpawner_HC::Instance->nextZombie = 1e9f;
    const int zombies = static_cast<int>(state.range(0));
    for (int i = 0; i < zombies; ++i) {
        const Vector3 at{-30.0f + 4.0f * static_cast<float>(i % 16), 0.2f, 40.0f + 6.0f * static_cast<float>(i / 16)};
        Instantiate(Prefab("Zombie_Walker"), at, Quaternion::identity());
    }
    for (int i = 0; i < 100; ++i) runtime.RunFrame(1.0 / 50.0);
    Player_Data::_hitPoints = 100000;
    const long long before = g_allocations.load();
    for (auto _ : state) runtime.RunFrame(1.0 / 50.0);
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["zombies"] = static_cast<double>(GameObject::CountWithTag("Zombi"));
}
BENCHMARK(BM_HardCoreFilled)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
