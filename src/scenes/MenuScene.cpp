#include "scenes/MenuScene.h"

#include <memory>

#include "combat/WeaponChange_Script.h"
#include "data/LoadingPannel_Menager.h"
#include "data/Scene_Manager.h"
#include "data/TipsOnDemandText.h"
#include "menu/EnableMenuWeapons.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "scenes/FireControlsKit.h"
#include "scenes/GameObjectPoolPrefab.h"
#include "scenes/MenuGazeHud.h"
#include "scenes/MenuLoadoutBoards.h"
#include "scenes/MenuProgressBoards.h"
#include "scenes/MenuShopBoards.h"
#include "scenes/MenuSkillBoards.h"
#include "scenes/MenuTrainingZone.h"
#include "scenes/PauseMenuKit.h"
#include "scenes/RewardHud.h"
#include "scenes/SceneKit.h"
#include "scenes/WeaponSilhouettes.h"

using engine::Color;

namespace {

// The pause and the couch-potato toggle, one over the other as in a fight, left of the mode
// buttons' column with a gap, level with its first two buttons.
constexpr FightHudLayout::Spot kPause{{1455.0f, 972.0f}, {100.0f, 70.0f}};
constexpr FightHudLayout::Spot kPotatoToggle{{1455.0f, 897.0f}, {100.0f, 70.0f}};

// The loading panel's animator: shown while "Load" is set.
engine::AnimatorControllerPtr LoadingPanelController() {
    // Neither clip gets any content here; they only give the two states something to loop on.
    // Setting Load moves Hidden to Loading, and clearing it moves back.
    auto idle = std::make_shared<engine::AnimationClip>();
    idle->name = "Hidden";
    idle->loop = true;
    auto loading = std::make_shared<engine::AnimationClip>();
    loading->name = "Loading";
    loading->loop = true;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddBool("Load");
    controller->AddState("Hidden", idle);
    controller->AddState("Loading", loading);
    controller->AddTransition("Hidden", "Loading").When("Load");
    controller->AddTransition("Loading", "Hidden").WhenNot("Load");
    return controller;
}

// The manager sits on an object beside the panel, not on it, so switching the panel object off
// leaves the manager running. It is handed the panel, its animator and both texts, which start
// empty.
void BuildLoadingPanel(engine::Transform& canvas) {
    engine::GameObject* holder = SceneKit::Object("LoadingPannel_Menager", &canvas);
    auto* manager = holder->AddComponent<LoadingPannel_Menager>();
    engine::Image* panel = SceneKit::Panel(canvas, "Loading Panel", Color{0.02f, 0.02f, 0.03f, 0.95f},
                                           {{0.5f, 0.5f}, {0.0f, 0.0f}, {1920.0f, 1080.0f}});
    manager->panel = &panel->gameObject();
    auto* animator = panel->gameObject().AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(LoadingPanelController());
    manager->animator = animator;
    manager->titleText = SceneKit::Label(panel->transform(), "Loading Title", "",
                                         {{0.5f, 0.6f}, {0.0f, 0.0f}, {1400.0f, 120.0f}}, 96);
    manager->tipsText = SceneKit::Label(panel->transform(), "Loading Tip", "",
                                        {{0.5f, 0.35f}, {0.0f, 0.0f}, {1500.0f, 160.0f}}, 36);
}

void BuildTipLine(engine::Transform& canvas) {
    // The text starts empty, and the component sits on the same object as the text it writes to.
    // The tag comes from the component's own class, so the two must stay in step.
    engine::Text* text = SceneKit::Label(canvas, "Tips On Demand", "", {{0.5f, 0.08f}, {0.0f, 0.0f}, {1600.0f, 60.0f}}, 34);
    text->color(Color{1.0f, 0.85f, 0.3f, 1.0f});
    text->gameObject().tag(TipsOnDemandText::kTag);
    text->gameObject().AddComponent<TipsOnDemandText>()->tipsText = text;
}

// Down the top right corner, clear of the shop boards ahead.
void BuildModeButtons(engine::Transform& canvas, Scene_Manager* manager) {
    // Each button names its Scene_Manager method as a string, so renaming a method there means
    // changing it here too. On a canvas 1080 high, the anchor steps of 0.07 put the buttons about
    // 76 units apart, which leaves some 12 units between buttons 64 high.
    SceneKit::Button(canvas, "Lazy Mode", "Lazy Mode", {{1.0f, 0.9f}, {-200.0f, 0.0f}, {340.0f, 64.0f}}, manager,
                     "LoadSceneGravenMoor_LazyMode");
    SceneKit::Button(canvas, "The Gravenmoor", "The Gravenmoor", {{1.0f, 0.83f}, {-200.0f, 0.0f}, {340.0f, 64.0f}},
                     manager, "LoadSceneSinglePlayer");
    SceneKit::Button(canvas, "HardCore", "HardCore", {{1.0f, 0.76f}, {-200.0f, 0.0f}, {340.0f, 64.0f}}, manager,
                     "LoadSceneHardCore");
}

// The loadout's three slot icons, which the player's weapon holder fills, along the bottom left.
void BuildSlotIcons(engine::Transform& canvas) {
    const char* tags[] = {WeaponChange_Script::kPrimaryIconTag, WeaponChange_Script::kSecondaryIconTag,
                          WeaponChange_Script::kSpareIconTag};
    for (int i = 0; i < 3; ++i) {
        engine::Image* icon = WeaponSilhouettes::SlotIcon(
            canvas, std::string(tags[i]) + " Icon", tags[i],
            {{0.0f, 0.0f}, {110.0f + 150.0f * static_cast<float>(i), 70.0f}, {130.0f, 80.0f}});
        icon->raycastTarget(false);
    }
}

}  // namespace

