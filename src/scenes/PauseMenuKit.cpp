/*
 * Builds the pause controls and the couch-potato toggle as children of the canvas it is given, and
 * hands back the component that drives each. Buttons reach those components through method names
 * passed as strings, so renaming a handler there means changing the string here too; the compiler
 * won't catch a mismatch. The fire image must exist before the toggle is built, because the toggle
 * keeps a pointer to it.
 */
#include "scenes/PauseMenuKit.h"

#include "combat/CouchPotato.h"
#include "combat/GamePause_Script.h"
#include "platform/ui/RectTransform.h"
#include "scenes/FightHudLayout.h"
#include "scenes/SceneKit.h"

using engine::Color;
using Spot = FightHudLayout::Spot;

namespace {

constexpr Color kControl{0.12f, 0.14f, 0.17f, 0.6f};

}  // namespace

GamePause_Script* PauseMenuKit::BuildPause(engine::Transform& hud, const Spot& button) {
    // The behaviour sits on its own object beside the menu, so hiding the menu's parts leaves it
    // active.
    engine::GameObject* pauseObject = SceneKit::Object("Game Pause", &hud);
    auto* pause = pauseObject->AddComponent<GamePause_Script>();
    SceneKit::Button(hud, "Pause Button", "II", button.place(), pause, "PauseGame");

    engine::GameObject* menu = SceneKit::Element(hud, "Pause Menu", FightHudLayout::Cover());
    pause->pauseMenuUI = menu;
    engine::Image* panel =
        SceneKit::Panel(menu->transform(), "Pause Panel", Color{0.0f, 0.0f, 0.0f, 0.7f}, FightHudLayout::Cover());
    // A child of the panel, not of the menu: it hides with the panel and leaves the menu's direct
    // children at four.
    SceneKit::Label(panel->transform(), "Pause Title", "PAUSED", {{0.5f, 0.78f}, {0.0f, 0.0f}, {800.0f, 120.0f}}, 90);
    engine::Button* resume =
        SceneKit::Button(menu->transform(), "Resume", "Resume", FightHudLayout::kResume.place(), pause, "ResumeGame");
    engine::Button* toMenu =
        SceneKit::Button(menu->transform(), "Go To Menu", "Menu", FightHudLayout::kToMenu.place(), pause, "GoToMenu");
    engine::Button* quit =
        SceneKit::Button(menu->transform(), "Quit", "Quit", FightHudLayout::kQuit.place(), pause, "Quit");
    // Only the parts start hidden; their parent stays active, so showing the menu means activating
    // each part.
    for (engine::GameObject* part : {&panel->gameObject(), &resume->gameObject(), &toMenu->gameObject(),
                                     &quit->gameObject()})
        part->SetActive(false);
    return pause;
}

CouchPotato* PauseMenuKit::BuildCouchPotato(engine::Transform& hud, engine::Image* fire, const Spot& toggle) {
    engine::Image* face = SceneKit::Panel(hud, "Couch Potato", kControl, toggle.place());
    SceneKit::Label(face->transform(), "Couch Potato Label", "SOFA", {{0.5f, 0.5f}, {0.0f, 0.0f}, toggle.size}, 30);
    face->gameObject().tag(CouchPotato::kTag);
    auto* potato = face->gameObject().AddComponent<CouchPotato>();
    face->gameObject().AddComponent<engine::Button>()->onClick.AddListener(potato, "BeCouchPotato");
    potato->shootImage = fire;
    // Back from the couch the button lands 20 screen pixels left of this anchor, where it began.
    Spot normal = FightHudLayout::kFire;
    // Shifting the anchor right by the return shift cancels the leftward offset on the way back.
    normal.centre.x += FightHudLayout::kPotatoReturnShift;
    normal.size = {10.0f, 10.0f};
    potato->normalPosition = &engine::RectTransform::Of(*SceneKit::Element(hud, "Fire Normal Anchor", normal.place()));
    potato->potatoPosition =
        &engine::RectTransform::Of(*SceneKit::Element(hud, "Fire Potato Anchor", FightHudLayout::kPotatoFire.place()));
    return potato;
}
