#include "combat/WeaponStatus.h"

#include <charconv>
#include <string_view>

#include "data/SceneNames.h"
#include "data/Utility_MasterClass.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace {

engine::Text* TaggedText(const char* tag) {
    engine::GameObject* holder = engine::GameObject::FindWithTag(tag);
    return holder != nullptr ? holder->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

const engine::MethodTable& WeaponStatus::methods() const {
    static const auto table = engine::MethodTable::Of<WeaponStatus>({
        {"Reloaded", &WeaponStatus::Reloaded},
        {"UpdateAmmo", &WeaponStatus::UpdateAmmo},
    });
    return table;
}

void WeaponStatus::Start() {
    activeScene = engine::SceneManager::activeSceneName();
    AmmoInStock(kStartingReserve);
    ShowClip();
}

void WeaponStatus::OnEnable() {
    Utility_MasterClass::scopedWeapon = scoped;
    // The enable refills the clip, so a reload cut short by a weapon change is over too.
    realoading = false;
}

void WeaponStatus::Update() {
    ShowClip();
    // Never quite empty: a weapon out of reserve still reloads one round at a time, and 1 is what
    // the supply drop takes for empty. The text keeps showing what it showed.
    if (_ammoInStock <= 0) _ammoInStock = 1;
}

void WeaponStatus::AmmoInStock(int value) {
    _ammoInStock = value;
    ShowReserve();
}

void WeaponStatus::Reloaded() {
    const int need = clipSize - bulletsInClip;
    if (activeScene == SceneNames::kLazyMode) {
        bulletsInClip += need;
        AmmoInStock(_ammoInStock + need);
    } else if (need < _ammoInStock) {
        bulletsInClip += need;
        _ammoInStock -= need;
    } else {
        bulletsInClip += _ammoInStock;
        _ammoInStock = 0;
    }
    reloadPlayerButton = false;
    realoading = false;
    emptyGun = false;
    ShowReserve();
    ShowClip();
}

void WeaponStatus::UpdateAmmo() {
    if (currentAmmoText) ShowReserve();
}

engine::Text* WeaponStatus::ReserveText() {
    if (!ammoInStockText) ammoInStockText = TaggedText(kAmmoInStockTag);
    return ammoInStockText.get();
}

engine::Text* WeaponStatus::ClipText() {
    if (!currentAmmoText) currentAmmoText = TaggedText(kBulletsInClipTag);
    return currentAmmoText.get();
}

void WeaponStatus::ShowReserve() {
    if (engine::Text* text = ReserveText()) text->text(std::to_string(_ammoInStock));
}

void WeaponStatus::ShowClip() {
    engine::Text* text = ClipText();
    if (text == nullptr) {
        if (!warnedNoHud_) engine::Log::Warning("WeaponStatus: no ammunition texts (\"BulletsInClip\") in this scene");
        warnedNoHud_ = true;
        return;
    }
    // Written only when it differs (the weapons share the text), and without a heap string.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, bulletsInClip).ptr;
    const std::string_view shown(digits, static_cast<std::size_t>(end - digits));
    if (text->text() != shown) text->text(std::string(shown));
}
