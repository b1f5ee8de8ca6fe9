#include <benchmark/benchmark.h>

#include <vector>

#include "combat/ActivateNuke.h"
#include "combat/BlastRules.h"
#include "combat/NukeManager.h"
#include "platform/EngineSetup.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/ZombiePrefab.h"
#include "scenes/NukeCloudPrefab.h"
#include "world/Zombie_Manager_Script.h"
#include "AllocationCount.h"

using namespace engine;

namespace {

constexpr int kZombies = 30;
constexpr int kColumns = 6;
constexpr float kSpacing = 3.0f;
// So many hit points that the blast can be set off again and again on the same zombies.
constexpr int kToughness = 1000000000;
// A level-0 grenade in the middle of the field; its 20 units reach every zombie.
constexpr Vector3 kBlastAt{7.5f, 0.5f, 6.0f};

std::vector<Handle<Zombie_Manager_Script>> zombies;

void BuildField() {
    GameObject* floor = GameObject::Create("Floor");
    floor->tag("Floor");
    floor->transform().position({0.0f, -0.5f, 0.0f});
    floor->AddComponent<BoxCollider>()->size({80.0f, 1.0f, 80.0f});
    zombies.clear();
    for (int i = 0; i < kZombies; ++i) {
        GameObject* zombie = ZombiePrefab::Build(ZombieType::Walker);
        zombie->transform().position(
            {kSpacing * static_cast<float>(i % kColumns), 0.0f, kSpacing * static_cast<float>(i / kColumns)});
        zombies.push_back(zombie->GetComponent<Zombie_Manager_Script>());
    }
    Instantiate(Prefab(NukeCloudPrefab::kName));
    GameObject::Create("Nuke Button")->AddComponent<ActivateNuke>();
}

// Zombies that the blast's pushes do not carry off, so every iteration strikes the same field.
void HoldInPlace() {
    std::vector<Rigidbody*> parts;
    for (auto& zombie : zombies) {
        parts.clear();
        zombie->gameObject().GetComponentsInChildren(parts);
        for (Rigidbody* part : parts) part->isKinematic(true);
    }
}

void Start(Runtime& runtime) {
    InstallSubsystems(runtime, EngineConfig{});
    NukeCloudPrefab::Register();
    SceneManager::RegisterScene("BenchSkills", [](Scene&) { BuildField(); });
    runtime.LoadSceneNow("BenchSkills");
    for (auto& zombie : zombies) zombie->zombieHealth = kToughness;
    for (int i = 0; i < 30; ++i) runtime.RunFrame(1.0 / 60.0);
}

// A fight frame among 30 ragdoll zombies, with a grenade's blast in it (Arg 1) or without (Arg 0).
void BM_FightFrameWithGrenadeBlast(benchmark::State& state) {
    const bool blast = state.range(0) != 0;
    Runtime runtime;
    Start(runtime);
    HoldInPlace();
    const BlastRules::Blast grenade{kBlastAt, 20.0f, 200.0f * 60.0f, 200.0f * 9.0f, 200};
    // Warm: the blast's list of colliders reaches its size.
    BlastRules::Apply(grenade);
    runtime.RunFrame(1.0 / 60.0);
    const long long before = g_allocations.load();
    for (auto _ : state) {
        if (blast) BlastRules::Apply(grenade);
        runtime.RunFrame(1.0 / 60.0);
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["colliders_struck"] = static_cast<double>(BlastRules::Overlap(kBlastAt, 20.0f).size());
}
BENCHMARK(BM_FightFrameWithGrenadeBlast)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The frame in which the nuke strikes 30 standing zombies (each is brought down and paid for),
// then the frames of the cloud rising over the fallen.
void BM_NukeFrame(benchmark::State& state) {
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Runtime runtime;
        Start(runtime);
        ActivateNuke* nuke = FindObjectOfType<ActivateNuke>();
        const long long before = g_allocations.load();
        state.ResumeTiming();
        nuke->KillAllZombies();
        runtime.RunFrame(1.0 / 60.0);
        state.PauseTiming();
        allocations += g_allocations.load() - before;
        state.ResumeTiming();
    }
    state.counters["allocs_in_nuke_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_NukeFrame)->Unit(benchmark::kMicrosecond)->Iterations(20);

// The frames between the nuke's firing and its strike: the cloud rises over 30 standing zombies.
void BM_FramesWhileTheNukeCloudRises(benchmark::State& state) {
    Runtime runtime;
    Start(runtime);
    if (auto* cloud = FindObjectOfType<NukeManager>()) cloud->nukeDoughnutUp->SetActive(true);
    for (int i = 0; i < 30; ++i) runtime.RunFrame(1.0 / 60.0);
    const long long before = g_allocations.load();
    for (auto _ : state) runtime.RunFrame(1.0 / 60.0);
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FramesWhileTheNukeCloudRises)->Unit(benchmark::kMicrosecond);

}  // namespace
