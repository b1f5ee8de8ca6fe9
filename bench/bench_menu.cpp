#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "data/Player_Data.h"
#include "data/Skill_Data.h"
#include "menu/SetSkillAttributes.h"
#include "platform/EngineSetup.h"
#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/services/GameServices.h"
#include "platform/services/ScriptedGameServicesClient.h"
#include "platform/ui/Text.h"
#include "platform/window/Screen.h"
#include "scenes/GameScenes.h"
#include "scenes/MenuScene.h"
#include "AllocationCount.h"

using namespace engine;

namespace {

// The menu as the game builds it, its view turned onto a skill item and kept there.
void LookAt(const char* name) {
    Camera* view = Camera::main();
    const Vector3 d = GameObject::Find(name)->transform().position() - view->transform().position();
    const float yaw = std::atan2(d.x, d.z) * Mathf::Rad2Deg;
    const float pitch = -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * Mathf::Rad2Deg;
    view->transform().rotation(Quaternion::Euler(pitch, yaw, 0.0f));
}

// One headless frame of the menu with the skill preview up and the base repair counting down:
// the preview, the level marks and the countdown rewrite nothing that has not changed.
void BM_MenuFrameOnTheSkillScreen(benchmark::State& state) {
    GameServices::Install(std::make_unique<ScriptedGameServicesClient>());
    Screen::SetSize(1280, 720);
    Player_Data::_baseRepairDifference = 1000;
    Player_Data::_skillTierUnlockedDefault = 4;
    Skill_Data::_meleeDefault[0] = 2;
    {
        Runtime runtime;
        InstallSubsystems(runtime, EngineConfig{});
        GameScenes::RegisterAll();
        runtime.LoadSceneNow(MenuScene::kName);
        LookAt("Melee Skill");
        // Past the shop's first page at 1 s; the countdown's texts change once a second, so the
        // timed frames are a whole number of seconds.
        for (int i = 0; i < 120; ++i) runtime.RunFrame(1.0 / 60.0);
        const long long before = g_allocations.load();
        long long frames = 0;
        for (auto _ : state) {
            runtime.RunFrame(1.0 / 60.0);
            ++frames;
        }
        state.counters["allocs_per_frame"] =
            static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
        auto* preview = FindObjectOfType<SetSkillAttributes>();
        state.counters["preview_shows_melee"] = preview != nullptr && preview->title->text() == "Melee" ? 1.0 : 0.0;
    }
    GameServices::Install(nullptr);
    Player_Data::ResetStaticState();
    Skill_Data::ResetStaticState();
}
BENCHMARK(BM_MenuFrameOnTheSkillScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
