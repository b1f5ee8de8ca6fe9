/*
 * Copies a weapon record into the board's fields and draws them. ShowRecord fills each upgrade row
 * and the purchase price, then calls CallAll, which sets the buy button and hands the fields to
 * the row objects. The fields are a snapshot, so a change in the record appears only after another
 * ShowRecord; the equip level is the exception, held as a pointer into the record.
 */
#include "menu/WeaponStats1.h"

#include "data/WeaponRecordBase.h"
#include "data/WeaponRecordState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/text/NumberText.h"

namespace {

// The two overloads let FillRow serve float and int rows alike: the row's type decides how the
// step is printed.
std::string StepText(float step) { return engine::NumberText::Shortest(step); }
std::string StepText(int step) { return std::to_string(step); }

// One row, in the board's order: current, step as text, limit, then the price of a step.
template <class T>
void FillRow(const UpgradeRow<T>& row, T& current, std::string& upgradeValue, T& max, std::string& cost,
             int& currency) {
    // ReturnCost gives the currency at index 0 and the amount at index 1.
    const std::array<int, 2> price = WeaponRecordBase::ReturnCost(row.cost);
    // The triple holds current, limit and step in that order: {10, 50, 5} gives a current value of
    // 10, a limit of 50 and the step text "5".
    current = row.triple[0];
    upgradeValue = StepText(row.triple[2]);
    max = row.triple[1];
    cost = std::to_string(price[1]);
    currency = price[0];
}

}  // namespace

// Looks for the board on the tagged object and its children. The runtime check comes first, so a
// call made while no engine runs gets null instead of searching a scene.
WeaponStats1* WeaponStats1::Tagged(const char* tag) {
    if (!engine::Runtime::Exists()) return nullptr;
    engine::GameObject* holder = engine::GameObject::FindWithTag(tag);
    return holder != nullptr ? holder->GetComponentInChildren<WeaponStats1>() : nullptr;
}

void WeaponStats1::ShowRecord(WeaponRecordState& record, bool fireRateRowIntoMin) {
    // Points into the record itself, so the record has to outlive the board's use of it.
    _equipableLevel = &record._equipableLevel;
    weaponID = record._weaponID;
    FillRow(record.values.range, rangeCurrent, rangeUpgradeValue, rangeMax, rangeCost, rangeCurrency);
    FillRow(record.values.fireRate, fireRateCurrent, fireRateUpgradeValue, fireRateMax, fireRateCost, fireRateCurrency);
    // The board does not show fireRateMin; the row shows the current rate like every other record's.
    if (fireRateRowIntoMin) fireRateMin = record.values.fireRate.triple[0];
    FillRow(record.values.damage, damageCurrent, damageUpgradeValue, damageMax, damageCost, damageCurrency);
    FillRow(record.values.bulletSpeed, bulletSpeedCurrent, bulletSpeedUpgradeValue, bulletSpeedMax, bulletSpeedCost,
            bulletSpeedCurrency);
    FillRow(record.values.stoppingPower, stoppingPowerCurrent, stoppingPowerUpgradeValue, stoppingPowerMax,
            stoppingPowerCost, stoppingPowerCurrency);
    FillRow(record.values.recoil, recoilCurrent, recoilUpgradeValue, recoilMax, recoilCost, recoilCurrency);
    FillRow(record.values.reloadSpeed, reloadSpeedCurrent, reloadSpeedUpgradeValue, reloadSpeedMax, reloadSpeedCost,
            reloadSpeedCurrency);
    FillRow(record.values.penetration, penetrationCurrent, penetrationUpgradeValue, penetrationMax, penetrationCost,
            penetrationCurrency);
    FillRow(record.values.clipSize, clipSizeCurrent, clipSizeUpgradeValue, clipSizeMax, clipSizeCost, clipSizeCurrency);
    const std::array<int, 2> price = WeaponRecordBase::ReturnCost(record._buyWeaponCost);
    buyWeapon = record._buyWeaponDefault;
    buyWeaponCost = price[1];
    buyWeaponCurrency = price[0];
    // Comes last because drawing reads the fields filled above; an earlier call would show the
    // previous weapon's numbers.
    CallAll();
}

namespace {

// A row that is not set or is gone is skipped. The argument list is open because the price row
// passes two values where the upgrade rows pass five.
template <class... Args>
void Draw(const engine::Handle<SetValues_script>& row, Args&&... args) {
    if (SetValues_script* r = row.get()) r->SetValues(std::forward<Args>(args)...);
}

}  // namespace

void WeaponStats1::ButtonManager() {
    engine::GameObject* button = buyButton.get();
    // The button should be active exactly when buyWeapon is false, so equal values mean it is in
    // the wrong state: true and active hides it, false and hidden shows it. When they already
    // differ, nothing is switched.
    if (button != nullptr && button->activeSelf() == buyWeapon) button->SetActive(!buyWeapon);
}

void WeaponStats1::CallAll() {
    ButtonManager();
    // The order here is currency, price, step, limit, current, which is not the order FillRow
    // takes; swapping two ints of a row would still compile.
    Draw(range, rangeCurrency, rangeCost, rangeUpgradeValue, rangeMax, rangeCurrent);
    Draw(fireRate, fireRateCurrency, fireRateCost, fireRateUpgradeValue, fireRateMax, fireRateCurrent);
    Draw(damage, damageCurrency, damageCost, damageUpgradeValue, damageMax, damageCurrent);
    Draw(bulletSpeed, bulletSpeedCurrency, bulletSpeedCost, bulletSpeedUpgradeValue, bulletSpeedMax,
         bulletSpeedCurrent);
    Draw(stoppingPower, stoppingPowerCurrency, stoppingPowerCost, stoppingPowerUpgradeValue, stoppingPowerMax,
         stoppingPowerCurrent);
    Draw(recoil, recoilCurrency, recoilCost, recoilUpgradeValue, recoilMax, recoilCurrent);
    Draw(reloadSpeed, reloadSpeedCurrency, reloadSpeedCost, reloadSpeedUpgradeValue, reloadSpeedMax,
         reloadSpeedCurrent);
    Draw(penetration, penetrationCurrency, penetrationCost, penetrationUpgradeValue, penetrationMax,
         penetrationCurrent);
    Draw(clipSize, clipSizeCurrency, clipSizeCost, clipSizeUpgradeValue, clipSizeMax, clipSizeCurrent);
    Draw(bodyKill, bodyKillCurrency, bodyKillCost, bodyKillUpgradeValue, bodyKillMax, bodyKillCurrent);
    Draw(weaponCost, buyWeaponCurrency, buyWeaponCost);
}
