/*
 * Holds the M110's starting values, limits and prices as compile-time data, and gives fields of
 * the shared weapon state a second name here, so a write through either name changes the same
 * field.
 */
#pragma once

#include "data/WeaponRecord.h"

// The M110's record.
class M110_Data : public WeaponRecord<M110_Data> {
public:
    // Fire rate and penetration start at their limits, 1.0 of 1.0 and 3 of 3. Recoil improves
    // downwards, so its limit lies below its start. Damage climbs from 150 to 250 in 20 steps of
    // 5, which at 3500 a step comes to 70000.
    static constexpr WeaponTable kTable{
        .weapon = "M110_Data",
        .weaponName = "M110",
        .weaponID = 7,
        .boardTag = "M110Info",
        .fireRateRule = FireRateRule::MaxedAtOrBelow,
        .fireRateRowIntoMin = false,
        .buyRefusedMessage = WeaponRecordBase::kNoResourcesMessage,
        // [current, limit, step], then the price of a step
        .values = {
            .range = {{400.0f, 2000.0f, 100.0f}, {0, 0, 2500}},
            .fireRate = {{1.0f, 1.0f, 1.0f}, {0, 0, 1}},
            .damage = {{150, 250, 5}, {0, 0, 3500}},
            .bulletSpeed = {{500.0f, 2500.0f, 50.0f}, {0, 0, 6000}},
            .stoppingPower = {{5.0f, 15.0f, 1.0f}, {0, 0, 8000}},
            .recoil = {{1.0f, 0.1f, 0.05f}, {0, 0, 7500}},
            .reloadSpeed = {{1.2f, 2.5f, 0.1f}, {0, 0, 10000}},
            .penetration = {{3, 3, 1}, {0, 0, 6000}},
            .clipSize = {{10, 30, 1}, {0, 0, 5500}},
        },
        .killCost = {0, 0, 150000},
        .buyWeaponCost = {0, 0, 35000},
    };

    // Not read by any operation.
    static inline auto& _requiredLevel = state.requiredLevel;
    static inline auto& _bodyKillDefault = state.killFlags;
    static inline auto& _bodyKillCost = state.killCost;
};
