/*
 * Turns a three-element cost into a price and charges it to one of the player's balances.
 * ReturnCost picks the currency, and every payment goes through Pay, which checks the balance
 * before lowering it. Upgrades let Pay show the refusal, while weapon purchases silence it so that
 * the caller can show its own text.
 */
#include "data/WeaponRecordBase.h"

#include "data/Player_Data.h"

namespace {

struct Currency {
    int (*balance)();
    void (*setBalance)(int);
    const char* shortMessage;
};

// The order must match the currency indices of the cost arrays, because Pay indexes this table
// with price[0].
const Currency kCurrencies[] = {
    {[] { return Player_Data::Zollar(); }, [](int v) { Player_Data::Zollar(v); },
     WeaponRecordBase::kZollarShortMessage},
    {[] { return Player_Data::VictoryPoint(); }, [](int v) { Player_Data::VictoryPoint(v); },
     WeaponRecordBase::kCoresShortMessage},
    {[] { return Player_Data::Shards(); }, [](int v) { Player_Data::Shards(v); },
     WeaponRecordBase::kShardsShortMessage},
};

}  // namespace

std::array<int, 2> WeaponRecordBase::ReturnCost(const std::array<int, 3>& cost) {
    std::array<int, 2> price{kNoPriceCurrency, 0};
    for (int i = 0; i < 3; ++i) {
        // {0, 3, 0} gives {1, 3}, and {2, 0, 4} gives {2, 4}: the 2 is not charged.
        if (cost[i] != 0) price = {i, cost[i]};
    }
    return price;
}

bool WeaponRecordBase::Pay(const std::array<int, 2>& price, bool showRefusal) {
    const int currency = price[0];
    const int amount = price[1];
    // Also catches the {5, 0} of an all-zero cost, so such an item is refused and not given away.
    if (currency < 0 || currency > 2) {
        if (showRefusal) Utility_MasterClass::SetInfoText(kNoResourcesMessage);
        return false;
    }
    const Currency& c = kCurrencies[currency];
    if (c.balance() < amount) {
        if (showRefusal) Utility_MasterClass::SetInfoText(c.shortMessage);
        return false;
    }
    c.setBalance(engine::IntMath::WrapSub(c.balance(), amount));
    Player_Data::syncedPlayer = false;
    return true;
}

float WeaponRecordBase::UpgradeProperty(const std::array<int, 2>& price, float step) {
    return Pay(price, true) ? step : 0.0f;
}

int WeaponRecordBase::UpgradeProperty(const std::array<int, 2>& price, int step) { return Pay(price, true) ? step : 0; }

bool WeaponRecordBase::UpgradeProperty(const std::array<int, 2>& price, bool step) {
    return Pay(price, true) ? step : false;
}

bool WeaponRecordBase::BuyWeaponCalculator(const std::array<int, 2>& price) { return Pay(price, false); }
