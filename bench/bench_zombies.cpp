#include <benchmark/benchmark.h>

#include <memory>

#include "combat/ThePlayerGameObject.h"
#include "platform/EngineSetup.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/ZombieKinds.h"
#include "scenes/ZombiePrefab.h"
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

}  // namespace
