#include <benchmark/benchmark.h>

#include "combat/ShootButtonManager.h"
#include "combat/WeaponChange_Script.h"
#include "combat/WeaponStatus.h"
#include "data/Player_Data.h"
#include "platform/EngineSetup.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/fx/TrailRenderer.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Primitive.h"
#include "platform/services/GameServices.h"
#include "platform/services/ScriptedGameServicesClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/Screen.h"
#include "scenes/FightHud.h"
#include "scenes/GameObjectPoolPrefab.h"
#include "scenes/GameScenes.h"
#include "scenes/PlayerRigPrefab.h"
#include "AllocationCount.h"

using namespace engine;

namespace {

class Busy : public Behaviour {
public:
    const MethodTable& methods() const override {
        static const auto table = MethodTable::Of<Busy>({{"Ping", &Busy::Ping}});
        return table;
    }
    void Ping() { ++pings; }
    void Update() override { transform().Translate({0.0f, 0.0f, 0.001f}); }
    void FixedUpdate() override { ++steps; }
    Routine Wait() {
        while (true) co_await WaitForSeconds{1000.0f};
    }
    int pings = 0;
    int steps = 0;
};

// Looks for the main camera every frame, as game code does.
class Aim : public Behaviour {
public:
    void Update() override { seen = Camera::main(); }
    Camera* seen = nullptr;
};

// Warms the runtime up, then times its frames and counts what each one allocates.
void TimeWarmFrames(benchmark::State& state, Runtime& runtime, int warmFrames) {
    for (int i = 0; i < warmFrames; ++i) runtime.RunFrame(1.0 / 60.0);
    long long before = g_allocations.load();
    for (auto _ : state) runtime.RunFrame(1.0 / 60.0);
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}

// One headless frame with 2,000 live behaviours and 500 pending delayed calls and routines.
void BM_HeadlessFrame(benchmark::State& state) {
    Runtime runtime;
    std::vector<Busy*> busy;
    for (int i = 0; i < 2000; ++i) busy.push_back(GameObject::Create("busy")->AddComponent<Busy>());
    for (int i = 0; i < 250; ++i) {
        busy[static_cast<std::size_t>(i)]->InvokeRepeating("Ping", 1000.0f, 1.0f);
        busy[static_cast<std::size_t>(i)]->StartCoroutine(busy[static_cast<std::size_t>(i)]->Wait());
    }
    TimeWarmFrames(state, runtime, 10);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

// Holds state and answers calls, but defines no frame phase, as most of a scene's parts do.
class Idle : public Behaviour {
public:
    int pokes = 0;
};

// The same 2,000 behaviours, half of which define no frame phase.
void BM_HeadlessFrameHalfIdle(benchmark::State& state) {
    Runtime runtime;
    for (int i = 0; i < 2000; ++i) {
        GameObject* o = GameObject::Create("part");
        if (i % 2 == 0) o->AddComponent<Busy>();
        else o->AddComponent<Idle>();
    }
    TimeWarmFrames(state, runtime, 10);
}
BENCHMARK(BM_HeadlessFrameHalfIdle)->Unit(benchmark::kMicrosecond);

// CancelInvoke then IsInvoking on one object while 5,000 calls wait on 1,000 others.
void BM_CancelInvokeAmongManyPending(benchmark::State& state) {
    Runtime runtime;
    std::vector<Busy*> others;
    for (int i = 0; i < 1000; ++i) others.push_back(GameObject::Create("other")->AddComponent<Busy>());
    for (int round = 0; round < 5; ++round)
        for (Busy* b : others) b->InvokeRepeating("Ping", 1000.0f, 1.0f);
    Busy* mine = GameObject::Create("mine")->AddComponent<Busy>();
    mine->Invoke("Ping", 1000.0f);
    runtime.RunFrame(1.0 / 60.0);
    bool invoking = false;
    for (auto _ : state) {
        mine->CancelInvoke("Ping");
        invoking = mine->IsInvoking("Ping");
        benchmark::DoNotOptimize(invoking);
    }
}
BENCHMARK(BM_CancelInvokeAmongManyPending)->Unit(benchmark::kNanosecond);

// A looping state that plays on and on.
AnimatorControllerPtr IdleController() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Idle";
    clip->length = 1.0f;
    clip->loop = true;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", clip);
    return controller;
}

// A button's click with five handlers (the typed event every control uses), counted per click.
void BM_EventInvoke(benchmark::State& state) {
    Event<> clicked;
    int heard = 0;
    for (int i = 0; i < 5; ++i) clicked.AddListener([&heard] { ++heard; });
    clicked.Invoke();
    long long before = g_allocations.load();
    for (auto _ : state) clicked.Invoke();
    state.counters["allocs_per_call"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_EventInvoke)->Unit(benchmark::kNanosecond);

// Takes the events of a walk cycle.
class Stepper : public Behaviour {
public:
    const MethodTable& methods() const override {
        static const auto table = MethodTable::Of<Stepper>({{"FootDown", &Stepper::FootDown}});
        return table;
    }
    void FootDown() { ++steps; }
    int steps = 0;
};

// 20 walkers whose cycle passes two events every frame or two.
void BM_AnimatorEvents(benchmark::State& state) {
    Runtime runtime;
    InstallSubsystems(runtime, EngineConfig{});
    auto walk = std::make_shared<AnimationClip>();
    walk->name = "Walk";
    walk->length = 0.05f;
    walk->loop = true;
    walk->events = {{0.04f, "FootDown"}, {0.01f, "FootDown"}};
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Walk", walk);
    for (int i = 0; i < 20; ++i) {
        GameObject* walker = GameObject::Create("walker");
        walker->AddComponent<Stepper>();
        walker->AddComponent<Animator>()->runtimeAnimatorController(controller);
    }
    TimeWarmFrames(state, runtime, 10);
}
BENCHMARK(BM_AnimatorEvents)->Unit(benchmark::kMicrosecond);

// One headless frame of the whole engine as the game installs it: a HUD with a button held
// down by a finger, a look for the main camera, animators, looping particles, moving trails, a
// looping sound and the game services waiting for answers.
void BM_EngineFrame(benchmark::State& state) {
    GameServices::Install(std::make_unique<ScriptedGameServicesClient>());
    Runtime runtime;
    InstallSubsystems(runtime, EngineConfig{});
    auto scripted = std::make_unique<ScriptedInputBackend>();
    scripted->Push(InputEvent::Touch(InputEvent::Type::TouchDown, 0, {640, 360}));
    runtime.GetSubsystem<InputSystem>()->SetBackend(std::move(scripted));

    GameObject* hud = GameObject::Create("Hud");
    hud->AddComponent<Canvas>()->referenceResolution = {1280, 720};
    GameObject* fire = GameObject::Create("Fire");
    fire->transform().SetParent(&hud->transform(), false);
    RectTransform::Of(*fire).sizeDelta({200, 200});
    fire->AddComponent<Image>();
    fire->AddComponent<Button>();
    fire->AddComponent<Text>()->text("FIRE");
    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag("MainCamera");
    eye->AddComponent<Camera>();
    eye->AddComponent<Aim>();
    for (int i = 0; i < 20; ++i) {
        GameObject* walker = GameObject::Create("walker");
        walker->AddComponent<Busy>();
        walker->AddComponent<Animator>()->runtimeAnimatorController(IdleController());
        walker->AddComponent<TrailRenderer>();
        auto* sparks = walker->AddComponent<ParticleSystem>();
        sparks->main.startLifetime = 0.5f;
        sparks->emission.rateOverTime = 20.0f;
        auto* sound = walker->AddComponent<AudioSource>();
        sound->clip(SoundSynth::Hit());
        sound->loop = true;
        sound->Play();
    }
    TimeWarmFrames(state, runtime, 120);
    GameServices::Install(nullptr);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// Counts the rounds the held weapon spends, to show the fight's weapon fires; and presses the
// fire button again whenever a reload let go of it, as a player keeps firing.
class RoundCounter : public Behaviour {
public:
    void Update() override { ShootButtonManager::pressedDown = true; }
    void LateUpdate() override {
        WeaponChange_Script* holder = WeaponChange_Script::Instance.get();
        WeaponStatus* held = holder != nullptr ? holder->GetActiveWeapon() : nullptr;
        if (held == nullptr) return;
        if (held->bulletsInClip < lastClip_) rounds += lastClip_ - held->bulletsInClip;
        lastClip_ = held->bulletsInClip;
    }
    long long rounds = 0;

private:
    int lastClip_ = 0;
};

// One headless frame of a fight as the game builds it: the player's rig with two weapons, the
// bullet pool, the fight HUD, a floor, one finger walking on the stick and another holding the
// fire button, so the M4 fires, spends its clip and reloads over and over.
void BM_EngineFrameFight(benchmark::State& state) {
    GameServices::Install(std::make_unique<ScriptedGameServicesClient>());
    Screen::SetSize(1280, 720);
    Player_Data::PrimaryWeaponSlot(4);
    Player_Data::SecondaryWeaponSlot(1);
    Runtime runtime;
    InstallSubsystems(runtime, EngineConfig{});
    GameScenes::RegisterAll();
    SceneManager::RegisterScene("BenchFight", [](Scene&) {
        GameObject* floor = CreatePrimitive(PrimitiveType::Cube, "Floor");
        floor->transform().localScale({60.0f, 1.0f, 60.0f});
        floor->transform().position({0.0f, -0.5f, 0.0f});
        // The player walks on it rather than falling through.
        floor->AddComponent<BoxCollider>();
        Instantiate(Prefab(GameObjectPoolPrefab::kName));
        Instantiate(Prefab(PlayerRigPrefab::kName));
        FightHud::Build(FindObjectOfType<WeaponChange_Script>(true));
        GameObject::Create("Rounds")->AddComponent<RoundCounter>();
    });
    runtime.LoadSceneNow("BenchFight");
    auto scripted = std::make_unique<ScriptedInputBackend>();
    // Screen pixels of the stick pushed half up and of the fire button (docs/controls.md).
    scripted->Push(InputEvent::Touch(InputEvent::Type::TouchDown, 1, {180, 235}));
    scripted->Push(InputEvent::Touch(InputEvent::Type::TouchDown, 2, {1120, 220}));
    long long roundsBefore = 0;
    runtime.GetSubsystem<InputSystem>()->SetBackend(std::move(scripted));
    GameObject* rig = GameObject::Find(PlayerRigPrefab::kName);
    PlayerRigPrefab::Parts parts = PlayerRigPrefab::PartsOf(*rig);
    // Past the scene's one-off delayed calls (the re-centre at 0.5 s, the ambient occlusion at 5 s).
    RoundCounter* counter = FindObjectOfType<RoundCounter>();
    runtime.RunFrame(1.0 / 60.0);
    // Rounds enough for the whole run, so the M4 keeps its rate after every reload.
    if (WeaponStatus* m4 = WeaponChange_Script::Instance->GetActiveWeapon()) m4->AmmoInStock(1 << 30);
    for (int i = 0; i < 360; ++i) runtime.RunFrame(1.0 / 60.0);
    roundsBefore = counter->rounds;
    TimeWarmFrames(state, runtime, 0);
    // Rounds per second of game time while timed: the M4 fires, reloads through its animation and fires again.
    state.counters["rounds_per_second"] = static_cast<double>(counter->rounds - roundsBefore) /
                                          (static_cast<double>(state.iterations()) / 60.0);
    // Shows the fingers took: the player walked, and the fire button is held.
    state.counters["walked_units"] = parts.cameraHolder->transform().position().magnitude();
    state.counters["fire_held"] = ShootButtonManager::pressedDown ? 1.0 : 0.0;
    GameServices::Install(nullptr);
}
BENCHMARK(BM_EngineFrameFight)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace
