#pragma once

#include <array>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "menu/SetValues_script.h"

struct WeaponRecordState;

// The shop's one stats board. The weapon record on show fills these fields, then CallAll draws them.
class WeaponStats1 : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> buyButton;
    bool buyWeapon = false;
    int buyWeaponCost = 0;
    int buyWeaponCurrency = 0;
    int weaponID = 0;
    // The record's own array, shared; records live for the process.
    std::array<bool, 3>* _equipableLevel = nullptr;
    float timeToSync = 0.0f;

    // Per value: current, limit, price as text, step as text, currency of the price.
    float rangeCurrent = 0.0f, rangeMax = 0.0f;
    std::string rangeCost, rangeUpgradeValue;
    int rangeCurrency = 0;
    float fireRateCurrent = 0.0f, fireRateMax = 0.0f, fireRateMin = 0.0f;
    std::string fireRateCost, fireRateUpgradeValue;
    int fireRateCurrency = 0;
    int damageCurrent = 0, damageMax = 0;
    std::string damageCost, damageUpgradeValue;
    int damageCurrency = 0;
    float bulletSpeedCurrent = 0.0f, bulletSpeedMax = 0.0f;
    std::string bulletSpeedCost, bulletSpeedUpgradeValue;
    int bulletSpeedCurrency = 0;
    float stoppingPowerCurrent = 0.0f, stoppingPowerMax = 0.0f;
    std::string stoppingPowerCost, stoppingPowerUpgradeValue;
    int stoppingPowerCurrency = 0;
    float recoilCurrent = 0.0f, recoilMax = 0.0f;
    std::string recoilCost, recoilUpgradeValue;
    int recoilCurrency = 0;
    float reloadSpeedCurrent = 0.0f, reloadSpeedMax = 0.0f;
    std::string reloadSpeedCost, reloadSpeedUpgradeValue;
    int reloadSpeedCurrency = 0;
    int penetrationCurrent = 0, penetrationMax = 0;
    std::string penetrationCost, penetrationUpgradeValue;
    int penetrationCurrency = 0;
    int clipSizeCurrent = 0, clipSizeMax = 0;
    std::string clipSizeCost, clipSizeUpgradeValue;
    int clipSizeCurrency = 0;
    // No record fills the body-kill row: it keeps what the scene set.
    std::string bodyKillCurrent, bodyKillMax, bodyKillCost, bodyKillUpgradeValue;
    int bodyKillCurrency = 0;

    // The rows, one per value, and the price row.
    engine::Handle<SetValues_script> range, fireRate, damage, bulletSpeed, stoppingPower, recoil, reloadSpeed,
        penetration, clipSize, bodyKill, weaponCost;

    // The board on the object carrying the tag, or among its children; null without either.
    static WeaponStats1* Tagged(const char* tag);

    // Fills every row and the price from a weapon record, then redraws. The Sniper's fire-rate row
    // also fills fireRateMin.
    void ShowRecord(WeaponRecordState& record, bool fireRateRowIntoMin);

    // Redraws the board from its fields.
    void CallAll();
    // The buy button shows exactly while the weapon is not owned.
    void ButtonManager();
};
