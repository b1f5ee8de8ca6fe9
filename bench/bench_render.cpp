#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "platform/EngineSetup.h"
#include "platform/core/Engine.h"
#include "platform/fx/AmbientOcclusionEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitive.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/GameServices.h"
#include "platform/services/ScriptedGameServicesClient.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/Window.h"
#include "scenes/GameScenes.h"
#include "scenes/MenuScene.h"

#include "AllocationCount.h"
#include "OffscreenWindow.h"

using namespace engine;

// Two counts of heap allocations: operator new (the game, the engine and the C++ library, counted
// by AllocationCount.h) and every malloc (that, plus Mesa and SDL underneath), so the driver's
// share shows apart.
static std::atomic<long long> g_mallocs{0};

// The sanitizers own malloc; under them the count of the rest stays at zero.
#if !defined(__SANITIZE_ADDRESS__)
extern "C" {
// These are glibc's own entry points to its allocator. The replacements below must forward to
// them, because calling malloc from inside malloc would recurse without end. The memory still
// comes from glibc's heap, so free needs no replacement.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
// Defined with C linkage in the executable, this stands in for the library's malloc across the
// process. It counts before forwarding, so a request that fails is counted too. Nothing in here
// may allocate, and the counter is atomic because other threads can call it at the same moment.
void* malloc(std::size_t size) {
    ++g_mallocs;
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    ++g_mallocs;
    return __libc_calloc(count, size);
}
// Each call counts as one, even when the block grows in place.
void* realloc(void* p, std::size_t size) {
    ++g_mallocs;
    return __libc_realloc(p, size);
}
}
#endif

