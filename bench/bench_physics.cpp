#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsParticleProbe.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "AllocationCount.h"

using namespace engine;

namespace {

// A ragdoll of 11 capsules and 10 joints, as the zombies are built: hips, chest, head,
// two arms of two parts, two legs of two parts. Positions are relative to the feet.
struct Part {
    const char* name;
    int parent;  // index of the part it hangs from, -1 for the hips
    Vector3 position;
    float radius;
    float height;
    int direction;
    Vector3 anchor;  // joint point, in the part's own space
};

const Part kParts[] = {
    {"Hips", -1, {0, 1.0f, 0}, 0.15f, 0.40f, 0, {0, 0, 0}},
    {"Chest", 0, {0, 1.35f, 0}, 0.15f, 0.40f, 1, {0, -0.175f, 0}},
    {"Head", 1, {0, 1.75f, 0}, 0.12f, 0.24f, 1, {0, -0.2f, 0}},
    {"ArmL", 1, {-0.35f, 1.45f, 0}, 0.07f, 0.35f, 0, {0.175f, 0, 0}},
    {"ForearmL", 3, {-0.70f, 1.45f, 0}, 0.06f, 0.35f, 0, {0.175f, 0, 0}},
    {"ArmR", 1, {0.35f, 1.45f, 0}, 0.07f, 0.35f, 0, {-0.175f, 0, 0}},
    {"ForearmR", 5, {0.70f, 1.45f, 0}, 0.06f, 0.35f, 0, {-0.175f, 0, 0}},
    {"ThighL", 0, {-0.12f, 0.70f, 0}, 0.08f, 0.45f, 1, {0, 0.225f, 0}},
    {"ShinL", 7, {-0.12f, 0.25f, 0}, 0.07f, 0.45f, 1, {0, 0.225f, 0}},
    {"ThighR", 0, {0.12f, 0.70f, 0}, 0.08f, 0.45f, 1, {0, 0.225f, 0}},
    {"ShinR", 9, {0.12f, 0.25f, 0}, 0.07f, 0.45f, 1, {0, 0.225f, 0}},
};
constexpr int kPartCount = 11;
constexpr float kMass = 3.0f;
constexpr float kStep = 0.02f;
// Steps from the drop until the scene is built again: the pile falls, collides and settles.
constexpr int kStepsPerDrop = 150;

// Where ragdoll i stands, on a tight grid and at staggered heights, so that they fall
// onto the floor and onto each other.
Vector3 DropPoint(int i) {
    int columns = 6;
    float x = 0.9f * static_cast<float>(i % columns);
    float z = 0.9f * static_cast<float>(i / columns);
    return {x, 0.5f + 0.6f * static_cast<float>(i % 4), z};
}

Quaternion DropTurn(int i) { return Quaternion::Euler(15.0f * static_cast<float>(i % 3), 37.0f * i, 10.0f); }

// ---- through the engine ----

// Hears every contact of its limb, as the zombies' hit reactions do.
class ContactListener : public Behaviour {
public:
    void OnCollisionEnter(const Collision& c) override { points += static_cast<int>(c.contacts.size()); }
    void OnCollisionStay(const Collision& c) override { points += static_cast<int>(c.contacts.size()); }
    int points = 0;
};

bool g_listeningLimbs = false;
// The bodies of the scene built last.
std::vector<Handle<Rigidbody>> g_bodies;

void BuildRagdoll(int index) {
    GameObject* root = GameObject::Create("Zombie");
    root->transform().position(DropPoint(index));
    root->transform().rotation(DropTurn(index));
    GameObject* objects[kPartCount];
    Rigidbody* bodies[kPartCount];
    for (int p = 0; p < kPartCount; ++p) {
        const Part& part = kParts[p];
        GameObject* o = GameObject::Create(part.name);
        Transform* parent = part.parent < 0 ? &root->transform() : &objects[part.parent]->transform();
        Vector3 relative = part.parent < 0 ? part.position : part.position - kParts[part.parent].position;
        o->transform().SetParent(parent, false);
        o->transform().localPosition(relative);
        auto* capsule = o->AddComponent<CapsuleCollider>();
        capsule->radius(part.radius);
        capsule->height(part.height);
        capsule->direction(part.direction);
        bodies[p] = o->AddComponent<Rigidbody>();
        bodies[p]->mass(kMass);
        if (g_listeningLimbs) o->AddComponent<ContactListener>();
        g_bodies.emplace_back(bodies[p]);
        objects[p] = o;
        if (part.parent >= 0) {
            auto* joint = o->AddComponent<CharacterJoint>();
            joint->anchor(part.anchor);
            joint->connectedBody(bodies[part.parent]);
        }
    }
}

void BuildScene(int ragdolls) {
    g_bodies.clear();
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().position({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size({100, 1, 100});
    for (int i = 0; i < ragdolls; ++i) BuildRagdoll(i);
    // Moved by code every frame, as the player's camera is; it has no collider.
    GameObject::Create("Player");
}

class EngineScene {
public:
    explicit EngineScene(int ragdolls) : ragdolls_(ragdolls) {
        Log::SetLevel(LogLevel::Warning);
        runtime_.AddSubsystem(std::make_unique<PhysicsSystem>());
        SceneManager::RegisterScene("bench", [this](Scene&) { BuildScene(ragdolls_); });
        Reload();
    }
    void Reload() {
        runtime_.LoadSceneNow("bench");
        steps_ = 0;
        player_ = Handle<GameObject>(GameObject::Find("Player"));
    }
    // A transform written by code, far from any collider.
    void MovePlayer(float x) { player_->transform().position({x, 1.7f, -20.0f}); }
    void Step() {
        runtime_.RunFrame(kStep);
        ++steps_;
    }
    int steps() const { return steps_; }
    int awake() const {
        int count = 0;
        for (const Handle<Rigidbody>& b : g_bodies) count += b->IsSleeping() ? 0 : 1;
        return count;
    }
    // Bodies moving or turning faster than sleep allows: what keeps a pile awake.
    int restless() const {
        int count = 0;
        for (const Handle<Rigidbody>& b : g_bodies)
            count += b->velocity().magnitude() > 0.1f || b->angularVelocity().magnitude() > 0.15f ? 1 : 0;
        return count;
    }

private:
    Runtime runtime_;
    int ragdolls_;
    int steps_ = 0;
    Handle<GameObject> player_;
};

// Times steps of a dropped pile; every kStepsPerDrop steps the pile is dropped again, untimed.
template <class DropScene>
void StepDrops(benchmark::State& state) {
    DropScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (scene.steps() == kStepsPerDrop) {
            state.PauseTiming();
            scene.Reload();
            state.ResumeTiming();
        }
        scene.Step();
    }
}

void BM_EngineRagdollStep(benchmark::State& state) { StepDrops<EngineScene>(state); }
BENCHMARK(BM_EngineRagdollStep)->Arg(10)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// Queries among 60 ragdolls half way through their fall; with Arg 1 a transform is
// written by code before every query, as the game moves its player between queries.
void BM_EngineRay100(benchmark::State& state) {
    EngineScene scene(60);
    for (int i = 0; i < 40; ++i) scene.Step();
    bool write = state.range(0) != 0;
    RaycastHit hit;
    int hits = 0;
    float x = 0.0f;
    long long before = g_allocations.load();
    for (auto _ : state) {
        if (write) scene.MovePlayer(x += 0.01f);
        hits += Physics::Raycast({-5, 0.4f, 2.0f}, {1, 0, 0.05f}, hit, 100.0f) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["allocs_per_query"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["hit"] = hits > 0 ? 1 : 0;
}
BENCHMARK(BM_EngineRay100)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_EngineOverlapSphere20(benchmark::State& state) {
    EngineScene scene(60);
    for (int i = 0; i < 40; ++i) scene.Step();
    bool write = state.range(0) != 0;
    std::vector<Handle<Collider>> found;
    Physics::OverlapSphereNonAlloc({2.5f, 0.5f, 4.0f}, 20.0f, found);
    float x = 0.0f;
    long long before = g_allocations.load();
    for (auto _ : state) {
        if (write) scene.MovePlayer(x += 0.01f);
        Physics::OverlapSphereNonAlloc({2.5f, 0.5f, 4.0f}, 20.0f, found);
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["allocs_per_query"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["colliders"] = static_cast<double>(found.size());
}
BENCHMARK(BM_EngineOverlapSphere20)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// Steps of 60 ragdolls whose every limb hears its contacts, once the pile has landed:
// the time and the allocations of a step with its contact callbacks.
void BM_EngineListenedStep60(benchmark::State& state) {
    g_listeningLimbs = true;
    EngineScene scene(60);
    g_listeningLimbs = false;
    for (int i = 0; i < 60; ++i) scene.Step();
    long long before = g_allocations.load();
    for (auto _ : state) {
        if (scene.steps() == kStepsPerDrop) {
            state.PauseTiming();
            long long paused = g_allocations.load();
            scene.Reload();
            for (int i = 0; i < 60; ++i) scene.Step();
            before += g_allocations.load() - paused;
            state.ResumeTiming();
        }
        scene.Step();
    }
    state.counters["allocs_per_step"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EngineListenedStep60)->Unit(benchmark::kMicrosecond)->Repetitions(3);

// The collision of 500 particles with 60 fallen ragdolls, over one frame: each moves
// 0.1 to 0.3 m from a point in the pile's box. Arg 0 asks the physics probe as a
// particle system does (one gather for the system's box, then each segment against the
// shapes found); Arg 1 casts one ray per particle, for comparison.
void BM_ParticleCollision500(benchmark::State& state) {
    constexpr int kParticles = 500;
    EngineScene scene(60);
    for (int i = 0; i < 100; ++i) scene.Step();
    std::vector<Vector3> starts;
    std::vector<Vector3> ends;
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    Vector3 low{1e9f, 1e9f, 1e9f};
    Vector3 high{-1e9f, -1e9f, -1e9f};
    for (int i = 0; i < kParticles; ++i) {
        Vector3 start{-0.5f + 6.0f * next(), 2.0f * next(), -0.5f + 10.0f * next()};
        Vector3 move = Vector3{next() - 0.5f, -next(), next() - 0.5f}.normalized() * (0.1f + 0.2f * next());
        starts.push_back(start);
        ends.push_back(start + move);
        low = Vector3::Min(low, Vector3::Min(start, start + move));
        high = Vector3::Max(high, Vector3::Max(start, start + move));
    }
    PhysicsParticleProbe probe;
    bool rays = state.range(0) != 0;
    RaycastHit hit;
    ParticleHit particleHit;
    int hits = 0;
    long long before = g_allocations.load();
    for (auto _ : state) {
        if (!rays) probe.Gather(low, high, ~0);
        for (int i = 0; i < kParticles; ++i) {
            Vector3 move = ends[i] - starts[i];
            hits += rays ? Physics::Raycast(starts[i], move, hit, move.magnitude())
                         : probe.SegmentHit(starts[i], ends[i], particleHit);
        }
    }
    state.counters["allocs_per_step"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["hits_per_step"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ParticleCollision500)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(3);

// A read of the world position of a transform at the given depth, when nothing moved.
void BM_TransformPositionAtDepth(benchmark::State& state) {
    Runtime runtime;
    Transform* t = &GameObject::Create("Root")->transform();
    t->position({1, 2, 3});
    t->rotation(Quaternion::Euler(10, 20, 30));
    for (int level = 0; level < state.range(0); ++level) {
        Transform* child = &GameObject::Create("Limb")->transform();
        child->SetParent(t, false);
        child->localPosition({0.1f, 0.3f, 0.0f});
        child->localRotation(Quaternion::Euler(5, 0, 15));
        t = child;
    }
    for (auto _ : state) benchmark::DoNotOptimize(t->position());
}
BENCHMARK(BM_TransformPositionAtDepth)->Arg(0)->Arg(5)->Unit(benchmark::kNanosecond);

// ---- the same scene written directly against Bullet ----

btVector3 Bt(Vector3 v) { return {v.x, v.y, v.z}; }
btQuaternion Bt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }

std::unique_ptr<btCollisionShape> CapsuleShape(const Part& part) {
    float length = part.height - 2.0f * part.radius;
    if (part.direction == 0) return std::make_unique<btCapsuleShapeX>(part.radius, length);
    return std::make_unique<btCapsuleShape>(part.radius, length);
}

// The settings the engine gives its bodies: the same solver passes, friction, sleep
// thresholds and angular drag, capsules, and six-axis joints with the character joint's limits.
class BulletScene {
public:
    explicit BulletScene(int ragdolls) : ragdolls_(ragdolls) { Reload(); }
    ~BulletScene() { Clear(); }

    void Reload() {
        Clear();
        configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
        dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
        broadphase_ = std::make_unique<btDbvtBroadphase>();
        solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
        world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                           configuration_.get());
        world_->setGravity(btVector3(0, -9.81f, 0));
        world_->getSolverInfo().m_numIterations = Physics::defaultSolverIterations();
        shapes_.push_back(std::make_unique<btBoxShape>(btVector3(50, 0.5f, 50)));
        AddBody(*shapes_.back(), 0.0f, btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        for (int i = 0; i < ragdolls_; ++i) AddRagdoll(i);
        steps_ = 0;
    }
    void Step() {
        world_->stepSimulation(kStep, 0);
        ++steps_;
    }
    int steps() const { return steps_; }
    int awake() const {
        int count = 0;
        // The floor comes first; it does not count.
        for (std::size_t i = 1; i < bodies_.size(); ++i) count += bodies_[i]->getActivationState() == ISLAND_SLEEPING ? 0 : 1;
        return count;
    }

private:
    btRigidBody* AddBody(btCollisionShape& shape, float mass, const btTransform& pose) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0.0f) shape.calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
        info.m_startWorldTransform = pose;
        info.m_friction = 0.7745967f;
        info.m_angularDamping = 1.0f - std::pow(1.0f + 0.05f * kStep, -1.0f / kStep);
        info.m_linearSleepingThreshold = 0.1f;
        info.m_angularSleepingThreshold = 0.15f;
        bodies_.push_back(std::make_unique<btRigidBody>(info));
        world_->addRigidBody(bodies_.back().get());
        return bodies_.back().get();
    }

    void AddRagdoll(int index) {
        btTransform root(Bt(DropTurn(index)), Bt(DropPoint(index)));
        btRigidBody* parts[kPartCount];
        for (int p = 0; p < kPartCount; ++p) {
            const Part& part = kParts[p];
            shapes_.push_back(CapsuleShape(part));
            btTransform pose = root * btTransform(btQuaternion::getIdentity(), Bt(part.position));
            parts[p] = AddBody(*shapes_.back(), kMass, pose);
            if (part.parent < 0) continue;
            btTransform frameOwn(btQuaternion::getIdentity(), Bt(part.anchor));
            btTransform frameParent = parts[part.parent]->getWorldTransform().inverse() * pose * frameOwn;
            auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(*parts[part.parent], *parts[p], frameParent,
                                                                          frameOwn, RO_XYZ);
            joint->setLinearLowerLimit(btVector3(0, 0, 0));
            joint->setLinearUpperLimit(btVector3(0, 0, 0));
            const float d = 0.0174532925f;
            joint->setAngularLowerLimit(btVector3(-70 * d, -40 * d, -40 * d));
            joint->setAngularUpperLimit(btVector3(20 * d, 40 * d, 40 * d));
            world_->addConstraint(joint.get(), true);
            joints_.push_back(std::move(joint));
        }
    }

    void Clear() {
        if (!world_) return;
        for (auto& j : joints_) world_->removeConstraint(j.get());
        for (auto& b : bodies_) world_->removeRigidBody(b.get());
        joints_.clear();
        bodies_.clear();
        shapes_.clear();
        world_.reset();
        solver_.reset();
        broadphase_.reset();
        dispatcher_.reset();
        configuration_.reset();
    }

    int ragdolls_;
    int steps_ = 0;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btGeneric6DofSpring2Constraint>> joints_;
};

void BM_BulletRagdollStep(benchmark::State& state) { StepDrops<BulletScene>(state); }
BENCHMARK(BM_BulletRagdollStep)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// 60 ragdolls dropped, stepped until every body sleeps (or 3,000 steps, 60 s of game
// time): how many steps that takes, and the mean step over the whole settling.
template <class DropScene>
void Settle(benchmark::State& state) {
    constexpr int kMostSteps = 3000;
    for (auto _ : state) {
        DropScene scene(60);
        using Clock = std::chrono::steady_clock;
        auto start = Clock::now();
        int awake = scene.awake();
        while (awake > 0 && scene.steps() < kMostSteps) {
            scene.Step();
            awake = scene.awake();
        }
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        state.counters["steps"] = scene.steps();
        state.counters["awake_at_end"] = awake;
        if constexpr (requires { scene.restless(); }) state.counters["restless_at_end"] = scene.restless();
        state.counters["ms_per_step"] = seconds / scene.steps() * 1e3;
    }
}

void BM_EngineSettle60(benchmark::State& state) { Settle<EngineScene>(state); }
BENCHMARK(BM_EngineSettle60)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BulletSettle60(benchmark::State& state) { Settle<BulletScene>(state); }
BENCHMARK(BM_BulletSettle60)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The two 30-ragdoll scenes stepped in turn, one step each, so that both meet the same
// machine; the counters give each one's mean step in microseconds.
void BM_EngineAgainstBullet30(benchmark::State& state) {
    EngineScene engineScene(30);
    BulletScene bulletScene(30);
    double engineSeconds = 0.0;
    double bulletSeconds = 0.0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        if (engineScene.steps() == kStepsPerDrop) {
            engineScene.Reload();
            bulletScene.Reload();
        }
        auto start = Clock::now();
        engineScene.Step();
        auto middle = Clock::now();
        bulletScene.Step();
        auto end = Clock::now();
        engineSeconds += std::chrono::duration<double>(middle - start).count();
        bulletSeconds += std::chrono::duration<double>(end - middle).count();
    }
    double steps = static_cast<double>(state.iterations());
    state.counters["engine_us"] = engineSeconds / steps * 1e6;
    state.counters["bullet_us"] = bulletSeconds / steps * 1e6;
}
BENCHMARK(BM_EngineAgainstBullet30)->Unit(benchmark::kMillisecond)->Iterations(1500)->Repetitions(5);

}  // namespace
