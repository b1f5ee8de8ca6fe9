#pragma once

#include <array>

#include "data/WeaponRecord.h"

// The Thompson's record.
class Thompson_Data : public WeaponRecord<Thompson_Data> {
public:
    static constexpr WeaponTable kTable{
        "Thompson_Data", "Thompson", 3, "ThompsonInfo", FireRateRule::MaxedAtOrBelow, false,
        WeaponRecordBase::kNoResourcesMessage,
        // range, fire rate, damage, bullet speed, stopping power, recoil, reload speed, penetration, clip size
        {200.0f, 500.0f, 25.0f}, {0.18f, 0.1f, 0.01f}, {25, 150, 5}, {120.0f, 650.0f, 30.0f}, {1.0f, 15.0f, 1.0f},
        {0.7f, 0.3f, 0.05f}, {1.0f, 2.2f, 0.1f}, {1, 2, 1}, {25, 90, 1},
        // their step prices, then the kill price and the weapon's price
        {0, 0, 120}, {0, 0, 320}, {0, 0, 300}, {0, 0, 250}, {0, 0, 200},
        {0, 0, 300}, {0, 0, 600}, {0, 0, 400}, {0, 0, 500},
        {0, 0, 2000}, {0, 0, 800},
    };

    static inline std::array<int, 3> _bodyKillCost = kTable.killCost;

    static void ResetStaticState();
};
