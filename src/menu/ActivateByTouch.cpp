/*
 * Flips the shared toggle before checking the scene, so presses outside the menu count too but
 * play no sound.
 */
#include "menu/ActivateByTouch.h"

#include "combat/PlayOneShoot.h"
#include "data/SceneNames.h"
#include "data/Scene_Manager.h"

void ActivateByTouch::OnPointerDown(const engine::PointerEventData&) {
    activatedChangedState = !activatedChangedState;
    if (Scene_Manager::activeSceneName != SceneNames::kMenu) return;
    if (PlayOneShoot* sound = plyShot.get()) sound->PlayOneShootClip();
}
