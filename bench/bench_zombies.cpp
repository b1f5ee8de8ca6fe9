#include <benchmark/benchmark.h>

#include <memory>

#include "combat/ThePlayerGameObject.h"
#include "platform/EngineSetup.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "data/SceneNames.h"
#include "data/Scene_Manager.h"
#include "scenes/GameScenes.h"
#include "scenes/ZombieKinds.h"
#include "scenes/ZombiePrefab.h"
#include "world/Spawner_LazyMode.h"
#include "world/ZombieSpawner_HC.h"
#include "world/ZombieSpawner_SP.h"
#include "AllocationCount.h"

using namespace engine;

namespace {

// A whole headless frame of the fight's zombies walking at the player: the walkers' logic and
// one physics step, as a 50-steps-a-second fight runs them.
class WalkingField {
public:
    explicit WalkingField(int zombies) {
        Log::SetLevel(LogLevel::Error);
        InstallSubsystems(runtime_, EngineConfig{});
        SceneManager::RegisterScene("walkers", [zombies](Scene&) {
            GameObject* floor = GameObject::Create("Floor");
            floor->transform().position({0, -0.5f, 0});
            floor->AddComponent<BoxCollider>()->size({300, 1, 300});
            GameObject* avatar = GameObject::Create("Avatar");
            avatar->tag(ThePlayerGameObject::kTag);
            avatar->AddComponent<Rigidbody>()->isKinematic(true);
            avatar->AddComponent<ThePlayerGameObject>();
            for (int i = 0; i < zombies; ++i) {
                const ZombieType type = ZombieKinds::All()[i % ZombieKinds::kCount].type;
                GameObject* zombie = ZombiePrefab::Build(type);
                zombie->transform().position({-15.0f + 2.0f * static_cast<float>(i % 15), 0.0f,
                                              40.0f + 2.5f * static_cast<float>(i / 15)});
            }
        });
        runtime_.LoadSceneNow("walkers");
    }
    void Frame() { runtime_.RunFrame(0.02); }

private:
    Runtime runtime_;
};

void BM_WalkingZombiesFrame(benchmark::State& state) {
    WalkingField field(static_cast<int>(state.range(0)));
    for (int i = 0; i < 100; ++i) field.Frame();  // warm: lists grown, walkers under way
    long long before = g_allocations.load();
    for (auto _ : state) field.Frame();
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WalkingZombiesFrame)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(3);

// The spawn range's frames between spawn ticks, with its zombies walking: the missions' wave
// countdown (the range plays as a mission here), Lazy Mode's call on every frame, HardCore's
// clock, the live counts and the tip line's texts.
void BM_SpawnersBetweenTicks(benchmark::State& state) {
    Log::SetLevel(LogLevel::Error);
    Runtime runtime;
    InstallSubsystems(runtime, EngineConfig{});
    GameScenes::RegisterAll();
    Scene_Manager::activeSceneName = SceneNames::kSinglePlayer;
    runtime.LoadSceneNow(SceneNames::kSpawnRange);
    Scene_Manager::activeSceneName = SceneNames::kSinglePlayer;
    for (int i = 0; i < 30 * 25; ++i) runtime.RunFrame(1.0 / 30.0);  // every spawner under way
    ZombieSpawner* spawners[] = {FindObjectOfType<ZombieSpawner_SP>(), FindObjectOfType<Spawner_LazyMode>(),
                                 ZombieSpawner_HC::Instance.get()};
    for (ZombieSpawner* spawner : spawners) spawner->nextZombie = 1e9f;
    for (int i = 0; i < 60; ++i) runtime.RunFrame(1.0 / 30.0);
    long long before = g_allocations.load();
    // Arg 0: whole frames; arg 1: the spawners' own frame work alone, apart from the field's.
    for (auto _ : state) {
        if (state.range(0) == 0) {
            runtime.RunFrame(1.0 / 30.0);
            continue;
        }
        for (ZombieSpawner* spawner : spawners) spawner->Update();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SpawnersBetweenTicks)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(300)->Repetitions(3);

}  // namespace
