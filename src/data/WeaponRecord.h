#pragma once

#include <array>
#include <span>
#include <string>

#include "data/Player_Data.h"
#include "data/SaveFields.h"
#include "data/WeaponRecordBase.h"
#include "data/WeaponTable.h"
#include "menu/WeaponStats1.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/json/JsonObject.h"
#include "platform/text/NumberText.h"

// The state and operations of one weapon record, all class-wide. Derived supplies its table as
// `static constexpr WeaponTable kTable`, so M4_Data::_rangeDefault and M4_Data::Range() read as
// the game writes them.
template <class Derived>
class WeaponRecord : public WeaponRecordBase {
public:
    static inline engine::JsonObject outputJson;
    static inline bool localDefaults = false;
    static inline std::string Player = Player_Data::kPlaceholderPlayerId;
    static inline std::string Weapon = Derived::kTable.weapon;
    static inline std::string property;
    static inline std::string _weaponName = Derived::kTable.weaponName;
    static inline int _weaponID = Derived::kTable.weaponID;
    static inline std::array<bool, 3> _equipableLevel{true, true, true};
    static inline std::array<float, 3> _rangeDefault = Derived::kTable.range;
    static inline std::array<float, 3> _fireRateDefault = Derived::kTable.fireRate;
    static inline std::array<int, 3> _damageDefault = Derived::kTable.damage;
    static inline std::array<float, 3> _bulletSpeedDefault = Derived::kTable.bulletSpeed;
    static inline std::array<float, 3> _stoppingPowerDefault = Derived::kTable.stoppingPower;
    static inline std::array<float, 3> _recoilDefault = Derived::kTable.recoil;
    static inline std::array<float, 3> _reloadSpeedDefault = Derived::kTable.reloadSpeed;
    static inline std::array<int, 3> _penetrationDefault = Derived::kTable.penetration;
    static inline std::array<int, 3> _clipSizeDefault = Derived::kTable.clipSize;
    // The owned flag.
    static inline bool _buyWeaponDefault = false;
    static inline std::array<int, 3> _rangeCost = Derived::kTable.rangeCost;
    static inline std::array<int, 3> _fireRateCost = Derived::kTable.fireRateCost;
    static inline std::array<int, 3> _damageCost = Derived::kTable.damageCost;
    static inline std::array<int, 3> _bulletSpeedCost = Derived::kTable.bulletSpeedCost;
    static inline std::array<int, 3> _stoppingPowerCost = Derived::kTable.stoppingPowerCost;
    static inline std::array<int, 3> _recoilCost = Derived::kTable.recoilCost;
    static inline std::array<int, 3> _reloadSpeedCost = Derived::kTable.reloadSpeedCost;
    static inline std::array<int, 3> _penetrationCost = Derived::kTable.penetrationCost;
    static inline std::array<int, 3> _clipSizeCost = Derived::kTable.clipSizeCost;
    static inline std::array<int, 3> _buyWeaponCost = Derived::kTable.buyWeaponCost;

    // Each getter reads the current value; each setter ignores its argument and performs one
    // upgrade step. Fire rate and recoil improve downwards.
    static float Range() { return _rangeDefault[0]; }
    static void Range(float) { StepUp(_rangeDefault, _rangeCost); }
    static float FireRate() { return _fireRateDefault[0]; }
    static void FireRate(float);
    static int Damage() { return _damageDefault[0]; }
    static void Damage(int) { StepUp(_damageDefault, _damageCost); }
    static float BulletSpeed() { return _bulletSpeedDefault[0]; }
    static void BulletSpeed(float) { StepUp(_bulletSpeedDefault, _bulletSpeedCost); }
    static float StoppingPower() { return _stoppingPowerDefault[0]; }
    static void StoppingPower(float) { StepUp(_stoppingPowerDefault, _stoppingPowerCost); }
    static float Recoil() { return _recoilDefault[0]; }
    static void Recoil(float) { StepDown(_recoilDefault, _recoilCost); }
    static float ReloadSpeed() { return _reloadSpeedDefault[0]; }
    static void ReloadSpeed(float) { StepUp(_reloadSpeedDefault, _reloadSpeedCost); }
    static int Penetration() { return _penetrationDefault[0]; }
    static void Penetration(int) { StepUp(_penetrationDefault, _penetrationCost); }
    static int ClipSize() { return _clipSizeDefault[0]; }
    static void ClipSize(int) { StepUp(_clipSizeDefault, _clipSizeCost); }
    static bool BuyWeapon() { return _buyWeaponDefault; }
    static void BuyWeapon(bool);  // buys the weapon

    // Fills the stats board carrying this record's tag (it shows the weapon on show) and redraws it.
    // Without that board nothing happens.
    static void ManageWeaponInfo();

    static bool SetDefaultsAddNewWeapon() { return !Player_Data::settingDefaults && !localDefaults; }

    // The record's section of the save document: fills and returns outputJson.
    static const engine::JsonObject& OutputToJsonString();
    // Reads the record's section from an object holding it under the record's name.
    // False when that value is not an object (logged, nothing read).
    static bool InputJsonToPropertiesWeapons(const engine::JsonObject& jsonObj);