void MenuScene::RegisterPrefabs() {
    MenuShopBoards::RegisterPrefabs();
    MenuProgressBoards::RegisterPrefabs();
}

void MenuScene::Build(engine::Scene&) {
    engine::GameObject* managers = SceneKit::Object("Scene_Manager");
    auto* sceneManager = managers->AddComponent<Scene_Manager>();
    engine::GameObject* view = MenuGazeHud::BuildPlayer();
    if (view != nullptr) MenuTrainingZone::AddFootsteps(*view);
    MenuShopBoards::Build();
    MenuSkillBoards::Build();
    // The training area fires real weapons, and its kills show their pop-up.
    engine::Instantiate(engine::Prefab(GameObjectPoolPrefab::kName));
    EnableMenuWeapons* trainingZone = MenuTrainingZone::Build();
    RewardHud::Build();

    engine::Canvas* canvas = SceneKit::ScreenCanvas("Menu Canvas");
    SceneKit::Label(canvas->transform(), "Title", "GRAVENMOOR", {{0.5f, 0.93f}, {0.0f, 0.0f}, {1200.0f, 100.0f}}, 80);
    BuildModeButtons(canvas->transform(), sceneManager);
    MenuProgressBoards::Build(canvas->transform());
    MenuLoadoutBoards::Build();
    BuildTipLine(canvas->transform());
    BuildSlotIcons(canvas->transform());
    MenuTrainingZone::BuildScreenParts(canvas->transform(), *trainingZone);
    // Over the training zone's fire controls: the action button shows only while a board button
    // is looked at, and then a press on it is meant for that button, not for a shot.
    MenuGazeHud::BuildScreenParts(canvas->transform());
    // The couch-potato toggle moves the training zone's fire button.
    if (engine::GameObject* controls = trainingZone->weaponControls.get())
        PauseMenuKit::BuildCouchPotato(canvas->transform(), FireControlsKit::FireButton(*controls), kPotatoToggle);
    // Last on the canvas, so the pause menu lies over every control.
    PauseMenuKit::BuildPause(canvas->transform(), kPause);

    engine::Canvas* overlay = SceneKit::ScreenCanvas("Loading Canvas", 10);
    BuildLoadingPanel(overlay->transform());
}
