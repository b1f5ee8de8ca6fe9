#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "combat/WeaponChange_Script.h"
#include "data/Player_Data.h"
#include "data/SceneNames.h"
#include "data/Scene_Manager.h"
#include "data/Skill_Data.h"
#include "data/WeaponRecords.h"
#include "menu/EquipperButtonsManager.h"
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
#include "scenes/MenuTrainingZone.h"
#include "world/Zombie_Manager_Script.h"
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

// Menu frames after a warm-up, with the allocations each one makes on average; prepare runs
// after the first frame, report adds the bench's own counters at the end.
template <class Prepare, class Report>
void TimeMenuFrames(benchmark::State& state, double warmUpSeconds, Prepare prepare, Report report) {
    GameServices::Install(std::make_unique<ScriptedGameServicesClient>());
    Screen::SetSize(1280, 720);
    {
        Runtime runtime;
        InstallSubsystems(runtime, EngineConfig{});
        GameScenes::RegisterAll();
        runtime.LoadSceneNow(MenuScene::kName);
        runtime.RunFrame(1.0 / 60.0);
        prepare();
        for (int i = 0; i < static_cast<int>(warmUpSeconds * 60.0); ++i) runtime.RunFrame(1.0 / 60.0);
        const long long before = g_allocations.load();
        long long frames = 0;
        for (auto _ : state) {
            runtime.RunFrame(1.0 / 60.0);
            ++frames;
        }
        state.counters["allocs_per_frame"] =
            static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
        report(state);
    }
    GameServices::Install(nullptr);
    Player_Data::ResetStaticState();
    Skill_Data::ResetStaticState();
    WeaponRecords::ForEach([]<class R>() { R::ResetStaticState(); });
    Scene_Manager::ResetStaticState();
}

// One headless frame of the menu with the skill preview up and the base repair counting down:
// the preview, the level marks and the countdown rewrite nothing that has not changed.
void BM_MenuFrameOnTheSkillScreen(benchmark::State& state) {
    Player_Data::_baseRepairDifference = 1000;
    Player_Data::_skillTierUnlockedDefault = 4;
    Skill_Data::_meleeDefault[0] = 2;
    // Past the shop's first page at 1 s.
    TimeMenuFrames(state, 2.0, [] { LookAt("Melee Skill"); }, [](benchmark::State& s) {
        auto* preview = FindObjectOfType<SetSkillAttributes>();
        s.counters["preview_shows_melee"] = preview != nullptr && preview->title->text() == "Melee" ? 1.0 : 0.0;
    });
}
BENCHMARK(BM_MenuFrameOnTheSkillScreen)->Unit(benchmark::kMicrosecond);

// What the loadout and training benches report: the equip buttons, the held weapons, the zombies.
void ReportLoadout(benchmark::State& state) {
    state.counters["training_zombies"] = GameObject::CountWithTag(Zombie_Manager_Script::kHeadTag);
    const EquipperButtonsManager* panel = EquipperButtonsManager::Instance.get();
    state.counters["equip_buttons_up"] = panel != nullptr && panel->equipButtons[0]->gameObject().activeSelf();
    const WeaponChange_Script* holder = WeaponChange_Script::Instance.get();
    state.counters["weapons_up"] = holder != nullptr && holder->gameObject().activeSelf();
}

// Every weapon owned, the M4 the primary, and the menu named as a load through the game names
// it, so its weapon holder puts itself away until the pad.
void OwnEveryWeapon() {
    WeaponRecords::ForEach([]<class R>() { R::_buyWeaponDefault = true; });
    Player_Data::PrimaryWeaponSlot(4);
    Scene_Manager::activeSceneName = SceneNames::kMenu;
}

// The gaze on a loadout weapon: its equip buttons shown, every frame.
void BM_MenuFrameOnTheLoadout(benchmark::State& state) {
    OwnEveryWeapon();
    TimeMenuFrames(state, 2.0, [] {
        const Vector3 item = GameObject::Find("M4 Item")->transform().position();
        Camera::main()->transform().root()->position({0.0f, 0.0f, item.z});
        LookAt("M4 Item");
    }, ReportLoadout);
}
BENCHMARK(BM_MenuFrameOnTheLoadout)->Unit(benchmark::kMicrosecond);

// The player on the training pad with the M4 up and two training zombies walking in, once the
// spawner has sent both (spawns themselves are not timed).
void BM_MenuFrameInTheTrainingZone(benchmark::State& state) {
    OwnEveryWeapon();
    TimeMenuFrames(state, 6.0, [] { Camera::main()->transform().root()->position(MenuTrainingZone::kPadCentre); },
                   ReportLoadout);
}
BENCHMARK(BM_MenuFrameInTheTrainingZone)->Unit(benchmark::kMicrosecond);

}  // namespace
