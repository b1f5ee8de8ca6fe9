#pragma once

#include <array>
#include <string>

#include "data/WeaponTable.h"
#include "platform/json/JsonObject.h"

// Everything one weapon record holds, as a fresh process has it: the upgradable values start from
// the weapon's table. Members keep the game's names where every record has them; the records name
// the others themselves.
struct WeaponRecordState {
    explicit WeaponRecordState(const WeaponTable& table);

    engine::JsonObject outputJson;
    bool localDefaults = false;
    std::string Player;
    std::string Weapon;
    std::string property;
    std::string _weaponName;
    int _weaponID;
    int requiredLevel = 0;  // only the M110's record names it
    std::array<bool, 3> _equipableLevel{true, true, true};
    UpgradeValues values;
    // The kill flags and price: _bodyKillDefault and _bodyKillCost in most records, _scopeKillDefault
    // and _scopeCost in the AK47's; nothing reads them (the Glock's first flag is only loaded).
    std::array<bool, 2> killFlags{false, true};
    // The owned flag.
    bool _buyWeaponDefault = false;
    std::array<int, 3> killCost;
    std::array<int, 3> _buyWeaponCost;
    bool scopeEquipped = false;  // only the AK47's record names it
};
