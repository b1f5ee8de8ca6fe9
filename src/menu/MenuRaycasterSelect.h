#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/physics/RaycastHit.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class EquipperButtonsManager;

// The gaze selector on the view camera: casts a ray ahead every frame and acts on what it meets
// (a button, a loadout weapon item, an info object, or nothing).
class MenuRaycasterSelect : public engine::Behaviour {
public:
    static constexpr const char* kPointerTag = "MenuRaycaster";

    engine::RaycastHit pointedObject;
    // The object hit this frame; empty after a miss.
    static inline engine::Handle<engine::GameObject> pointedObjectGameObject;
    float rayLength = 0.0f;
    std::string activeScene;
    // Direct references win over the lookups by tag, which miss objects hidden before this starts.
    engine::Handle<engine::Text> infoText;
    engine::Handle<engine::GameObject> activateByTouchButton;
    bool activateButtonPressed = false;
    std::string tempText;
    engine::Handle<EquipperButtonsManager> equipper;
    std::array<bool, 3> clearEquipperButtons{};
    engine::Handle<engine::GameObject> uiShootControlls;
    engine::Handle<engine::Image> menuRaycaster;
    std::array<engine::Handle<engine::GameObject>, 3> weaponIconsPrimSecSpare;
    bool scriptRun = true;

    void Start() override;
    void Update() override;

    void SetReferencesMenyRaycaster();
    void ActivatableItemDetected(engine::GameObject& poObject);
    void MenuRaycasterImageChange(bool turnOnOff);
    void SwitchActionWpnControlsButtons(bool actionBtn, const std::string& actvSceneNm);
    // The characters before the first white space: all of it without one, empty when it starts with one.
    static std::string_view ReturnFirstWord(std::string_view sentence);
    // The ray length of a scene: 0 where the selector has nothing to do.
    static float RayLengthFor(std::string_view sceneName);

    static void ResetStaticState() { pointedObjectGameObject.Reset(); }

private:
    engine::GameObject* ScreenButtonUnderGaze() const;
    void ClearSelection();
    void ShowInfo(const std::string& text);
    void ConsumePress();
    bool InMenu() const;
};
