#pragma once

#include <array>
#include <span>

#include "data/WeaponRecord.h"

// The Glock's record: the starting sidearm, whose fire-rate button never upgrades.
class Glock_Data : public WeaponRecord<Glock_Data> {
public:
    static constexpr WeaponTable kTable{
        "Glock_Data", "Glock", 1, "GlockInfo", FireRateRule::MaxedMessageOnly, false,
        WeaponRecordBase::kShardsShortMessage,
        // range, fire rate, damage, bullet speed, stopping power, recoil, reload speed, penetration, clip size
        {90.0f, 150.0f, 10.0f}, {0.0f, 1.0f, 0.0f}, {10, 20, 1}, {150.0f, 600.0f, 30.0f}, {1.0f, 10.0f, 1.0f},
        {0.6f, 0.1f, 0.05f}, {0.9f, 2.2f, 0.1f}, {1, 2, 1}, {7, 15, 1},
        // their step prices, then the kill price and the weapon's price
        {0, 0, 100}, {0, 0, 1}, {0, 0, 200}, {0, 0, 50}, {0, 0, 200},
        {0, 0, 500}, {0, 0, 350}, {0, 0, 1000}, {0, 0, 500},
        {5, 0, 0}, {0, 0, 200},
    };

    static inline std::array<bool, 2> _bodyKillDefault = kFreshKillFlags;
    static inline std::array<int, 3> _bodyKillCost = kTable.killCost;

    // Read but never written: the body-kill flag.
    static std::span<const SaveFields::Field> ExtraReadFields() {
        static const SaveFields::Field fields[] = {{"BodyKill", &_bodyKillDefault[0]}};
        return fields;
    }

    static void ResetStaticState();
};
