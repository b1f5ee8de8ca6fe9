#pragma once

#include <array>

#include "data/WeaponRecord.h"

// The AK47's record; it has a scope pair where the others have body-kill flags.
class AK47_Data : public WeaponRecord<AK47_Data> {
public:
    static constexpr WeaponTable kTable{
        "AK47_Data", "AK47", 5, "AK47Info", FireRateRule::MaxedAtOrBelow, false,
        WeaponRecordBase::kNoResourcesMessage,
        // range, fire rate, damage, bullet speed, stopping power, recoil, reload speed, penetration, clip size
        {500.0f, 1500.0f, 25.0f}, {0.15f, 0.01f, 0.01f}, {40, 150, 5}, {250.0f, 900.0f, 30.0f}, {5.0f, 15.0f, 1.0f},
        {0.7f, 0.1f, 0.05f}, {0.6f, 2.2f, 0.1f}, {1, 3, 1}, {30, 70, 1},
        // their step prices, then the kill price and the weapon's price
        {0, 0, 500}, {0, 0, 1500}, {0, 0, 3000}, {0, 0, 1010}, {0, 0, 900},
        {0, 0, 1500}, {0, 0, 2500}, {0, 0, 6000}, {0, 0, 2000},
        {0, 0, 5000}, {0, 0, 45000},
    };

    static inline std::array<bool, 2> _scopeKillDefault = kFreshKillFlags;
    static inline std::array<int, 3> _scopeCost = kTable.killCost;
    static inline bool _scopeEquipped = false;

    static void ResetStaticState();
};
