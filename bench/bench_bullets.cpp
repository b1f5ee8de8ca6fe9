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
#include "combat/ThePlayerGameObject.h"
#include "data/Player_Data.h"
#include "platform/math/Mathf.h"
#include "scenes/GameObjectPoolPrefab.h"
#include "scenes/TrainingZombiePrefab.h"
#include "scenes/ZombieAttackRig.h"
#include "world/ZombieGoalUpdater.h"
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

constexpr int kShooters = 10;
// The biters come in five files from five sides, one behind the other, so the front of each
// file reaches the player and the rest press on behind.
constexpr int kFiles = 5;
constexpr float kFirstRank = 2.0f;
constexpr float kRankSpacing = 1.2f;
constexpr float kShooterRing = 12.0f;

// The player on a floor, files of walking training zombies closing in to bite, and a ring
// of shooters firing pooled zombie bullets at it.
void BuildSiege(int biters) {
    GameObject* floor = GameObject::Create("Floor");
    floor->tag("Floor");
    floor->transform().position({0.0f, -0.5f, 0.0f});
    floor->AddComponent<BoxCollider>()->size({80.0f, 1.0f, 80.0f});
    GameObject* player = GameObject::Create("Player");
    player->tag(ThePlayerGameObject::kTag);
    player->transform().position({0.0f, 0.9f, 0.0f});
    auto* capsule = player->AddComponent<CapsuleCollider>();
    capsule->height(1.8f);
    capsule->radius(0.35f);
    auto* body = player->AddComponent<Rigidbody>();
    body->useGravity(false);
    body->constraints(RigidbodyConstraints::FreezeAll);
    player->AddComponent<ThePlayerGameObject>();
    GameObject* goal = GameObject::Create("ZombieTarget");
    goal->tag(ZombieGoalUpdater::kTag);
    goal->AddComponent<ZombieGoalUpdater>();
    Instantiate(Prefab(GameObjectPoolPrefab::kName));
    for (int i = 0; i < biters; ++i) {
        const float angle = 360.0f * static_cast<float>(i % kFiles) / static_cast<float>(kFiles);
        const float range = kFirstRank + kRankSpacing * static_cast<float>(i / kFiles);
        const Vector3 at{range * Mathf::Sin(angle * Mathf::Deg2Rad), 0.0f, range * Mathf::Cos(angle * Mathf::Deg2Rad)};
        Instantiate(Prefab(TrainingZombiePrefab::kName), at, Quaternion::LookRotation(-at));
    }
    for (int i = 0; i < kShooters; ++i) {
        const float angle = 360.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(kShooters);
        GameObject* shooter = GameObject::Create("Zombi");
        shooter->tag("Zombi");
        shooter->AddComponent<Zombie_Manager_Script>();
        GameObject* chest = GameObject::Create("Chest");
        chest->transform().SetParent(&shooter->transform(), false);
        chest->transform().localPosition({0.0f, 1.3f, 0.0f});
        chest->AddComponent<CapsuleCollider>();
        chest->AddComponent<Rigidbody>()->isKinematic(true);
        shooter->transform().position(
            {kShooterRing * Mathf::Sin(angle * Mathf::Deg2Rad), 0.0f, kShooterRing * Mathf::Cos(angle * Mathf::Deg2Rad)});
        ZombieAttackRig::Shooter(*shooter, chest->transform());
    }
}

// One frame of logic and one physics step with walking zombies biting the player (the Arg) and
// ten shooters keeping zombie bullets in the air, after 8 s of the siege to warm it up.
void BM_SiegeFrame(benchmark::State& state) {
    Runtime runtime;
    InstallSubsystems(runtime, EngineConfig{});
    GameObjectPoolPrefab::Register();
    TrainingZombiePrefab::Register();
    const int biters = static_cast<int>(state.range(0));
    SceneManager::RegisterScene("BenchSiege", [biters](Scene&) { BuildSiege(biters); });
    runtime.LoadSceneNow("BenchSiege");
    for (int i = 0; i < 400; ++i) {
        Player_Data::_hitPoints = 100;  // a player who never falls keeps the bites coming
        runtime.RunFrame(0.02);
    }
    const int hitPoints = 1000000;
    Player_Data::_hitPoints = hitPoints;
    const long long before = g_allocations.load();
    for (auto _ : state) runtime.RunFrame(0.02);
    // Read before the counters below make their own names.
    const long long made = g_allocations.load() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(made) / static_cast<double>(state.iterations());
    state.counters["damage_per_s"] = static_cast<double>(hitPoints - Player_Data::_hitPoints) /
                                     (0.02 * static_cast<double>(state.iterations()));
    int inFlight = 0;
    for (const auto& bullet : GameObjectPool_Instantiator::ZombieBulletArray) inFlight += bullet->activeSelf() ? 1 : 0;
    state.counters["zombie_bullets_in_flight"] = inFlight;
}
BENCHMARK(BM_SiegeFrame)->Arg(0)->Arg(10)->Arg(30)->Unit(benchmark::kMicrosecond)->Repetitions(3);

}  // namespace
