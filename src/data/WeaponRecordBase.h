#pragma once

#include <array>

#include "data/Utility_MasterClass.h"
#include "data/WeaponTable.h"
#include "platform/math/IntMath.h"

// What the seven weapon records share: prices, payments and the shape of one upgrade step.
class WeaponRecordBase {
public:
    static constexpr const char* kZollarShortMessage =
        "Not enough Zollar, spend some money to get this. Thank you for inquiring";
    static constexpr const char* kCoresShortMessage = "Not enough Cores, kindly kill some zombies!!!";
    static constexpr const char* kShardsShortMessage = "Not enough Shards, kindly kill some zombies!!!";
    static constexpr const char* kNoResourcesMessage = "Not enough Resources, go and kill some zombies";
    static constexpr const char* kAlreadyOwnedMessage = "You already have it";
    static constexpr int kNoPriceCurrency = 5;

    // {currency, amount}: the last non-zero element wins; all zeros give {5, 0}, no price at all.
    static std::array<int, 2> ReturnCost(const std::array<int, 3>& cost);

    // Pays one step: the step when paid, else 0 (false) with the currency's message shown.
    static float UpgradeProperty(const std::array<int, 2>& price, float step);
    static int UpgradeProperty(const std::array<int, 2>& price, int step);
    static bool UpgradeProperty(const std::array<int, 2>& price, bool step);

    // Pays a weapon's price; shows no message of its own.
    static bool BuyWeaponCalculator(const std::array<int, 2>& price);

    static void SetDefaults() {}
    static void UpdateData() {}

protected:
    // A maxed value shows the maxed message and costs nothing; otherwise the price is paid and the
    // current value moves by what was paid, unclamped, in the value's own type.
    template <class T>
    static void UpgradeStep(UpgradeRow<T>& row, bool maxed, bool downward) {
        if (maxed) {
            Utility_MasterClass::SetInfoText(Utility_MasterClass::kMaxedOutMessage);
            return;
        }
        std::array<T, 3>& triple = row.triple;
        const T paid = UpgradeProperty(ReturnCost(row.cost), triple[2]);
        triple[0] = downward ? Minus(triple[0], paid) : Plus(triple[0], paid);
    }
    template <class T>
    static void StepUp(UpgradeRow<T>& row) {
        UpgradeStep(row, row.triple[0] >= row.triple[1], false);
    }
    template <class T>
    static void StepDown(UpgradeRow<T>& row) {
        UpgradeStep(row, row.triple[0] <= row.triple[1], true);
    }

private:
    // True when paid: the balance is lowered and the record marked unsaved.
    static bool Pay(const std::array<int, 2>& price, bool showRefusal);

    static float Plus(float a, float b) { return a + b; }
    static float Minus(float a, float b) { return a - b; }
    static int Plus(int a, int b) { return engine::IntMath::WrapAdd(a, b); }
    static int Minus(int a, int b) { return engine::IntMath::WrapSub(a, b); }
};
