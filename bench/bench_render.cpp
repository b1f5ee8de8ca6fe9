#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/EngineSetup.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitive.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"

using namespace engine;

namespace {

GameObject* Part(PrimitiveType type, Transform* parent, Vector3 position, Vector3 scale, Color color) {
    GameObject* part = CreatePrimitive(type, "part", color);
    part->transform().SetParent(parent, false);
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
    root->transform().rotation(Quaternion::Euler(0, 180, 0));
    Transform* body = &root->transform();
    Part(PrimitiveType::Capsule, body, {-0.18f, 0.45f, 0}, {0.25f, 0.45f, 0.25f}, cloth);
    Part(PrimitiveType::Capsule, body, {0.18f, 0.45f, 0}, {0.25f, 0.45f, 0.25f}, cloth);
    Part(PrimitiveType::Capsule, body, {0, 1.25f, 0}, {0.55f, 0.45f, 0.35f}, cloth);
    for (float side : {-0.38f, 0.38f}) {
        GameObject* arm = Part(PrimitiveType::Capsule, body, {side, 1.45f, 0.3f}, {0.16f, 0.35f, 0.16f}, skin);
        arm->transform().localRotation(Quaternion::Euler(90, 0, 0));
    }
    GameObject* head = Part(PrimitiveType::Sphere, body, {0, 1.9f, 0.05f}, {0.38f, 0.42f, 0.38f}, skin);
    head->tag("ZombieHead");
    for (float side : {-0.08f, 0.08f})
        Part(PrimitiveType::Sphere, &head->transform(), {side * 2.5f, 0.1f, 0.42f}, {0.18f, 0.12f, 0.1f},
             Color{0.9f, 0.1f, 0.05f})->GetComponent<MeshRenderer>()->sharedMaterial()->unlit(true);
}

void Field() {
    RenderSettings::Reset();
    RenderSettings::fog(true);
    RenderSettings::fogStartDistance(40.0f);
    RenderSettings::fogEndDistance(220.0f);
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>()->color(Color{1.0f, 0.95f, 0.85f});
    sun->transform().rotation(Quaternion::Euler(50, -30, 0));
    for (int x = 0; x < 20; ++x) {
        for (int z = 0; z < 20; ++z) {
            const bool dark = (x + z) % 2 == 0;
            GameObject* tile = CreatePrimitive(PrimitiveType::Plane, "Tile",
                                               dark ? Color{0.30f, 0.36f, 0.24f} : Color{0.36f, 0.42f, 0.28f});
            tile->transform().position({(x - 10) * 10.0f, 0.0f, z * 10.0f});
            tile->transform().localScale({0.98f, 1.0f, 0.98f});
        }
    }
    for (int i = 0; i < 30; ++i) Zombie({static_cast<float>((i % 6) * 3 - 8), 0.0f, 8.0f + (i / 6) * 4.0f});
    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag("MainCamera");
    eye->transform().position({0, 1.8f, -4});
    eye->transform().rotation(Quaternion::Euler(8, 0, 0));
    eye->AddComponent<Camera>()->farClipPlane(400.0f);
}

void BM_RenderField(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowSettings settings;
    settings.width = 1280;
    settings.height = 720;
    settings.vsync = false;
    std::string error;
    std::shared_ptr<Window> window = Window::Open(settings, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto runtime = std::make_unique<Runtime>();
    EngineConfig config;
    config.headless = false;
    config.window = window;
    InstallSubsystems(*runtime, config);
    RenderSystem* renderer = runtime->GetSubsystem<RenderSystem>();
    renderer->overlayVisible(true);
    Field();
    for (int i = 0; i < 3; ++i) runtime->RunFrame(1.0 / 60.0);
    for (auto _ : state) runtime->RunFrame(1.0 / 60.0);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    if (const char* shot = std::getenv("GRAVENMOOR_BENCH_SHOT")) renderer->WriteScreenshot(shot, error);
    runtime.reset();
}
BENCHMARK(BM_RenderField)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
