#pragma once

#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

// The loadout's equip buttons (primary, secondary, spare), shown for the weapon item the gaze is on.
// Only what the gaze uses so far; the loadout adds the equipping.
class EquipperButtonsManager : public engine::Behaviour {
public:
    std::array<engine::Handle<engine::GameObject>, 3> equipButtons;
    int shownWeaponID = 0;

    // Weapon id 0 hides every button; otherwise each button shows exactly when its flag is set.
    void Equipper_DisplayButtons(const std::array<bool, 3>& equipable, int weaponID);
};
