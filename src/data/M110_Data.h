#pragma once

#include <array>

#include "data/WeaponRecord.h"

// The M110's record.
class M110_Data : public WeaponRecord<M110_Data> {
public:
    static constexpr WeaponTable kTable{
        "M110_Data", "M110", 7, "M110Info", FireRateRule::MaxedAtOrBelow, false,
        WeaponRecordBase::kNoResourcesMessage,
        // range, fire rate, damage, bullet speed, stopping power, recoil, reload speed, penetration, clip size
        {400.0f, 2000.0f, 100.0f}, {1.0f, 1.0f, 1.0f}, {150, 250, 5}, {500.0f, 2500.0f, 50.0f}, {5.0f, 15.0f, 1.0f},
        {1.0f, 0.1f, 0.05f}, {1.2f, 2.5f, 0.1f}, {3, 3, 1}, {10, 30, 1},
        // their step prices, then the kill price and the weapon's price
        {0, 0, 2500}, {0, 0, 1}, {0, 0, 3500}, {0, 0, 6000}, {0, 0, 8000},
        {0, 0, 7500}, {0, 0, 10000}, {0, 0, 6000}, {0, 0, 5500},
        {0, 0, 150000}, {0, 0, 35000},
    };

    static inline int _requiredLevel = 0;
    static inline std::array<bool, 2> _bodyKillDefault = kFreshKillFlags;
    static inline std::array<int, 3> _bodyKillCost = kTable.killCost;

    static void ResetStaticState();
};
