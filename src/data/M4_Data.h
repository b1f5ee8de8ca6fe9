/*
 * Holds the M4's starting values, limits and prices as compile-time data, with second names for
 * two fields of the shared weapon state that its reset writes through.
 */
#pragma once

#include "data/WeaponRecord.h"

// The M4's record.
class M4_Data : public WeaponRecord<M4_Data> {
public:
    // Fire rate and recoil improve downwards, so their limits lie below their starts and
    // MaxedAtOrBelow suits the falling fire rate. Damage goes from 10 to 35 in five steps of 5, at
    // 500 each 2500 in all.
    static constexpr WeaponTable kTable{
        .weapon = "M4_Data",
        .weaponName = "M4",
        .weaponID = 4,
        .boardTag = "M4Info",
        .fireRateRule = FireRateRule::MaxedAtOrBelow,
        .fireRateRowIntoMin = false,
        .buyRefusedMessage = WeaponRecordBase::kNoResourcesMessage,
        // [current, limit, step], then the price of a step
        .values = {
            .range = {{250.0f, 750.0f, 25.0f}, {0, 0, 1500}},
            .fireRate = {{0.15f, 0.01f, 0.01f}, {0, 0, 2000}},
            .damage = {{10, 35, 5}, {0, 0, 500}},
            .bulletSpeed = {{200.0f, 750.0f, 30.0f}, {0, 0, 1800}},
            .stoppingPower = {{2.0f, 9.0f, 1.0f}, {0, 0, 5000}},
            .recoil = {{0.6f, 0.1f, 0.05f}, {0, 0, 1000}},
            .reloadSpeed = {{1.0f, 2.5f, 0.1f}, {0, 0, 950}},
            .penetration = {{1, 3, 1}, {0, 0, 1500}},
            .clipSize = {{30, 60, 1}, {0, 0, 800}},
        },
        .killCost = {0, 0, 3000},
        .buyWeaponCost = {0, 0, 4750},
    };

    static inline auto& _bodyKillDefault = state.killFlags;
    static inline auto& _bodyKillCost = state.killCost;
};
