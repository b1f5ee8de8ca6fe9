#pragma once

#include <array>

#include "platform/core/Behaviour.h"

// A loadout weapon item the gaze can select: which equip buttons (primary, secondary, spare) it offers.
class PickupableItem : public engine::Behaviour {
public:
    std::array<bool, 3> equipable{};
    int weaponID = 0;  // 1 to 7
    bool owned = false;

    const std::array<bool, 3>& Equipable() const { return equipable; }
};
