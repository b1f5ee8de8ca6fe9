#include <benchmark/benchmark.h>

#include <vector>

#include "combat/Bullet_Properties.h"
#include "combat/GameObjectPool_Instantiator.h"
#include "platform/EngineSetup.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/GameObjectPoolPrefab.h"
#include "world/Zombie_Manager_Script.h"
#include "AllocationCount.h"

using namespace engine;

namespace {

constexpr int kZombies = 30;
constexpr int kColumns = 6;
constexpr float kSpacing = 3.0f;
constexpr float kBulletSpeed = 100.0f;
// Bullets fly down the lanes between the rows of zombies and are fired again once past them.
constexpr float kLaneStart = -10.0f;
constexpr float kLaneEnd = 25.0f;

void Part(GameObject& root, const char* tag, Vector3 at, bool head) {
    GameObject* part = GameObject::Create(tag);
    part->transform().SetParent(&root.transform(), false);
    part->transform().localPosition(at);
    part->tag(tag);
    if (head) part->AddComponent<SphereCollider>()->radius(0.15f);
    else part->AddComponent<CapsuleCollider>();
    part->AddComponent<Rigidbody>()->isKinematic(true);
}

void BuildRange() {
    GameObject* floor = GameObject::Create("Floor");
    floor->tag("Floor");
    floor->transform().position({0.0f, -0.5f, 0.0f});
    floor->AddComponent<BoxCollider>()->size({80.0f, 1.0f, 80.0f});
    for (int i = 0; i < kZombies; ++i) {
        GameObject* zombie = GameObject::Create("Zombi");
        zombie->transform().position(
            {kSpacing * static_cast<float>(i % kColumns), 0.0f, kSpacing * static_cast<float>(i / kColumns)});
        zombie->AddComponent<Zombie_Manager_Script>()->zID = i;
        Part(*zombie, "ZombieBody", {0.0f, 1.0f, 0.0f}, false);
        Part(*zombie, "ZombieHead", {0.0f, 1.75f, 0.0f}, true);
    }
    Instantiate(Prefab(GameObjectPoolPrefab::kName));
}

void Fire(int lane) {
    GameObject* bullet = GameObjectPool_Instantiator::GetBullet(kBulletSpeed, 1000.0f, 1.0f, 10, 0);
    const float z = kSpacing * 0.5f + kSpacing * static_cast<float>(lane % 5);
    const float y = 0.6f + 0.3f * static_cast<float>(lane % 4);
    bullet->transform().SetPositionAndRotation({kLaneStart - static_cast<float>(lane), y, z},
                                               Quaternion::LookRotation(Vector3::right()));
}

// One frame of one physics step among 30 zombies, with 30 bullets in flight (Arg 1) or none (Arg 0).
void BM_PhysicsStepWithBullets(benchmark::State& state) {
    const bool bullets = state.range(0) != 0;
    Runtime runtime;
    InstallSubsystems(runtime, EngineConfig{});
    GameObjectPoolPrefab::Register();
    SceneManager::RegisterScene("BenchBullets", [](Scene&) { BuildRange(); });
    runtime.LoadSceneNow("BenchBullets");
    runtime.RunFrame(0.02);
    if (bullets)
        for (int i = 0; i < GameObjectPool_Instantiator::kPlayerBullets; ++i) Fire(i);
    const auto& pool = GameObjectPool_Instantiator::bulletsArray;
    auto refire = [&] {
        for (std::size_t i = 0; bullets && i < pool.size(); ++i) {
            GameObject* bullet = pool[i].get();
            if (!bullet->activeSelf() || bullet->transform().position().x > kLaneEnd) {
                // The pool serves round-robin; aim the one it serves into this lane.
                Fire(static_cast<int>(i));
            }
        }
    };
    for (int i = 0; i < 30; ++i) {
        runtime.RunFrame(0.02);
        refire();
    }
    const long long before = g_allocations.load();
    int inFlight = 0;
    for (auto _ : state) {
        runtime.RunFrame(0.02);
        state.PauseTiming();
        refire();
        state.ResumeTiming();
    }
    state.counters["allocs_per_step"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    for (const auto& bullet : pool) inFlight += bullet->activeSelf() ? 1 : 0;
    state.counters["bullets_in_flight"] = inFlight;
}
BENCHMARK(BM_PhysicsStepWithBullets)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
