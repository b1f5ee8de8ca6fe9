#pragma once

#include <array>

// How a record's fire-rate button behaves.
enum class FireRateRule {
    MaxedMessageOnly,  // never upgrades
    MaxedAtOrBelow,    // improves downwards to its limit
    MaxedAtOrAbove,    // counts as maxed at or above its limit, else still steps down
};

// One firearm's fixed data: identity, fresh upgrade triples [current, limit, step] and the
// cost arrays indexed by currency (0 Zollars, 1 Cores, 2 Shards).
struct WeaponTable {
    const char* weapon;      // the record's class name, also its key in the save document
    const char* weaponName;  // short name
    int weaponID;
    const char* boardTag;    // the stats board carries this tag while the weapon is on show
    FireRateRule fireRateRule;
    bool fireRateRowIntoMin;  // the board's fire-rate row also fills fireRateMin
    const char* buyRefusedMessage;

    std::array<float, 3> range;
    std::array<float, 3> fireRate;
    std::array<int, 3> damage;
    std::array<float, 3> bulletSpeed;
    std::array<float, 3> stoppingPower;
    std::array<float, 3> recoil;
    std::array<float, 3> reloadSpeed;
    std::array<int, 3> penetration;
    std::array<int, 3> clipSize;

    std::array<int, 3> rangeCost;
    std::array<int, 3> fireRateCost;
    std::array<int, 3> damageCost;
    std::array<int, 3> bulletSpeedCost;
    std::array<int, 3> stoppingPowerCost;
    std::array<int, 3> recoilCost;
    std::array<int, 3> reloadSpeedCost;
    std::array<int, 3> penetrationCost;
    std::array<int, 3> clipSizeCost;
    std::array<int, 3> killCost;
    std::array<int, 3> buyWeaponCost;
};
