#pragma once

#include <array>
#include <optional>

#include "platform/core/Behaviour.h"

// Stands in for a weapon's firearm until the firearms exist: each time the weapon is enabled it
// takes its clip size and reload speed from the weapon's record and fills the clip, as a firearm
// does.
class PlainFirearm : public engine::Behaviour {
public:
    // What a weapon object takes from its record.
    struct RecordValues {
        const char* weaponName;
        int clipSize;
        float reloadSpeed;
        std::array<bool, 3> equipable;
        bool bought;
    };
    // The record of that weapon id; nothing for an id no record has.
    static std::optional<RecordValues> Record(int weaponId);

    int weaponID = 0;

    void OnEnable() override;
};
