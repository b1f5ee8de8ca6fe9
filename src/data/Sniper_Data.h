/*
 * Gives the sniper rifle its upgrade table and passes it to the shared weapon record, which holds
 * the state the aliases below refer to.
 */
#pragma once

#include "data/WeaponRecord.h"

// The sniper rifle's record; its clip size is bought with Zollars.
class Sniper_Data : public WeaponRecord<Sniper_Data> {
public:
    // The limit is not always the larger number: fire rate and recoil step down towards it.
    // Penetration goes from 0 to 3 in three steps of 1000, 3000 in all. Clip size has its price in
    // the first place of the three, unlike the other rows.
    static constexpr WeaponTable kTable{
        .weapon = "Sniper_Data",
        .weaponName = "Sniper",
        .weaponID = 6,
        .boardTag = "SniperInfo",
        .fireRateRule = FireRateRule::MaxedAtOrAbove,
        .fireRateRowIntoMin = true,
        .buyRefusedMessage = WeaponRecordBase::kNoResourcesMessage,
        // [current, limit, step], then the price of a step
        .values = {
            .range = {{350.0f, 1500.0f, 25.0f}, {0, 0, 1400}},
            .fireRate = {{0.15f, 0.01f, 0.01f}, {0, 0, 1}},
            .damage = {{80, 150, 5}, {0, 0, 1000}},
            .bulletSpeed = {{250.0f, 1500.0f, 30.0f}, {0, 0, 1850}},
            .stoppingPower = {{2.0f, 20.0f, 1.0f}, {0, 0, 2800}},
            .recoil = {{0.6f, 0.1f, 0.05f}, {0, 0, 1900}},
            .reloadSpeed = {{1.0f, 2.5f, 0.1f}, {0, 0, 1500}},
            .penetration = {{0, 3, 1}, {0, 0, 1000}},
            .clipSize = {{5, 15, 1}, {1, 0, 0}},
        },
        .killCost = {0, 0, 5000},
        .buyWeaponCost = {0, 0, 6500},
    };

    static inline auto& _bodyKillDefault = state.killFlags;
    static inline auto& _bodyKillCost = state.killCost;
};
