#pragma once

#include "platform/core/Behaviour.h"

// The loadout's attachment fitter; no attachment is fitted yet.
class EquipAttachment : public engine::Behaviour {
public:
    void Ak47EquippScope() {}
};
