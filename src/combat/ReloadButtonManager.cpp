#include "combat/ReloadButtonManager.h"

#include "combat/ButtonImage.h"
#include "combat/WeaponChange_Script.h"
#include "combat/WeaponStatus.h"
#include "platform/core/GameObject.h"

void ReloadButtonManager::OnPointerDown(const engine::PointerEventData&) {
    // Found anew at each press: the weapon of the last press may be gone (a loadout change).
    activeWeapon = FindHeldWeapon();
    WeaponStatus* status = activeWeapon ? activeWeapon->GetComponent<WeaponStatus>() : nullptr;
    if (status == nullptr) return;
    // A full sniper clip has nothing to take; every other weapon reloads on request.
    if (status->weaponID == kSniperId && status->bulletsInClip == status->clipSize) return;
    status->reloadPlayerButton = true;
}

void ReloadButtonManager::OnPointerUp(const engine::PointerEventData&) { pressedDownReload = false; }

engine::GameObject* ReloadButtonManager::FindHeldWeapon() {
    engine::GameObject* holder = engine::GameObject::FindWithTag(WeaponChange_Script::kTag);
    if (holder == nullptr) return nullptr;
    engine::GameObject* found = nullptr;
    const int slots = holder->childCount() < 3 ? holder->childCount() : 3;
    for (int i = 0; i < slots; ++i) {
        engine::GameObject* slot = holder->child(i);
        if (slot->activeSelf() && slot->childCount() > 0) found = slot->child(0);
    }
    return found;
}

engine::GameObject* ReloadButtonManager::GetReloadImage() { return &gameObject(); }

void ReloadButtonManager::OnOffReloadImageComponent(bool onOff) { ButtonImage::Switch(gameObject(), onOff); }
