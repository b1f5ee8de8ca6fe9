/*
 * Picks what the middle of the view rests on each frame, a screen button first and a world object
 * along the ray second, and acts on the components it carries. Start resolves the references and
 * takes the ray length from the scene's name; a length of 0 leaves Update clearing the selection.
 * A press is a difference between ActivateByTouch::activatedChangedState and the stored
 * activateButtonPressed, so each route through Update either clicks a button or takes over the
 * current state. Results reach other classes through static fields of MenuPointerChange,
 * Utility_MasterClass and ShopManager.
 */
#include "menu/MenuRaycasterSelect.h"

#include "data/Player_Data.h"
#include "data/SceneNames.h"
#include "data/Utility_MasterClass.h"
#include "menu/ActivateByTouch.h"
#include "menu/DisplayInfoText.h"
#include "menu/DisplayReticle.h"
#include "menu/EquipperButtonsManager.h"
#include "menu/InfoSphere_Manager.h"
#include "menu/MenuPointerChange.h"
#include "menu/PickupableItem.h"
#include "menu/ShopManager.h"
#include "menu/UpgradeSkills.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "platform/window/Screen.h"
#include "world/ScoringManager.h"

using engine::GameObject;

namespace {

// Gives an empty handle when no object bears the tag, so callers need only test the handle.
template <class T>
engine::Handle<T> TaggedComponent(const char* tag) {
    GameObject* holder = GameObject::FindWithTag(tag);
    return holder != nullptr ? engine::Handle<T>(holder->GetComponent<T>()) : engine::Handle<T>();
}

// The tag is searched only when the kept handle is empty, so a reference set beforehand survives.
engine::Handle<GameObject> KeptOrTagged(const engine::Handle<GameObject>& kept, const char* tag) {
    return kept ? kept : engine::Handle<GameObject>(GameObject::FindWithTag(tag));
}

// Accepts null, and calls SetActive only on a real change because callers repeat the request every
// frame.
void SetShown(GameObject* object, bool shown) {
    if (object != nullptr && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

// The names must match exactly; any other scene gets 0, which stops Update before both the screen
// test and the ray.
float MenuRaycasterSelect::RayLengthFor(std::string_view sceneName) {
    if (sceneName == SceneNames::kLazyMode) return 30.0f;
    if (sceneName == SceneNames::kSinglePlayer) return 10.0f;
    if (sceneName == SceneNames::kMenu) return 50.0f;
    return 0.0f;
}

// The result is a view into the argument, so it must not outlive that text. For "Buy ammo" the
// search stops at 3 and gives "Buy"; for " Buy" it stops at 0 and gives an empty view.
std::string_view MenuRaycasterSelect::ReturnFirstWord(std::string_view sentence) {
    const std::size_t end = sentence.find_first_of(" \t\n\r\v\f");
    return end == std::string_view::npos ? sentence : sentence.substr(0, end);
}

void MenuRaycasterSelect::Start() { SetReferencesMenyRaycaster(); }

// The scene name has to be stored first: InMenu, the switch of the controls and the ray length all
// depend on it.
void MenuRaycasterSelect::SetReferencesMenyRaycaster() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    activeScene = scene != nullptr ? scene->name() : std::string();
    if (activeScene == SceneNames::kLazyMode) scriptRun = false;
    uiShootControlls = KeptOrTagged(uiShootControlls, "UIShootControlls");
    if (!infoText) infoText = TaggedComponent<engine::Text>("InfoText");
    activateByTouchButton = KeptOrTagged(activateByTouchButton, "ActionButton");
    if (!equipper) equipper = engine::FindObjectOfType<EquipperButtonsManager>();
    const char* iconTags[3] = {"PrimWeapon", "SecWeapon", "SpareWeapon"};
    for (int i = 0; i < 3; ++i) weaponIconsPrimSecSpare[i] = KeptOrTagged(weaponIconsPrimSecSpare[i], iconTags[i]);
    // Starting from the current state keeps a press made before this point from counting as a
    // click in the first Update.
    activateButtonPressed = ActivateByTouch::activatedChangedState;
    // Comes after the lookups by tag, since they would miss an action button that is already
    // hidden.
    SwitchActionWpnControlsButtons(false, activeScene);
    // Only the menu needs the pointer image, as MenuRaycasterImageChange returns at once
    // elsewhere.
    if (InMenu() && !menuRaycaster) menuRaycaster = TaggedComponent<engine::Image>(kPointerTag);
    rayLength = RayLengthFor(activeScene);
}

bool MenuRaycasterSelect::InMenu() const { return activeScene == SceneNames::kMenu; }

void MenuRaycasterSelect::Update() {
    // A press during the fight is spent too, so it never clicks the end panel later.
    if (activeScene == SceneNames::kLazyMode && !ScoringManager::endgame) {
        ConsumePress();
        return;
    }
    if (rayLength <= 0.0f) {
        ClearSelection();
        return;
    }
    GameObject* hit = ScreenButtonUnderGaze();
    const engine::Transform& eye = transform();
    // Trigger volumes (zones, grown info spheres' neighbours) never stand between the gaze and a button.
    if (hit == nullptr) {
        // Reached only without a screen button, so a panel in front of a world object takes the
        // gaze.
        if (!engine::Physics::Raycast(eye.position(), eye.forward(), pointedObject, rayLength,
                                      engine::Physics::DefaultRaycastLayers, engine::QueryTriggerInteraction::Ignore)) {
            ClearSelection();
            return;
        }
        hit = pointedObject.gameObject();
    }
    if (hit == nullptr) {
        ClearSelection();
        return;
    }
    // Set before the branches below, so a click handler run from ActivatableItemDetected already
    // finds this frame's object here.
    pointedObjectGameObject = hit;
    // Stands outside the branches, so an object that is also a button or an item still grows its
    // sphere.
    if (auto* sphere = hit->GetComponent<InfoSphere_Manager>()) sphere->GrowInfo();

    // The order decides for objects with several components: a button wins over a weapon item, and
    // an item over a plain info text.
    if (hit->GetComponent<engine::Button>() != nullptr) {
        MenuRaycasterImageChange(true);
        ActivatableItemDetected(*hit);
    } else if (auto* item = hit->GetComponent<PickupableItem>()) {
        ConsumePress();
        MenuRaycasterImageChange(true);
        if (auto* panel = equipper.get()) panel->Equipper_DisplayButtons(item->Equipable(), item->weaponID);
        if (auto* info = hit->GetComponent<DisplayInfoText>()) ShowInfo(info->infoText);
    } else if (auto* info = hit->GetComponent<DisplayInfoText>()) {
        ConsumePress();
        ShowInfo(info->infoText);
    } else {
        MenuRaycasterImageChange(false);
        ClearSelection();
    }
    // Frames that ended early in a miss don't get here, so the flag falls on the first frame after
    // 3 seconds that has an object under the gaze.
    if (engine::Time::time() > 3.0f) Player_Data::settingDefaults = false;
}

// A screen panel's button in the middle of the view, where the gaze points, is looked at before
// anything in the world behind it; only buttons that carry an info text and take clicks count.
GameObject* MenuRaycasterSelect::ScreenButtonUnderGaze() const {
    engine::UISystem* ui = engine::UISystem::Current();
    if (ui == nullptr) return nullptr;
    // On a 1920 by 1080 screen this is (960, 540).
    const engine::Vector2 middle{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
    engine::Graphic* graphic = ui->Raycast(middle);
    // The button's face, or its label inside it.
    for (int up = 0; graphic != nullptr && up < 2; ++up) {
        // The first pass looks at the graphic's own object, the second at its parent; a button
        // higher up is not found.
        GameObject* object = up == 0 ? &graphic->gameObject() : graphic->gameObject().parentObject();
        if (object == nullptr) return nullptr;
        auto* button = object->GetComponent<engine::Button>();
        if (button == nullptr) continue;
        // The nearest button settles the search: if it doesn't qualify, the result is null and
        // Update goes on to the world ray.
        const bool selectable = button->enabled() && object->activeInHierarchy() && object->GetComponent<DisplayInfoText>() != nullptr;
        return selectable ? object : nullptr;
    }
    return nullptr;
}

// A press made while no button is looked at is spent, so it never clicks the next button the gaze meets.
void MenuRaycasterSelect::ConsumePress() { activateButtonPressed = ActivateByTouch::activatedChangedState; }

// Writes only a differing text, since this runs every frame with mostly the same line.
void MenuRaycasterSelect::ShowInfo(const std::string& text) {
    if (engine::Text* line = infoText.get(); line != nullptr && line->text() != text) line->text(text);
}

// Undoes what looking at a button or an item left behind: the info line, the action button, the
// equip offers and the preview flags. It runs on every frame without a target, so it must stay
// cheap and harmless to repeat.
void MenuRaycasterSelect::ClearSelection() {
    ConsumePress();
    ShowInfo(std::string());
    pointedObjectGameObject.Reset();
    SwitchActionWpnControlsButtons(false, activeScene);
    if (auto* panel = equipper.get()) panel->Equipper_DisplayButtons(clearEquipperButtons, 0);
    Utility_MasterClass::displayReticle = false;
    Utility_MasterClass::displaySkillInformation = false;
}

// MenuPointerChange reads this flag in its own Update to choose the sprite and to play the hover
// sound.
void MenuRaycasterSelect::MenuRaycasterImageChange(bool turnOnOff) {
    if (!InMenu()) return;
    MenuPointerChange::detectedClickable = turnOnOff;
    if (engine::Image* pointer = menuRaycaster.get()) pointer->enabled(turnOnOff);
}

// Outside the menu the action button and the shooting controls swap places, so one shows while the
// other is hidden; in the menu only the action button changes. The scene name argument is ignored
// in favour of activeScene.
void MenuRaycasterSelect::SwitchActionWpnControlsButtons(bool actionBtn, const std::string&) {
    SetShown(activateByTouchButton.get(), actionBtn);
    if (!InMenu()) SetShown(uiShootControlls.get(), !actionBtn);
}

// Prepares everything shown for the button before testing for a press, so a click handler works
// with this button's data and not the last one's.
void MenuRaycasterSelect::ActivatableItemDetected(GameObject& poObject) {
    MenuRaycasterImageChange(true);
    // A button without a text gets an empty line and label, never the text of the last one.
    // Assigned in place: a copy of a long text made every frame the gaze rests on the button would allocate.
    auto* info = poObject.GetComponent<DisplayInfoText>();
    if (info != nullptr) tempText = info->infoText;
    else tempText.clear();
    // The previews follow the button looked at now, so moving straight to another button ends them.
    auto* reticle = poObject.GetComponent<DisplayReticle>();
    Utility_MasterClass::displayReticle = reticle != nullptr;
    if (reticle != nullptr) reticle->DisplayReticleImage();
    auto* skill = poObject.GetComponent<UpgradeSkills>();
    Utility_MasterClass::displaySkillInformation = skill != nullptr;
    if (skill != nullptr) skill->AssignSkillEnum();
    ShowInfo(tempText);
    SwitchActionWpnControlsButtons(true, activeScene);
    if (GameObject* action = activateByTouchButton.get()) {
        if (auto* label = action->GetComponentInChildren<engine::Text>()) {
            // The action button is labelled with the first word of the info text: "Upgrade your
            // aim" gives "Upgrade". The view stays valid because tempText isn't changed before the
            // label is set.
            std::string_view word = ReturnFirstWord(tempText);
            if (label->text() != word) label->text(std::string(word));
        }
    }
    // Has to precede the click, so that a handler reading it gets the name of the button pressed.
    ShopManager::weaponProperty = poObject.name();
    const bool keyA = engine::Input::GetKeyDown(engine::KeyCode::A);
    // A flip in either direction is a press: with false stored, a change to true clicks once and
    // stores true, and the next change back to false clicks again.
    if (keyA || ActivateByTouch::activatedChangedState != activateButtonPressed) {
        // Stored before the handler runs, so one flip can't click twice.
        activateButtonPressed = ActivateByTouch::activatedChangedState;
        if (auto* button = poObject.GetComponent<engine::Button>()) button->onClick.Invoke();
    }
}
