/*
 * Supplies the Thompson's numbers to the shared weapon record; the alias at the end is a second
 * name for the record's own kill price, not a copy.
 */
#pragma once

#include "data/WeaponRecord.h"

// The Thompson's record.
class Thompson_Data : public WeaponRecord<Thompson_Data> {
public:
    // Fire rate and recoil fall towards their limits, the other values rise. Damage takes 25 steps
    // from 25 to 150, at 300 each 7500 in all; clip size takes 65 steps from 25 to 90.
    static constexpr WeaponTable kTable{
        .weapon = "Thompson_Data",
        .weaponName = "Thompson",
        .weaponID = 3,
        .boardTag = "ThompsonInfo",
        .fireRateRule = FireRateRule::MaxedAtOrBelow,
        .fireRateRowIntoMin = false,
        .buyRefusedMessage = WeaponRecordBase::kNoResourcesMessage,
        // [current, limit, step], then the price of a step
        .values = {
            .range = {{200.0f, 500.0f, 25.0f}, {0, 0, 120}},
            .fireRate = {{0.18f, 0.1f, 0.01f}, {0, 0, 320}},
            .damage = {{25, 150, 5}, {0, 0, 300}},
            .bulletSpeed = {{120.0f, 650.0f, 30.0f}, {0, 0, 250}},
            .stoppingPower = {{1.0f, 15.0f, 1.0f}, {0, 0, 200}},
            .recoil = {{0.7f, 0.3f, 0.05f}, {0, 0, 300}},
            .reloadSpeed = {{1.0f, 2.2f, 0.1f}, {0, 0, 600}},
            .penetration = {{1, 2, 1}, {0, 0, 400}},
            .clipSize = {{25, 90, 1}, {0, 0, 500}},
        },
        .killCost = {0, 0, 2000},
        .buyWeaponCost = {0, 0, 800},
    };

    static inline auto& _bodyKillCost = state.killCost;
};