namespace {

GameObject* Part(PrimitiveType type, Transform* parent, Vector3 position, Vector3 scale, Color color) {
    GameObject* part = CreatePrimitive(type, "part", color);
    part->transform().SetParent(parent, false);
    // Set after parenting and as local values, so both are measured in the parent's space.
    part->transform().localPosition(position);
    part->transform().localScale(scale);
    return part;
}

// A zombie of jointed capsules: legs, torso, arms reaching forward and a paler head.
void Zombie(Vector3 at) {
    const Color cloth{0.28f, 0.30f, 0.22f};
    const Color skin{0.55f, 0.62f, 0.45f};
    GameObject* root = GameObject::Create("Zombie");
    root->transform().position(at);
    // The half turn points the body towards -z, where the camera of Field stands, so arms placed
    // at local z 0.3 reach towards the viewer.
    root->transform().rotation(Quaternion::Euler(0, 180, 0));
    Transform* body = &root->transform();
    Part(PrimitiveType::Capsule, body, {-0.18f, 0.45f, 0}, {0.25f, 0.45f, 0.25f}, cloth);
    Part(PrimitiveType::Capsule, body, {0.18f, 0.45f, 0}, {0.25f, 0.45f, 0.25f}, cloth);
    Part(PrimitiveType::Capsule, body, {0, 1.25f, 0}, {0.55f, 0.45f, 0.35f}, cloth);
    for (float side : {-0.38f, 0.38f}) {
        GameObject* arm = Part(PrimitiveType::Capsule, body, {side, 1.45f, 0.3f}, {0.16f, 0.35f, 0.16f}, skin);
        // A quarter turn about x lays the upright capsule along z; its y scale of 0.35 then sets
        // the reach of the arm.
        arm->transform().localRotation(Quaternion::Euler(90, 0, 0));
    }
    GameObject* head = Part(PrimitiveType::Sphere, body, {0, 1.9f, 0.05f}, {0.38f, 0.42f, 0.38f}, skin);
    head->tag("ZombieHead");
    // The eyes hang from the head, so their offsets shrink with its scale: 0.08 times 2.5 gives
    // 0.2 in head space, and 0.2 times 0.38 puts each eye about 0.076 from the middle of the body.
    // They are unlit, so the red shows whatever the sun does.
    for (float side : {-0.08f, 0.08f})
        Part(PrimitiveType::Sphere, &head->transform(), {side * 2.5f, 0.1f, 0.42f}, {0.18f, 0.12f, 0.1f},
             Color{0.9f, 0.1f, 0.05f})->GetComponent<MeshRenderer>()->sharedMaterial()->unlit(true);
}

GameObject* HudElement(Transform& canvas, const char* name, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* e = GameObject::Create(name);
    e->transform().SetParent(&canvas, false);
    RectTransform& rect = RectTransform::Of(*e);
    // Both anchors are the same point, so the element keeps the size given and does not stretch
    // with its parent. The position is an offset from that point, with {0, 1} the top left corner
    // and {1, 0} the bottom right.
    rect.SetAnchors(anchor, anchor);
    rect.sizeDelta(size);
    rect.anchoredPosition(position);
    return e;
}

Text* Label(GameObject* on, const std::string& text, int size, TextAnchor alignment) {
    Text* label = on->AddComponent<Text>();
    label->text(text);
    label->fontSize = size;
    label->alignment = alignment;
    return label;
}

// The fight's HUD: health and armour bars, score and ammunition, crosshair, the fire, aim and
// reload buttons and a row of recharging skills.
void Hud() {
    GameObject* root = GameObject::Create("HUD");
    root->AddComponent<Canvas>()->referenceResolution = {1280, 720};
    Transform& hud = root->transform();
    const Color panel{0.05f, 0.06f, 0.05f, 0.6f};
    HudElement(hud, "HealthBack", {0, 1}, {170, -30}, {300, 22})->AddComponent<Image>()->color(panel);
    // Four units smaller each way than the panel behind it, which leaves a border of two units
    // around the bar.
    Image* health = HudElement(hud, "Health", {0, 1}, {170, -30}, {296, 18})->AddComponent<Image>();
    health->color(Color{0.8f, 0.1f, 0.1f});
    health->type = ImageType::Filled;
    health->fillMethod = FillMethod::Horizontal;
    health->fillAmount(0.7f);
    Image* armour = HudElement(hud, "Armour", {0, 1}, {170, -54}, {296, 10})->AddComponent<Image>();
    armour->color(Color{0.3f, 0.5f, 0.9f});
    armour->type = ImageType::Filled;
    armour->fillMethod = FillMethod::Horizontal;
    armour->fillAmount(0.4f);
    Label(HudElement(hud, "Score", {1, 1}, {-150, -30}, {280, 40}), "Shards 1250", 28, TextAnchor::MiddleRight);
    Label(HudElement(hud, "Ammo", {1, 0}, {-150, 40}, {280, 40}), "30 / 120", 28, TextAnchor::MiddleRight);
    Label(HudElement(hud, "Info", {0.5f, 1}, {0, -90}, {700, 30}), "Wave 3: the dead are coming", 22,
          TextAnchor::MiddleCenter)->color(Color{1.0f, 0.85f, 0.4f});
    HudElement(hud, "CrossH", {0.5f, 0.5f}, {0, 0}, {24, 2})->AddComponent<Image>();
    HudElement(hud, "CrossV", {0.5f, 0.5f}, {0, 0}, {2, 24})->AddComponent<Image>();
    const char* buttons[] = {"FIRE", "AIM", "RELOAD"};
    for (int i = 0; i < 3; ++i) {
        // The row runs leftwards from the bottom right corner at -90, -210 and -330; a step of 120
        // with buttons 100 wide leaves gaps of 20.
        GameObject* button = HudElement(hud, buttons[i], {1, 0}, {-90.0f - i * 120.0f, 130}, {100, 100});
        button->AddComponent<Image>()->color(Color{0.15f, 0.15f, 0.15f, 0.7f});
        GameObject* caption = HudElement(button->transform(), "Text", {0.5f, 0.5f}, {0, 0}, {100, 100});
        Label(caption, buttons[i], 20, TextAnchor::MiddleCenter)->fontStyle = FontStyle::Bold;
    }
    for (int i = 0; i < 6; ++i) {
        GameObject* skill = HudElement(hud, "Skill", {0, 0}, {50.0f + i * 75.0f, 50}, {64, 64});
        skill->AddComponent<Image>()->color(panel);
        Image* charge = HudElement(skill->transform(), "Fill", {0.5f, 0.5f}, {0, 0}, {60, 60})->AddComponent<Image>();
        charge->color(Color{0.9f, 0.75f, 0.2f, 0.85f});
        // Unlike the bars above, no fill method is set, so the Image's default applies. The fills
        // run from 1/6 to 6/6, so the row shows every stage from nearly empty to full.
        charge->type = ImageType::Filled;
        charge->fillAmount(static_cast<float>(i + 1) / 6.0f);
    }
}

void Field(int zombies, bool occlusion) {
    // The settings are reached through static calls, so they are reset first and the fog below is
    // set on top of the defaults, not on what an earlier benchmark left.
    RenderSettings::Reset();
    RenderSettings::fog(true);
    RenderSettings::fogStartDistance(40.0f);
    RenderSettings::fogEndDistance(220.0f);
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>()->color(Color{1.0f, 0.95f, 0.85f});
    sun->transform().rotation(Quaternion::Euler(50, -30, 0));
    // A chequered floor of 400 tiles, with centres from -100 to 90 in x and 0 to 190 in z. The
    // furthest centre lies about 218 units from the camera, just inside the fog's end at 220 and
    // well within the far plane at 400.
    for (int x = 0; x < 20; ++x) {
        for (int z = 0; z < 20; ++z) {
            const bool dark = (x + z) % 2 == 0;
            GameObject* tile = CreatePrimitive(PrimitiveType::Plane, "Tile",
                                               dark ? Color{0.30f, 0.36f, 0.24f} : Color{0.36f, 0.42f, 0.28f});
            tile->transform().position({(x - 10) * 10.0f, 0.0f, z * 10.0f});
            tile->transform().localScale({0.98f, 1.0f, 0.98f});
        }
    }
    // Rows of six, three metres apart, each row four metres further out.
    for (int i = 0; i < zombies; ++i) Zombie({static_cast<float>((i % 6) * 3 - 8), 0.0f, 8.0f + (i / 6) * 4.0f});
    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag("MainCamera");
    eye->transform().position({0, 1.8f, -4});
    eye->transform().rotation(Quaternion::Euler(8, 0, 0));
    eye->AddComponent<Camera>()->farClipPlane(400.0f);
    // The fight's camera turns its ambient occlusion on a few seconds in.
    eye->AddComponent<AmbientOcclusionEffect>()->enabled(occlusion);
}

// Times warm frames; reports frames per second, draw calls, and what each frame allocated:
// through operator new (the engine and the game) and the rest through malloc (Mesa, SDL).
void TimeFrames(benchmark::State& state, Runtime& runtime) {
    // These frames run before the counters are read, so what only the first frames allocate stays
    // out of the averages.
    for (int i = 0; i < 30; ++i) runtime.RunFrame(1.0 / 60.0);
    const long long news = g_allocations.load();
    const long long mallocs = g_mallocs.load();
    for (auto _ : state) runtime.RunFrame(1.0 / 60.0);
    const double frames = static_cast<double>(state.iterations());
    const double ownPerFrame = static_cast<double>(g_allocations.load() - news) / frames;
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["new_per_frame"] = ownPerFrame;
    // Memory from operator new passes through malloc as well, so it is taken off here: 150 mallocs
    // and 40 news a frame would report 110.
    state.counters["malloc_per_frame"] = static_cast<double>(g_mallocs.load() - mallocs) / frames - ownPerFrame;
    // Read once after the loop, so this is not an average over the timed frames.
    state.counters["draws_per_frame"] = runtime.GetSubsystem<RenderSystem>()->frameStats().drawCalls();
}

// Frames of the field, its zombies and the HUD at 1280 x 720 with the frame-time overlay;
// arguments: the number of zombies, and the camera's ambient occlusion on or off. The CPU
// column is the whole process, the software rasteriser's threads with it.
void BM_RenderField(benchmark::State& state) {
    std::shared_ptr<Window> window = OpenOffscreenWindow(state);
    if (!window) return;
    std::unique_ptr<Runtime> runtime = WindowedRuntime(window);
    RenderSystem* renderer = runtime->GetSubsystem<RenderSystem>();
    renderer->overlayVisible(true);
    Field(static_cast<int>(state.range(0)), state.range(1) != 0);
    Hud();
    TimeFrames(state, *runtime);
    std::string error;
    if (const char* shot = std::getenv("GRAVENMOOR_BENCH_SHOT")) renderer->WriteScreenshot(shot, error);
    runtime.reset();
}
BENCHMARK(BM_RenderField)
    ->ArgNames({"zombies", "occlusion"})
    ->Args({30, 0})
    ->Args({60, 0})
    ->Args({60, 1})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->MinTime(3.0);

// Frames of the game's menu in the window, as the player first sees it.
void BM_RenderMenu(benchmark::State& state) {
    std::shared_ptr<Window> window = OpenOffscreenWindow(state);
    if (!window) return;
    // Installed before the runtime is made and the menu loaded, so both find the scripted client
    // in place.
    GameServices::Install(std::make_unique<ScriptedGameServicesClient>());
    std::unique_ptr<Runtime> runtime = WindowedRuntime(window);
    GameScenes::RegisterAll();
    // A failed load marks the run as skipped but still goes on to the teardown below.
    if (runtime->LoadSceneNow(MenuScene::kName)) TimeFrames(state, *runtime);
    else state.SkipWithError("no menu scene");
    // The runtime goes first, so that whatever it does while shutting down still finds the
    // services installed.
    runtime.reset();
    GameServices::Install(nullptr);
}
BENCHMARK(BM_RenderMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
