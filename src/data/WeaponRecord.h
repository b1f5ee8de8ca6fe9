#pragma once

#include <span>

#include "data/Player_Data.h"
#include "data/SaveFields.h"
#include "data/WeaponRecordBase.h"
#include "data/WeaponRecordState.h"
#include "data/WeaponTable.h"
#include "menu/WeaponStats1.h"

// The state and operations of one weapon record, all class-wide. Derived supplies its table as
// `static constexpr WeaponTable kTable`, so M4_Data::_rangeDefault and M4_Data::Range() read as
// the game writes them.
template <class Derived>
class WeaponRecord : public WeaponRecordBase {
protected:
    static inline WeaponRecordState state{Derived::kTable};

public:
    // The game's names for the state.
    static inline auto& outputJson = state.outputJson;
    static inline auto& localDefaults = state.localDefaults;
    static inline auto& Player = state.Player;
    static inline auto& Weapon = state.Weapon;
    static inline auto& property = state.property;
    static inline auto& _weaponName = state._weaponName;
    static inline auto& _weaponID = state._weaponID;
    static inline auto& _equipableLevel = state._equipableLevel;
    static inline auto& _rangeDefault = state.values.range.triple;
    static inline auto& _fireRateDefault = state.values.fireRate.triple;
    static inline auto& _damageDefault = state.values.damage.triple;
    static inline auto& _bulletSpeedDefault = state.values.bulletSpeed.triple;
    static inline auto& _stoppingPowerDefault = state.values.stoppingPower.triple;
    static inline auto& _recoilDefault = state.values.recoil.triple;
    static inline auto& _reloadSpeedDefault = state.values.reloadSpeed.triple;
    static inline auto& _penetrationDefault = state.values.penetration.triple;
    static inline auto& _clipSizeDefault = state.values.clipSize.triple;
    static inline auto& _buyWeaponDefault = state._buyWeaponDefault;
    static inline auto& _rangeCost = state.values.range.cost;
    static inline auto& _fireRateCost = state.values.fireRate.cost;
    static inline auto& _damageCost = state.values.damage.cost;
    static inline auto& _bulletSpeedCost = state.values.bulletSpeed.cost;
    static inline auto& _stoppingPowerCost = state.values.stoppingPower.cost;
    static inline auto& _recoilCost = state.values.recoil.cost;
    static inline auto& _reloadSpeedCost = state.values.reloadSpeed.cost;
    static inline auto& _penetrationCost = state.values.penetration.cost;
    static inline auto& _clipSizeCost = state.values.clipSize.cost;
    static inline auto& _buyWeaponCost = state._buyWeaponCost;

    // Each getter reads the current value; each setter ignores its argument and performs one
    // upgrade step. Fire rate and recoil improve downwards.
    static float Range() { return _rangeDefault[0]; }
    static void Range(float) { StepUp(state.values.range); }
    static float FireRate() { return _fireRateDefault[0]; }
    static void FireRate(float);
    static int Damage() { return _damageDefault[0]; }
    static void Damage(int) { StepUp(state.values.damage); }
    static float BulletSpeed() { return _bulletSpeedDefault[0]; }
    static void BulletSpeed(float) { StepUp(state.values.bulletSpeed); }
    static float StoppingPower() { return _stoppingPowerDefault[0]; }
    static void StoppingPower(float) { StepUp(state.values.stoppingPower); }
    static float Recoil() { return _recoilDefault[0]; }
    static void Recoil(float) { StepDown(state.values.recoil); }
    static float ReloadSpeed() { return _reloadSpeedDefault[0]; }
    static void ReloadSpeed(float) { StepUp(state.values.reloadSpeed); }
    static int Penetration() { return _penetrationDefault[0]; }
    static void Penetration(int) { StepUp(state.values.penetration); }
    static int ClipSize() { return _clipSizeDefault[0]; }
    static void ClipSize(int) { StepUp(state.values.clipSize); }
    static bool BuyWeapon() { return _buyWeaponDefault; }
    static void BuyWeapon(bool);  // buys the weapon

