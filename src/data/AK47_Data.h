/*
 * Holds the AK47's constant starting table and gives scope names to parts of the record's changing
 * state. The table itself is never altered; the reset in the source file copies the scope price
 * back from it.
 */
#pragma once

#include "data/WeaponRecord.h"

// The AK47's record; it has a scope pair where the others have body-kill flags.
class AK47_Data : public WeaponRecord<AK47_Data> {
public:
    // Steps are positive even where the limit lies below the start: fire rate goes from 0.15 down
    // to 0.01, 14 steps of 0.01, while range climbs from 500 to 1500 in 40 steps of 25.
    static constexpr WeaponTable kTable{
        .weapon = "AK47_Data",
        .weaponName = "AK47",
        .weaponID = 5,
        .boardTag = "AK47Info",
        .fireRateRule = FireRateRule::MaxedAtOrBelow,
        .fireRateRowIntoMin = false,
        .buyRefusedMessage = WeaponRecordBase::kNoResourcesMessage,
        // [current, limit, step], then the price of a step
        .values = {
            .range = {{500.0f, 1500.0f, 25.0f}, {0, 0, 500}},
            .fireRate = {{0.15f, 0.01f, 0.01f}, {0, 0, 1500}},
            .damage = {{40, 150, 5}, {0, 0, 3000}},
            .bulletSpeed = {{250.0f, 900.0f, 30.0f}, {0, 0, 1010}},
            .stoppingPower = {{5.0f, 15.0f, 1.0f}, {0, 0, 900}},
            .recoil = {{0.7f, 0.1f, 0.05f}, {0, 0, 1500}},
            .reloadSpeed = {{0.6f, 2.2f, 0.1f}, {0, 0, 2500}},
            .penetration = {{1, 3, 1}, {0, 0, 6000}},
            .clipSize = {{30, 70, 1}, {0, 0, 2000}},
        },
        .killCost = {0, 0, 5000},
        .buyWeaponCost = {0, 0, 45000},
    };

    // These are references, so a write through them changes the record's state itself; the general
    // kill flags and kill cost serve here as the scope's.
    static inline auto& _scopeKillDefault = state.killFlags;
    static inline auto& _scopeCost = state.killCost;
    static inline auto& _scopeEquipped = state.scopeEquipped;
};
