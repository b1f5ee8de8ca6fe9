#include "menu/EquipperButtonsManager.h"

#include "platform/core/GameObject.h"

void EquipperButtonsManager::Equipper_DisplayButtons(const std::array<bool, 3>& equipable, int weaponID) {
    shownWeaponID = weaponID;
    for (std::size_t i = 0; i < equipButtons.size(); ++i) {
        engine::GameObject* button = equipButtons[i].get();
        if (button == nullptr) continue;
        const bool show = weaponID != 0 && equipable[i];
        if (button->activeSelf() != show) button->SetActive(show);
    }
}
