/*
 * Switches the training zone as the player enters and leaves its trigger. Start finds the parts
 * and hides the fire controls; both trigger handlers then go through SwitchTraining, which puts
 * the slider, weapons, fire controls and spawner into the same state. A part that was not found is
 * skipped and the rest still switch.
 */
#include "menu/EnableMenuWeapons.h"

#include "combat/ShootControllsActivityManager.h"
#include "combat/WeaponChange_Script.h"
#include "menu/ManyRaycasterImageDisable.h"
#include "menu/MenuTrainingZombieSpawner.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"

namespace {

// Accepts null, so callers can pass a handle's content unchecked, and leaves an object alone that
// is already in the wanted state.
void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

// The finders by tag see active objects only: the controls are found before they are hidden.
void EnableMenuWeapons::Start() {
    if (!weaponControls) weaponControls = engine::GameObject::FindWithTag(ShootControllsActivityManager::kTag);
    if (!weaponControls) engine::Log::Warning("EnableMenuWeapons: no fire controls (\"UIShootControlls\") in this scene");
    SetShown(weaponControls.get(), false);
    if (!mtzs) mtzs = engine::FindObjectOfType<MenuTrainingZombieSpawner>(true);
    if (!mrIDisable) mrIDisable = engine::FindObjectOfType<ManyRaycasterImageDisable>(true);
    // Only the canvas's first child is shown and hidden later; the canvas itself has to be active
    // here to be found by its tag.
    if (!trainingCanvas) trainingCanvas = engine::GameObject::FindWithTag(kTrainingCanvasTag);
}

void EnableMenuWeapons::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag() != kPlayerTag) return;
    SwitchTraining(true);
    // Without a slider object the handle keeps what it held before.
    if (engine::GameObject* slider = Slider()) cameraSlider = slider->GetComponent<engine::Slider>();
}

void EnableMenuWeapons::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().tag() != kPlayerTag) return;
    SwitchTraining(false);
}

void EnableMenuWeapons::SwitchTraining(bool inside) {
    SetShown(Slider(), inside);
    if (WeaponChange_Script* holder = WeaponChange_Script::Instance.get()) {
        if (inside) holder->MenuEnableWeapons();
        else holder->MenuDisableWeapons();
    }
    SetShown(weaponControls.get(), inside);
    // The spawner's flag says the opposite of ours: inside must clear it.
    if (MenuTrainingZombieSpawner* spawner = mtzs.get()) spawner->dontSpown = !inside;
}

engine::GameObject* EnableMenuWeapons::Slider() const {
    engine::GameObject* canvas = trainingCanvas.get();
    if (canvas == nullptr || canvas->childCount() == 0) {
        // One entry asks for the slider twice and one exit once, so the warning is given a single
        // time per zone.
        if (!warnedNoCanvas_) engine::Log::Warning("EnableMenuWeapons: no training canvas (\"CameraSlider\") with a slider");
        warnedNoCanvas_ = true;
        return nullptr;
    }
    return canvas->child(0);
}
