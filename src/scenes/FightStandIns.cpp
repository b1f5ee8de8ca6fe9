/*
 * Builds the fight's trigger volumes and end panels in code. Trigger makes each box volume, and
 * the zone, base and end line calls add the script that reacts to it, reserving its list where it
 * has one. ScorePanel lays out the end panel once for both modes, and the two panel calls hand its
 * parts to their own display script. SinglePlayerPanel needs the HUD built first, while LazyPanel
 * makes its own canvas.
 */
#include "scenes/FightStandIns.h"

#include <cstddef>
#include <string>

#include "data/Scene_Manager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Image.h"
#include "scenes/SceneKit.h"
#include "world/DisplayScore_LazyMode.h"
#include "world/DisplayScore_SinglePlayer.h"
#include "world/EndGameSinglePlayer.h"
#include "world/EndGame_LazyMode.h"
#include "world/ZoneManager_LazyMode.h"
#include "world/Zome_Manager.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// Room in the zones' lists for every part of a full field of zombies, so none grows mid-fight.
constexpr std::size_t kZoneColliders = 1024;
// Capacity set aside ahead of the fight, not a limit on how many zombies may stand at the base.
constexpr std::size_t kBaseZombies = 64;

// The size goes on the collider and not into the object's scale, so anything put under the volume
// later is not stretched. With the box centred on the object, a height of 3 at y 1.5 reaches from
// the ground at 0 up to 3.
GameObject* Trigger(const std::string& name, Vector3 at, Vector3 size) {
    GameObject* volume = SceneKit::Object(name);
    volume->transform().position(at);
    auto* box = volume->AddComponent<engine::BoxCollider>();
    box->size(size);
    box->isTrigger(true);
    return volume;
}

// The end panel's visible part: its lines and the button back to the menu, hidden until shown.
struct PanelLines {
    GameObject* score = nullptr;
    engine::Text* title = nullptr;
    engine::Text* line = nullptr;
    FightCounterLines counters;
};

PanelLines ScorePanel(engine::Transform& parent, Scene_Manager& sceneManager) {
    PanelLines panel;
    panel.score = SceneKit::Element(parent, "Score", {{0.5f, 0.5f}, {0.0f, 0.0f}, {1920.0f, 1080.0f}});
    engine::Transform& score = panel.score->transform();
    panel.title = SceneKit::Label(score, "Score Title", "", {{0.5f, 0.8f}, {0.0f, 0.0f}, {1600.0f, 120.0f}}, 80);
    panel.line = SceneKit::Label(score, "Score Core", "", {{0.5f, 0.68f}, {0.0f, 0.0f}, {1200.0f, 70.0f}}, 44);
    // Names and handles are paired by index, so both arrays and the loop's count must change
    // together.
    const char* names[] = {"Score Shards", "Score Kills", "Score Head Shots", "Score Streak"};
    engine::Handle<engine::Text>* lines[] = {&panel.counters.shards, &panel.counters.kills, &panel.counters.headShots,
                                             &panel.counters.headStreak};
    for (int i = 0; i < 4; ++i) {
        // The rows step down the panel at 0.56, 0.49, 0.42 and 0.35 of its height, between the
        // core line at 0.68 and the button at 0.2.
        const float y = 0.56f - 0.07f * static_cast<float>(i);
        *lines[i] = SceneKit::Label(score, names[i], "", {{0.5f, y}, {0.0f, 0.0f}, {1000.0f, 60.0f}}, 40);
    }
    // The action is given as text, so renaming the scene manager's method will not fail to compile
    // here.
    SceneKit::Button(score, "Score Menu", "Menu", {{0.5f, 0.2f}, {0.0f, 0.0f}, {360.0f, 90.0f}},
                     &sceneManager, "LoadSceneMainMenu");
    return panel;
}

}  // namespace

void FightStandIns::MissionZone() {
    GameObject* zone = Trigger("Zone", {0.0f, 1.5f, Zome_Manager::StartZ(0)}, {60.0f, 3.0f, 8.0f});
    zone->AddComponent<Zome_Manager>()->coliders.reserve(kZoneColliders);
}

void FightStandIns::FrontlineBase() {
    auto* base = Trigger("FrontlineBase", {0.0f, 1.5f, 0.0f}, {24.0f, 4.0f, 16.0f})->AddComponent<EndGameSinglePlayer>();
    base->zombiesInFrontline.reserve(kBaseZombies);
}

GameObject* FightStandIns::LazyZone() {
    GameObject* zone = Trigger("LazyZone", {0.0f, 1.5f, kLazyZoneBuiltZ}, {60.0f, 3.0f, 10.0f});
    zone->AddComponent<ZoneManager_LazyMode>()->coliders.reserve(kZoneColliders);
    return zone;
}

void FightStandIns::LazyEndLine() {
    // Two units deep around z -38, so its near face is at -39, six units ahead of a player at -45.
    GameObject* line = Trigger("EndGameLM", {0.0f, 1.5f, kLazyEndLineZ}, {80.0f, 3.0f, 2.0f});
    line->AddComponent<EndGame_LazyMode>();
}

void FightStandIns::SinglePlayerPanel(GameObject& hud, Scene_Manager& sceneManager) {
    // The panel is looked up by its name; if that changes, the fight still runs but has no end
    // panel.
    engine::Transform* found = hud.transform().Find("Damage Panel");
    if (found == nullptr) {
        engine::Log::Warning("The fight HUD has no damage panel; the end panel is left out");
        return;
    }
    GameObject* damage = &found->gameObject();
    auto* display = damage->AddComponent<DisplayScore_SinglePlayer>();
    const PanelLines panel = ScorePanel(damage->transform(), sceneManager);
    display->score = panel.score;
    display->title = panel.title;
    display->core = panel.line;
    display->counters = panel.counters;
}

void FightStandIns::LazyPanel(Scene_Manager& sceneManager) {
    engine::Canvas* canvas = SceneKit::ScreenCanvas("EndGameLMCanvas", 8);
    canvas->gameObject().tag("EndGameLMCanvas");
    engine::Image* fade = SceneKit::Backdrop(canvas->transform(), Color{0.0f, 0.0f, 0.0f, 0.0f});
    // The backdrop must not catch presses meant for what lies under it.
    fade->raycastTarget(false);
    auto* display = canvas->gameObject().AddComponent<DisplayScore_LazyMode>();
    const PanelLines panel = ScorePanel(canvas->transform(), sceneManager);
    display->damagePannel = fade;
    display->score = panel.score;
    display->title = panel.title;
    display->counters = panel.counters;
}
