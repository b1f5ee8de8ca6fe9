/*
 * Publishes the object through Instance on Awake, copies its active state into readyToEngage on
 * enable and disable, and switches the three button images in one call.
 */
#include "combat/ShootControllsActivityManager.h"

#include "combat/ButtonImage.h"
#include "platform/core/GameObject.h"

void ShootControllsActivityManager::Awake() { Instance = this; }

void ShootControllsActivityManager::OnEnable() { readyToEngage = gameObject().activeInHierarchy(); }

// Runs while the object goes inactive, so it reads false here.
void ShootControllsActivityManager::OnDisable() { readyToEngage = gameObject().activeInHierarchy(); }

// A button that is not set is skipped and the others still switch.
void ShootControllsActivityManager::EnableShootButton(bool onOff) {
    for (const auto& button : {shootButtonInteractable, aimButtonInteractable, reloadButtonInteractable})
        if (engine::GameObject* object = button.get()) ButtonImage::Switch(*object, onOff);
}