    // Fills the stats board carrying this record's tag (it shows the weapon on show) and redraws it.
    // Without that board nothing happens.
    static void ManageWeaponInfo() {
        if (WeaponStats1* board = WeaponStats1::Tagged(Derived::kTable.boardTag)) {
            board->ShowRecord(state, Derived::kTable.fireRateRowIntoMin);
        }
    }

    static bool SetDefaultsAddNewWeapon() { return !Player_Data::settingDefaults && !localDefaults; }

    // The record's section of the save document: fills and returns outputJson.
    static const engine::JsonObject& OutputToJsonString();
    // Reads the record's section from an object holding it under the record's name.
    // False when that value is not an object (logged, nothing read).
    static bool InputJsonToPropertiesWeapons(const engine::JsonObject& jsonObj);

    // Back to the values of a fresh process, for test fixtures; the game never calls it.
    static void ResetStaticState() { state = WeaponRecordState(Derived::kTable); }

protected:
    // Keys a record reads beyond the common ones.
    static std::span<const SaveFields::Field> ExtraReadFields() { return {}; }

private:
    // Written and read, in document order; "WeaponName" is only ever read.
    static std::span<const SaveFields::Field> SavedFields() {
        static const SaveFields::Field fields[] = {
            {"Range", &_rangeDefault[0]},
            {"FireRate", &_fireRateDefault[0]},
            {"Damage", &_damageDefault[0]},
            {"BulletSpeed", &_bulletSpeedDefault[0]},
            {"StoppingPower", &_stoppingPowerDefault[0]},
            {"Recoil", &_recoilDefault[0]},
            {"ReloadSpeed", &_reloadSpeedDefault[0]},
            {"Penetration", &_penetrationDefault[0]},
            {"ClipSize", &_clipSizeDefault[0]},
            {"BuyWeapon", &_buyWeaponDefault},
            {"WeaponName", &Weapon},
        };
        return fields;
    }
    static constexpr std::size_t kWrittenFieldCount = 10;
};

template <class Derived>
void WeaponRecord<Derived>::FireRate(float) {
    switch (Derived::kTable.fireRateRule) {
        case FireRateRule::MaxedMessageOnly:
            Utility_MasterClass::SetInfoText(Utility_MasterClass::kMaxedOutMessage);
            return;
        case FireRateRule::MaxedAtOrAbove:
            UpgradeStep(state.values.fireRate, _fireRateDefault[0] >= _fireRateDefault[1], true);
            return;
        case FireRateRule::MaxedAtOrBelow:
            StepDown(state.values.fireRate);
            return;
    }
}

template <class Derived>
void WeaponRecord<Derived>::BuyWeapon(bool) {
    if (_buyWeaponDefault) {
        Utility_MasterClass::SetInfoText(kAlreadyOwnedMessage);
        return;
    }
    if (BuyWeaponCalculator(ReturnCost(_buyWeaponCost))) {
        _buyWeaponDefault = true;
        return;
    }
    _buyWeaponDefault = false;
    Utility_MasterClass::SetInfoText(Derived::kTable.buyRefusedMessage);
}

template <class Derived>
const engine::JsonObject& WeaponRecord<Derived>::OutputToJsonString() {
    SaveFields::Write(outputJson, SavedFields().first(kWrittenFieldCount));
    return outputJson;
}

template <class Derived>
bool WeaponRecord<Derived>::InputJsonToPropertiesWeapons(const engine::JsonObject& jsonObj) {
    const char* key = Derived::kTable.weapon;
    bool readable = true;
    const engine::JsonObject* section = SaveFields::Section(jsonObj, key, readable);
    if (section == nullptr) return readable;
    SaveFields::Read(*section, key, SavedFields());
    SaveFields::Read(*section, key, Derived::ExtraReadFields());
    return true;
}
