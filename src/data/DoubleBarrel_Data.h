/*
 * Holds the double-barrelled shotgun's constant starting table and gives body-kill names to two
 * parts of the record's changing state. Upgrades cannot alter the table, so a reset can take the
 * price from it again.
 */
#pragma once

#include "data/WeaponRecord.h"

// The double-barrelled shotgun's record.
class DoubleBarrel_Data : public WeaponRecord<DoubleBarrel_Data> {
public:
    // The fire-rate row is 0 throughout, so its start already equals its limit. Damage climbs from
    // 10 to 100 in 18 steps of 5, while recoil falls from 1.2 to 0.1 in 22 steps of 0.05.
    static constexpr WeaponTable kTable{
        .weapon = "DoubleBarrel_Data",
        .weaponName = "DoubleBarrel",
        .weaponID = 2,
        .boardTag = "DoubleBarrelInfo",
        .fireRateRule = FireRateRule::MaxedAtOrAbove,
        .fireRateRowIntoMin = false,
        .buyRefusedMessage = WeaponRecordBase::kNoResourcesMessage,
        // [current, limit, step], then the price of a step
        .values = {
            .range = {{50.0f, 100.0f, 5.0f}, {0, 0, 400}},
            .fireRate = {{0.0f, 0.0f, 0.0f}, {0, 0, 1}},
            .damage = {{10, 100, 5}, {0, 0, 1000}},
            .bulletSpeed = {{100.0f, 1000.0f, 30.0f}, {0, 0, 850}},
            .stoppingPower = {{5.0f, 20.0f, 1.0f}, {0, 0, 2000}},
            .recoil = {{1.2f, 0.1f, 0.05f}, {0, 0, 1000}},
            .reloadSpeed = {{0.8f, 2.5f, 0.1f}, {0, 0, 950}},
            .penetration = {{1, 3, 1}, {0, 0, 2500}},
            .clipSize = {{5, 10, 1}, {0, 0, 1000}},
        },
        .killCost = {0, 0, 1770},
        .buyWeaponCost = {0, 0, 2500},
    };

    // Both are references into the state, not copies, so either name reads and writes the same
    // value.
    static inline auto& _bodyKillDefault = state.killFlags;
    static inline auto& _bodyKillCost = state.killCost;
};
