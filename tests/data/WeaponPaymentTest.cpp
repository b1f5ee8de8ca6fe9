/*
 * Checks what a weapon purchase or upgrade step costs, which balance pays for it, and what stays
 * untouched when it is refused. A cost is three numbers, for Zollar, cores and Shards in that
 * order, and ReturnCost picks the one that counts. The tests set a balance and sometimes a cost,
 * press the button, then look at the balance, the value, the message and syncedPlayer together.
 * The flag starts true and turns false once something has been paid, so it also tells a refusal
 * from a sale.
 */
#include <array>
#include <string>

#include "DataFixture.h"

namespace {

class WeaponPayment : public DataFixture {};

// The price comes back as the slot's index and its amount, and later slots win: {1, 2, 3} gives
// slot 2 and amount 3. A negative number counts as non-zero. When all three are zero the index is
// 5, which matches no currency.
TEST_F(WeaponPayment, ReturnCostTakesTheLastNonZeroElement) {
    struct Case {
        std::array<int, 3> cost;
        std::array<int, 2> price;
    };
    const Case cases[] = {
        {{0, 0, 0}, {5, 0}},     {{0, 0, 200}, {2, 200}}, {{5, 0, 0}, {0, 5}},
        {{0, 7, 0}, {1, 7}},     {{1, 2, 3}, {2, 3}},     {{4, 9, 0}, {1, 9}},
        {{-3, 0, 0}, {0, -3}},
    };
    for (const auto& c : cases) EXPECT_EQ(WeaponRecordBase::ReturnCost(c.cost), c.price);
}

// One upgrade step paid from each currency, with the balance at, below and above the price.
TEST_F(WeaponPayment, AStepIsPaidWhenTheBalanceReachesThePriceAndRefusedBelowIt) {
    struct Currency {
        const char* name;
        std::array<int, 3> cost;  // put on M4_Data's damage
        void (*setBalance)(int);
        int (*balance)();
        const char* refusal;
    };
    // Each row fills one slot of the cost, so the index found must lead to the matching balance
    // and message. The cores here are the VictoryPoint balance, not the power cores that skills
    // use.
    const Currency currencies[] = {
        {"Zollar", {40, 0, 0}, [](int v) { Player_Data::_zollarsDefault = v; }, [] { return Player_Data::Zollar(); },
         WeaponRecordBase::kZollarShortMessage},
        {"Cores", {0, 40, 0}, [](int v) { Player_Data::_victoryPointDefault = v; },
         [] { return Player_Data::VictoryPoint(); }, WeaponRecordBase::kCoresShortMessage},
        {"Shards", {0, 0, 40}, [](int v) { Player_Data::_shardsDefault = v; }, [] { return Player_Data::Shards(); },
         WeaponRecordBase::kShardsShortMessage},
    };
    struct Balance {
        int before;
        bool paid;
        int after;
    };
    // With a price of 40, a balance of 40 ends at 0 and 41 ends at 1, while 39, 0 and -5 are
    // refused and stay as they are.
    const Balance balances[] = {{40, true, 0}, {39, false, 39}, {41, true, 1}, {0, false, 0}, {-5, false, -5}};
    for (const Currency& currency : currencies) {
        for (const Balance& b : balances) {
            SCOPED_TRACE(std::string(currency.name) + " " + std::to_string(b.before));
            // Must come before the cost and the balance are set, because it puts both back to
            // their fresh values.
            ResetAll();
            M4_Data::_damageCost = currency.cost;
            currency.setBalance(b.before);
            ASSERT_TRUE(Player_Data::syncedPlayer);
            M4_Data::Damage(0);
            EXPECT_EQ(currency.balance(), b.after);
            // One paid step adds 5 to the fresh damage of 10.
            EXPECT_EQ(M4_Data::Damage(), b.paid ? 15 : 10);
            EXPECT_EQ(Player_Data::syncedPlayer, !b.paid);
            EXPECT_EQ(TakeMessage(), b.paid ? "" : currency.refusal);
        }
    }
}

TEST_F(WeaponPayment, AStepWithoutAPriceIsRefused) {
    // A cost of zeros doesn't make the step free. It is refused with the message for no resources,
    // even with plenty of Shards.
    M4_Data::_recoilCost = {0, 0, 0};
    Player_Data::_shardsDefault = 100000;
    M4_Data::Recoil(0.0f);
    EXPECT_EQ(TakeMessage(), WeaponRecordBase::kNoResourcesMessage);
    EXPECT_EQ(M4_Data::Recoil(), 0.6f);
    EXPECT_TRUE(Player_Data::syncedPlayer);
}

TEST_F(WeaponPayment, TheSniperClipIsPaidInZollarsWhateverTheShards) {
    Player_Data::_shardsDefault = 100000;
    // A fresh record holds no Zollar, so the step is refused despite the Shards. One Zollar then
    // buys exactly one round, from 5 to 6.
    Sniper_Data::ClipSize(0);
    EXPECT_EQ(TakeMessage(), WeaponRecordBase::kZollarShortMessage);
    EXPECT_EQ(Sniper_Data::ClipSize(), 5);
    Player_Data::_zollarsDefault = 1;
    Sniper_Data::ClipSize(0);
    EXPECT_EQ(Sniper_Data::ClipSize(), 6);
    EXPECT_EQ(Player_Data::Zollar(), 0);
    EXPECT_EQ(Player_Data::Shards(), 100000);
}

TEST_F(WeaponPayment, FireRateButtonsThatNeverUpgradeNeverCharge) {
    Player_Data::_shardsDefault = 100000;
    // The plus turns each lambda into a plain function pointer. Without it the four have different
    // types and the list has no common one.
    for (auto press : {+[] { Glock_Data::FireRate(0.0f); }, +[] { DoubleBarrel_Data::FireRate(0.0f); },
                       +[] { Sniper_Data::FireRate(0.0f); }, +[] { M110_Data::FireRate(0.0f); }}) {
        press();
        EXPECT_EQ(TakeMessage(), Utility_MasterClass::kMaxedOutMessage);
    }
    EXPECT_EQ(Player_Data::Shards(), 100000);
    EXPECT_TRUE(Player_Data::syncedPlayer);
}

TEST_F(WeaponPayment, AnIntegerStepWrapsInsteadOfOverflowing) {
    // Only an edited save gets here; the sanitizer build proves there is no undefined behaviour.
    Player_Data::_shardsDefault = 100000;
    // The elements are the value, its limit and the step. The value is still one below the limit,
    // so the step is sold: 2147483646 + 5 is 2147483651, which wraps by 4294967296 to -2147483645.
    M4_Data::_clipSizeDefault = {2147483646, 2147483647, 5};
    M4_Data::ClipSize(0);
    EXPECT_EQ(M4_Data::ClipSize(), -2147483647 + 2);
}

TEST_F(WeaponPayment, BuyingChargesTheWeaponsPriceOnce) {
    Player_Data::_shardsDefault = 4750;
    // The argument plays no part: false buys the weapon as well. The balance is exactly the price,
    // so it ends at 0.
    M4_Data::BuyWeapon(false);
    EXPECT_TRUE(M4_Data::BuyWeapon());
    EXPECT_EQ(Player_Data::Shards(), 0);
    EXPECT_FALSE(Player_Data::syncedPlayer);
    EXPECT_EQ(TakeMessage(), "");
    // The bought list follows only when refreshed.
    EXPECT_FALSE(Player_Data::boughtWeapons[4]);
    Player_Data::CheckBoughtWeapons();
    EXPECT_TRUE(Player_Data::boughtWeapons[4]);
    EXPECT_FALSE(Player_Data::boughtWeapons[0]);
    EXPECT_FALSE(Player_Data::boughtWeapons[5]);

    // Enough for a second purchase, so the refusal comes from owning the weapon already.
    Player_Data::_shardsDefault = 100000;
    M4_Data::BuyWeapon(true);
    EXPECT_EQ(TakeMessage(), WeaponRecordBase::kAlreadyOwnedMessage);
    EXPECT_EQ(Player_Data::Shards(), 100000);
}

TEST_F(WeaponPayment, ARefusedPurchaseSaysSoAndChangesNothing) {
    struct Case {
        const char* record;
        void (*buy)();
        bool (*owned)();
        int price;
        const char* message;
    };
    // The refusal text differs between records: the Glock names the missing Shards, the other two
    // use the general message. Each row holds its record's own text, and a balance one below the
    // price triggers it.
    const Case cases[] = {
        {"Glock_Data", [] { Glock_Data::BuyWeapon(true); }, [] { return Glock_Data::BuyWeapon(); }, 200,
         WeaponRecordBase::kShardsShortMessage},
        {"M4_Data", [] { M4_Data::BuyWeapon(true); }, [] { return M4_Data::BuyWeapon(); }, 4750,
         WeaponRecordBase::kNoResourcesMessage},
        {"AK47_Data", [] { AK47_Data::BuyWeapon(true); }, [] { return AK47_Data::BuyWeapon(); }, 45000,
         WeaponRecordBase::kNoResourcesMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        ResetAll();
        Player_Data::_shardsDefault = c.price - 1;
        c.buy();
        EXPECT_FALSE(c.owned());
        EXPECT_EQ(TakeMessage(), c.message);
        EXPECT_EQ(Player_Data::Shards(), c.price - 1);
        EXPECT_TRUE(Player_Data::syncedPlayer);
    }
}

TEST_F(WeaponPayment, AWeaponWithoutAPriceCannotBeBought) {
    Player_Data::_shardsDefault = 100000;
    // As with the steps, a price of zeros refuses the sale instead of giving the weapon away.
    Thompson_Data::_buyWeaponCost = {0, 0, 0};
    Thompson_Data::BuyWeapon(true);
    EXPECT_FALSE(Thompson_Data::BuyWeapon());
    EXPECT_EQ(TakeMessage(), WeaponRecordBase::kNoResourcesMessage);
}

}  // namespace
