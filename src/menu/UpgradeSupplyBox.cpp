/*
 * Sells supply-box upgrades and shows their prices and amounts. The two Shards upgrades raise only
 * the static current amounts, while the permanent one also raises the saved amounts and the level
 * that sets its next price. Each purchase checks the balance, pays, raises the amounts and then
 * redraws the board; a refused one only redraws.
 */
#include "menu/UpgradeSupplyBox.h"

#include <string>

#include "data/Player_Data.h"
#include "menu/TradeMath.h"
#include "platform/ui/Text.h"

namespace {

// Takes 64 bits so that the permanent price, which can exceed an int, is shown in full.
void Show(const engine::Handle<engine::Text>& text, std::int64_t value) {
    if (engine::Text* t = text.get()) t->text(std::to_string(value));
}

}  // namespace

const engine::MethodTable& UpgradeSupplyBox::methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<UpgradeSupplyBox>(
        {{"UpgradeAmmoSupply", &UpgradeSupplyBox::UpgradeAmmoSupply},
         {"UpgradeBaseSupply", &UpgradeSupplyBox::UpgradeBaseSupply},
         {"PermanentUpgrade", &UpgradeSupplyBox::PermanentUpgrade},
         {"SetPricesToText", &UpgradeSupplyBox::SetPricesToText}});
    return table;
}

// The Shards upgrades of the last visit end here: the amounts go back to the saved ones.
void UpgradeSupplyBox::Start() {
    ammoCurrentValue = Player_Data::SupplyBoxAmmo();
    baseCurrentValue = Player_Data::SupplyBoxBase();
    SetPricesToText();
}

void UpgradeSupplyBox::UpgradeAmmoSupply() {
    // A balance equal to the price is enough: 500 Shards buy the 500 upgrade and leave 0.
    if (TradeMath::Affords(Player_Data::Shards(), ammoUpgradeCost)) {
        // The cost is widened before the minus sign, so the negation cannot overflow an int.
        Player_Data::Shards(TradeMath::Add(Player_Data::Shards(), -static_cast<std::int64_t>(ammoUpgradeCost)));
        ammoCurrentValue = TradeMath::Add(ammoCurrentValue, ammoUpgradeValue);
    }
    SetPricesToText();
}

void UpgradeSupplyBox::UpgradeBaseSupply() {
    if (TradeMath::Affords(Player_Data::Shards(), baseUpgradeCost)) {
        Player_Data::Shards(TradeMath::Add(Player_Data::Shards(), -static_cast<std::int64_t>(baseUpgradeCost)));
        baseCurrentValue = TradeMath::Add(baseCurrentValue, baseUpgradeValue);
    }
    SetPricesToText();
}

void UpgradeSupplyBox::PermanentUpgrade() {
    // The price grows with the level held before the purchase: at level 3 and 5 Zollars per level
    // it is 15, and the next one costs 20. It is worked out once, so the check and the payment use
    // the same sum.
    const std::int64_t price = TradeMath::Price(Player_Data::SupplyBoxPermaLevel(), permaUpgradeCost);
    if (TradeMath::Affords(Player_Data::Zollar(), price)) {
        Player_Data::Zollar(TradeMath::Add(Player_Data::Zollar(), -price));
        Player_Data::SupplyBoxAmmo(TradeMath::Add(Player_Data::SupplyBoxAmmo(), ammoUpgradeValue));
        Player_Data::SupplyBoxBase(TradeMath::Add(Player_Data::SupplyBoxBase(), baseUpgradeValue));
        Player_Data::SupplyBoxPermaLevel(TradeMath::Add(Player_Data::SupplyBoxPermaLevel(), 1));
        // The current amounts are raised on their own and not copied from the saved ones, which
        // keeps this visit's Shards upgrades: saved 15 and current 20 become 20 and 25.
        ammoCurrentValue = TradeMath::Add(ammoCurrentValue, ammoUpgradeValue);
        baseCurrentValue = TradeMath::Add(baseCurrentValue, baseUpgradeValue);
    }
    SetPricesToText();
}

void UpgradeSupplyBox::SetPricesToText() {
    Show(txtAmmoCost, ammoUpgradeCost);
    Show(txtAmmoCurrent, ammoCurrentValue);
    Show(txtBaseCost, baseUpgradeCost);
    Show(txtBaseCurrent, baseCurrentValue);
    Show(txtBaseUpgradeValue, baseUpgradeValue);
    Show(txtAmmoUpgradeValue, ammoUpgradeValue);
    Show(txtPermaUpgradeCost, TradeMath::Price(Player_Data::SupplyBoxPermaLevel(), permaUpgradeCost));
}
