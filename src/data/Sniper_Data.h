#pragma once

#include <array>

#include "data/WeaponRecord.h"

// The sniper rifle's record; its clip size is bought with Zollars.
class Sniper_Data : public WeaponRecord<Sniper_Data> {
public:
    static constexpr WeaponTable kTable{
        "Sniper_Data", "Sniper", 6, "SniperInfo", FireRateRule::MaxedAtOrAbove, true,
        WeaponRecordBase::kNoResourcesMessage,
        // range, fire rate, damage, bullet speed, stopping power, recoil, reload speed, penetration, clip size
        {350.0f, 1500.0f, 25.0f}, {0.15f, 0.01f, 0.01f}, {80, 150, 5}, {250.0f, 1500.0f, 30.0f}, {2.0f, 20.0f, 1.0f},
        {0.6f, 0.1f, 0.05f}, {1.0f, 2.5f, 0.1f}, {0, 3, 1}, {5, 15, 1},
        // their step prices, then the kill price and the weapon's price
        {0, 0, 1400}, {0, 0, 1}, {0, 0, 1000}, {0, 0, 1850}, {0, 0, 2800},
        {0, 0, 1900}, {0, 0, 1500}, {0, 0, 1000}, {1, 0, 0},
        {0, 0, 5000}, {0, 0, 6500},
    };

    static inline std::array<bool, 2> _bodyKillDefault = kFreshKillFlags;
    static inline std::array<int, 3> _bodyKillCost = kTable.killCost;

    static void ResetStaticState();
};
