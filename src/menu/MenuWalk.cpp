/*
 * Plays alternating footstep clips while the view rig above reports a walking speed other than
 * zero and the weapon holder is down. Without a rig, Start warns once and Update stays silent.
 */
#include "menu/MenuWalk.h"

#include "combat/CameraVRLook.h"
#include "combat/PlayOneShoot.h"
#include "platform/core/Engine.h"

void MenuWalk::Start() {
    walkingSpeed = GetComponentInParent<CameraVRLook>();
    plyShoot = GetComponent<PlayOneShoot>();
    if (!walkingSpeed) engine::Log::Warning("MenuWalk: no view rig above it; no footsteps");
}

void MenuWalk::Update() {
    const engine::GameObject* holder = weaponChanger.get();
    if (holder != nullptr && holder->activeSelf()) return;
    const CameraVRLook* view = walkingSpeed.get();
    if (view == nullptr || view->walkingSpeedExposed == 0.0f) return;
    if (engine::Time::time() <= nextStep) return;
    nextStep = engine::Time::time() + kStepInterval;
    // Flipped before use: from false, the first step plays clip 1 and the next clip 2.
    stepOrder = !stepOrder;
    if (PlayOneShoot* sound = plyShoot.get()) sound->PlayOneShootClipNumberred(stepOrder ? kFirstFootClip : kSecondFootClip);
}
