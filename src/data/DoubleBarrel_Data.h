#pragma once

#include <array>

#include "data/WeaponRecord.h"

// The double-barrelled shotgun's record.
class DoubleBarrel_Data : public WeaponRecord<DoubleBarrel_Data> {
public:
    static constexpr WeaponTable kTable{
        "DoubleBarrel_Data", "DoubleBarrel", 2, "DoubleBarrelInfo", FireRateRule::MaxedAtOrAbove, false,
        WeaponRecordBase::kNoResourcesMessage,
        // range, fire rate, damage, bullet speed, stopping power, recoil, reload speed, penetration, clip size
        {50.0f, 100.0f, 5.0f}, {0.0f, 0.0f, 0.0f}, {10, 100, 5}, {100.0f, 1000.0f, 30.0f}, {5.0f, 20.0f, 1.0f},
        {1.2f, 0.1f, 0.05f}, {0.8f, 2.5f, 0.1f}, {1, 3, 1}, {5, 10, 1},
        // their step prices, then the kill price and the weapon's price
        {0, 0, 400}, {0, 0, 1}, {0, 0, 1000}, {0, 0, 850}, {0, 0, 2000},
        {0, 0, 1000}, {0, 0, 950}, {0, 0, 2500}, {0, 0, 1000},
        {0, 0, 1770}, {0, 0, 2500},
    };

    static inline std::array<bool, 2> _bodyKillDefault = kFreshKillFlags;
    static inline std::array<int, 3> _bodyKillCost = kTable.killCost;

    static void ResetStaticState();
};
