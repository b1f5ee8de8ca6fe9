/*
 * Measures the time and heap allocations of one 1/60 s frame of the portal scene while its
 * countdown runs and its bullets fly. Start registers the prefabs, builds the scene, plants the
 * dynamite, places the bullets and runs half a second of frames. The benchmark then reads
 * g_allocations on both sides of the timed loop and divides the difference by the iterations.
 */
#include <benchmark/benchmark.h>

#include "platform/EngineSetup.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "scenes/DynamitePrefab.h"
#include "scenes/DynamiteSocketPrefab.h"
#include "scenes/GameObjectPoolPrefab.h"
#include "scenes/PortalCorePrefab.h"
#include "scenes/PortalPrefabs.h"
#include "world/PlantDynamiteToPortal.h"
#include "world/PortalBulletProperties.h"
#include "AllocationCount.h"

using namespace engine;

namespace {

// The portal's core turning, its socket counting down and the six portal bullets in flight over
// an empty field, warm; every frame of the countdown and of the flights.
void Start(Runtime& runtime) {
    InstallSubsystems(runtime, EngineConfig{});
    GameObjectPoolPrefab::Register();
    PortalPrefabs::Register();
    SceneManager::RegisterScene("BenchPortal", [](Scene&) {
        Instantiate(Prefab(GameObjectPoolPrefab::kName));
        PortalCorePrefab::Build({0.0f, 0.0f, 20.0f}, nullptr);
        DynamiteSocketPrefab::Build({-4.0f, 0.0f, 14.0f});
        DynamitePrefab::Build({0.0f, 0.0f, 4.0f});
    });
    runtime.LoadSceneNow("BenchPortal");
    runtime.RunFrame(1.0 / 60.0);
    // A countdown that outlasts the benchmark.
    auto* socket = FindObjectOfType<PlantDynamiteToPortal>();
    socket->startTimer = 1.0e6f;
    socket->PlantDynamite();
    for (int i = 0; i < GameObjectPool_Instantiator::kPortalBullets; ++i) {
        GameObject* bullet = GameObjectPool_Instantiator::GetPortalBullet();
        // The pool may hand out null; the setup then goes on with the bullets it has so far.
        if (bullet == nullptr) break;
        bullet->GetComponent<PortalBulletProperties>()->bulletSpeed = 0.01f;
        // Three units apart along x from -8, so the sixth bullet sits at 7.
        bullet->transform().SetPositionAndRotation({static_cast<float>(i) * 3.0f - 8.0f, 40.0f, 0.0f},
                                                   Quaternion::identity());
    }
    for (int i = 0; i < 30; ++i) runtime.RunFrame(1.0 / 60.0);
}

void BM_PortalFrameDuringTheCountdown(benchmark::State& state) {
    Runtime runtime;
    Start(runtime);
    const long long before = g_allocations.load();
    for (auto _ : state) runtime.RunFrame(1.0 / 60.0);
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}
// The count is fixed so that every run covers the same stretch: 240 frames, or four simulated
// seconds.
BENCHMARK(BM_PortalFrameDuringTheCountdown)->Unit(benchmark::kMicrosecond)->Iterations(240);

}  // namespace