    // Back to the values of a fresh process, for test fixtures; the game never calls it.
    static void ResetStaticState();

protected:
    // Keys a record reads beyond the common ones.
    static std::span<const SaveFields::Field> ExtraReadFields() { return {}; }

private:
    template <class T>
    static void FillRow(const std::array<T, 3>& triple, const std::array<int, 3>& cost, T& current, T& max,
                        std::string& upgradeValue, std::string& costText, int& currency) {
        const std::array<int, 2> price = ReturnCost(cost);
        current = triple[0];
        upgradeValue = StepText(triple[2]);
        max = triple[1];
        costText = std::to_string(price[1]);
        currency = price[0];
    }
    static std::string StepText(float step) { return engine::NumberText::Shortest(step); }
    static std::string StepText(int step) { return std::to_string(step); }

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
            UpgradeStep(_fireRateDefault, _fireRateCost, _fireRateDefault[0] >= _fireRateDefault[1], true);
            return;
        case FireRateRule::MaxedAtOrBelow:
            StepDown(_fireRateDefault, _fireRateCost);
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
void WeaponRecord<Derived>::ManageWeaponInfo() {
    if (!engine::Runtime::Exists()) return;
    engine::GameObject* holder = engine::GameObject::FindWithTag(Derived::kTable.boardTag);
    WeaponStats1* board = holder != nullptr ? holder->GetComponentInChildren<WeaponStats1>() : nullptr;
    if (board == nullptr) return;
    WeaponStats1& b = *board;
    b._equipableLevel = &_equipableLevel;
    b.weaponID = _weaponID;
    FillRow(_rangeDefault, _rangeCost, b.rangeCurrent, b.rangeMax, b.rangeUpgradeValue, b.rangeCost, b.rangeCurrency);
    FillRow(_fireRateDefault, _fireRateCost, b.fireRateCurrent, b.fireRateMax, b.fireRateUpgradeValue, b.fireRateCost,
            b.fireRateCurrency);
    // The board does not show fireRateMin; the row shows the current rate like every other record's.
    if (Derived::kTable.fireRateRowIntoMin) b.fireRateMin = _fireRateDefault[0];
    FillRow(_damageDefault, _damageCost, b.damageCurrent, b.damageMax, b.damageUpgradeValue, b.damageCost,
            b.damageCurrency);
    FillRow(_bulletSpeedDefault, _bulletSpeedCost, b.bulletSpeedCurrent, b.bulletSpeedMax, b.bulletSpeedUpgradeValue,
            b.bulletSpeedCost, b.bulletSpeedCurrency);
    FillRow(_stoppingPowerDefault, _stoppingPowerCost, b.stoppingPowerCurrent, b.stoppingPowerMax,
            b.stoppingPowerUpgradeValue, b.stoppingPowerCost, b.stoppingPowerCurrency);
    FillRow(_recoilDefault, _recoilCost, b.recoilCurrent, b.recoilMax, b.recoilUpgradeValue, b.recoilCost,
            b.recoilCurrency);
    FillRow(_reloadSpeedDefault, _reloadSpeedCost, b.reloadSpeedCurrent, b.reloadSpeedMax, b.reloadSpeedUpgradeValue,
            b.reloadSpeedCost, b.reloadSpeedCurrency);
    FillRow(_penetrationDefault, _penetrationCost, b.penetrationCurrent, b.penetrationMax, b.penetrationUpgradeValue,
            b.penetrationCost, b.penetrationCurrency);
    FillRow(_clipSizeDefault, _clipSizeCost, b.clipSizeCurrent, b.clipSizeMax, b.clipSizeUpgradeValue,
            b.clipSizeCost, b.clipSizeCurrency);
    const std::array<int, 2> price = ReturnCost(_buyWeaponCost);
    b.buyWeapon = _buyWeaponDefault;
    b.buyWeaponCost = price[1];
    b.buyWeaponCurrency = price[0];
    b.CallAll();
}

template <class Derived>
const engine::JsonObject& WeaponRecord<Derived>::OutputToJsonString() {
    SaveFields::Write(outputJson, SavedFields().first(kWrittenFieldCount));
    return outputJson;
}

template <class Derived>
bool WeaponRecord<Derived>::InputJsonToPropertiesWeapons(const engine::JsonObject& jsonObj) {
    bool readable = true;
    const engine::JsonObject* section = SaveFields::Section(jsonObj, Derived::kTable.weapon, readable);
    if (section == nullptr) return readable;
    SaveFields::Read(*section, SavedFields());
    SaveFields::Read(*section, Derived::ExtraReadFields());
    return true;
}

template <class Derived>
void WeaponRecord<Derived>::ResetStaticState() {
    const WeaponTable& t = Derived::kTable;
    outputJson = engine::JsonObject();
    localDefaults = false;
    Player = Player_Data::kPlaceholderPlayerId;
    Weapon = t.weapon;
    property.clear();
    _weaponName = t.weaponName;
    _weaponID = t.weaponID;
    _equipableLevel = {true, true, true};
    _rangeDefault = t.range;
    _fireRateDefault = t.fireRate;
    _damageDefault = t.damage;
    _bulletSpeedDefault = t.bulletSpeed;
    _stoppingPowerDefault = t.stoppingPower;
    _recoilDefault = t.recoil;
    _reloadSpeedDefault = t.reloadSpeed;
    _penetrationDefault = t.penetration;
    _clipSizeDefault = t.clipSize;
    _buyWeaponDefault = false;
    _rangeCost = t.rangeCost;
    _fireRateCost = t.fireRateCost;
    _damageCost = t.damageCost;
    _bulletSpeedCost = t.bulletSpeedCost;
    _stoppingPowerCost = t.stoppingPowerCost;
    _recoilCost = t.recoilCost;
    _reloadSpeedCost = t.reloadSpeedCost;
    _penetrationCost = t.penetrationCost;
    _clipSizeCost = t.clipSizeCost;
    _buyWeaponCost = t.buyWeaponCost;
}
