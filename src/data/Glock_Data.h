/*
 * Holds the Glock's constant starting table, gives body-kill names to two parts of the record's
 * changing state, and lists one additional save field that is bound directly to that state.
 */
#pragma once

#include <span>

#include "data/WeaponRecord.h"

// The Glock's record: the starting sidearm, whose fire-rate button never upgrades.
class Glock_Data : public WeaponRecord<Glock_Data> {
public:
    // The fire-rate step is 0, so adding it could never bring the start of 0 to the limit of 1.
    // Clip size climbs from 7 to 15 in 8 steps. The kill cost fills the first price column, where
    // the other prices here use the third.
    static constexpr WeaponTable kTable{
        .weapon = "Glock_Data",
        .weaponName = "Glock",
        .weaponID = 1,
        .boardTag = "GlockInfo",
        .fireRateRule = FireRateRule::MaxedMessageOnly,
        .fireRateRowIntoMin = false,
        .buyRefusedMessage = WeaponRecordBase::kShardsShortMessage,
        // [current, limit, step], then the price of a step
        .values = {
            .range = {{90.0f, 150.0f, 10.0f}, {0, 0, 100}},
            .fireRate = {{0.0f, 1.0f, 0.0f}, {0, 0, 1}},
            .damage = {{10, 20, 1}, {0, 0, 200}},
            .bulletSpeed = {{150.0f, 600.0f, 30.0f}, {0, 0, 50}},
            .stoppingPower = {{1.0f, 10.0f, 1.0f}, {0, 0, 200}},
            .recoil = {{0.6f, 0.1f, 0.05f}, {0, 0, 500}},
            .reloadSpeed = {{0.9f, 2.2f, 0.1f}, {0, 0, 350}},
            .penetration = {{1, 2, 1}, {0, 0, 1000}},
            .clipSize = {{7, 15, 1}, {0, 0, 500}},
        },
        .killCost = {5, 0, 0},
        .buyWeaponCost = {0, 0, 200},
    };

    static inline auto& _bodyKillDefault = state.killFlags;
    static inline auto& _bodyKillCost = state.killCost;

    // Read but never written: the body-kill flag.
    static std::span<const SaveFields::Field> ExtraReadFields() {
        // The array is static because the returned span only points at it and must not outlive it.
        // The field holds the address of the first flag, so a value read through it lands in the
        // live record.
        static const SaveFields::Field fields[] = {{"BodyKill", &_bodyKillDefault[0]}};
        return fields;
    }
};
