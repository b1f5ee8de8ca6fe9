#pragma once

#include <array>

// How a record's fire-rate button behaves.
enum class FireRateRule {
    MaxedMessageOnly,  // never upgrades
    MaxedAtOrBelow,    // improves downwards to its limit
    MaxedAtOrAbove,    // counts as maxed at or above its limit, else still steps down
};

// One upgradable value: the triple [current, limit, step] and the price of one step, indexed by
// currency (0 Zollars, 1 Cores, 2 Shards).
template <class T>
struct UpgradeRow {
    std::array<T, 3> triple;
    std::array<int, 3> cost;
};

// A weapon's nine upgradable values, in the order of the shop's board.
struct UpgradeValues {
    UpgradeRow<float> range;
    UpgradeRow<float> fireRate;
    UpgradeRow<int> damage;
    UpgradeRow<float> bulletSpeed;
    UpgradeRow<float> stoppingPower;
    UpgradeRow<float> recoil;
    UpgradeRow<float> reloadSpeed;
    UpgradeRow<int> penetration;
    UpgradeRow<int> clipSize;
};

// One firearm's fixed data: identity, its values fresh, the kill price and the weapon's price.
struct WeaponTable {
    const char* weapon;      // the record's class name, also its key in the save document
    const char* weaponName;  // short name
    int weaponID;
    const char* boardTag;    // the stats board carries this tag while the weapon is on show
    FireRateRule fireRateRule;
    bool fireRateRowIntoMin;  // the board's fire-rate row also fills fireRateMin
    const char* buyRefusedMessage;

    UpgradeValues values;
    std::array<int, 3> killCost;
    std::array<int, 3> buyWeaponCost;
};
