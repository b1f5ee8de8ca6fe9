#pragma once

#include <array>

#include "data/WeaponRecord.h"

// The M4's record.
class M4_Data : public WeaponRecord<M4_Data> {
public:
    static constexpr WeaponTable kTable{
        "M4_Data", "M4", 4, "M4Info", FireRateRule::MaxedAtOrBelow, false,
        WeaponRecordBase::kNoResourcesMessage,
        // range, fire rate, damage, bullet speed, stopping power, recoil, reload speed, penetration, clip size
        {250.0f, 750.0f, 25.0f}, {0.15f, 0.01f, 0.01f}, {10, 35, 5}, {200.0f, 750.0f, 30.0f}, {2.0f, 9.0f, 1.0f},
        {0.6f, 0.1f, 0.05f}, {1.0f, 2.5f, 0.1f}, {1, 3, 1}, {30, 60, 1},
        // their step prices, then the kill price and the weapon's price
        {0, 0, 1500}, {0, 0, 2000}, {0, 0, 500}, {0, 0, 1800}, {0, 0, 5000},
        {0, 0, 1000}, {0, 0, 950}, {0, 0, 1500}, {0, 0, 800},
        {0, 0, 3000}, {0, 0, 4750},
    };

    static inline std::array<bool, 2> _bodyKillDefault = kFreshKillFlags;
    static inline std::array<int, 3> _bodyKillCost = kTable.killCost;

    static void ResetStaticState();
};
