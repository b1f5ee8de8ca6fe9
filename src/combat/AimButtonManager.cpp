#include "combat/AimButtonManager.h"

#include "combat/ButtonImage.h"
#include "combat/ThePlayerGameObject.h"
#include "combat/WeaponChange_Script.h"
#include "combat/WeaponStatus.h"
#include "data/Utility_MasterClass.h"

void AimButtonManager::Start() { aimButton = false; }

void AimButtonManager::OnPointerDown(const engine::PointerEventData&) {
    aimButton = !aimButton;
    Utility_MasterClass::aimDownTheScope = aimButton;
}

void AimButtonManager::OnPointerUp(const engine::PointerEventData&) {}

void AimButtonManager::Update() {
    ThePlayerGameObject* avatar = ThePlayerGameObject::Instance.get();
    if (avatar == nullptr) return;
    // A scoped weapon zooms its own scope camera; the view goes back to normal, so a zoom left
    // from an aimed weapon before the change does not stay.
    if (Utility_MasterClass::scopedWeapon) {
        avatar->AimCameraZoom(kAimFieldOfView, false);
        return;
    }
    WeaponChange_Script* holder = WeaponChange_Script::Instance.get();
    WeaponStatus* held = holder != nullptr ? holder->GetActiveWeapon() : nullptr;
    if (held != nullptr && (held->realoading || held->reloadPlayerButton)) {
        avatar->AimCameraZoom(kAimFieldOfView, false);
    } else {
        avatar->AimCameraZoom(kAimFieldOfView, Utility_MasterClass::aimDownTheScope);
    }
}

engine::GameObject* AimButtonManager::GetAimImage() { return &gameObject(); }

void AimButtonManager::OnOffAimImageComponent(bool onOff) { ButtonImage::Switch(gameObject(), onOff); }
