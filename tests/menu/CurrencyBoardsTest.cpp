/*
 * Checks the menu boards that trade in shards and Zollars: skill resets, power cores, shard packs,
 * base repair and supply-box upgrades. Three fixtures each build one board with the texts and
 * objects it needs, and tables of cases then press its buttons with balances just below, at or
 * above a price. Balances and levels are class-wide player data, mostly written straight to their
 * backing fields and read back through accessors. The confirmation board has to be opened before
 * each purchase, since that shows the price and a purchase closes the board again.
 */
#include <algorithm>
#include <climits>
#include <memory>
#include <string>

#include "MenuFixture.h"
#include "combat/AddAmmoHealth.h"
#include "data/Skill_Data.h"
#include "menu/BaseRepair.h"
#include "menu/BuyShards.h"
#include "menu/ResetSkills_ShowConfirmation.h"
#include "menu/UpgradeSupplyBox.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/Text.h"
#include "support/CaseName.h"

using engine::GameObject;

namespace {

engine::Text* NewText(const char* name) { return GameObject::Create(name)->AddComponent<engine::Text>(); }

// A confirmation board in the menu scene: the board object starts hidden, its animator opens on "Grow".
class ConfirmationBoardTest : public MenuFixture {
protected:
    // The trade, the shard packs and the animator share one holder object. The packs close the
    // same board that the trade opens, which is why their tests can read the outcome through
    // Grown.
    void SetUp() override {
        LoadScene("_Scene02", [this] {
            GameObject* holder = GameObject::Create("Trade");
            trade = holder->AddComponent<ResetSkills_ShowConfirmation>();
            shards = holder->AddComponent<BuyShards>();
            GameObject* board = GameObject::Create("Confirmation Board");
            board->SetActive(false);
            trade->confirmationBoard = board;
            auto controller = std::make_shared<engine::AnimatorController>();
            // The parameter is declared on the controller before the animator receives it, so that
            // the board and Grown have a value to set and read.
            controller->AddBool(ResetSkills_ShowConfirmation::kGrowParameter);
            controller->AddState("Board", std::make_shared<engine::AnimationClip>());
            auto* animator = holder->AddComponent<engine::Animator>();
            animator->runtimeAnimatorController(controller);
            trade->animator = animator;
            trade->price = price = NewText("Price");
        });
        Frames(1);
    }
    // Tells whether the board is open or closing. It reads the animator's flag rather than the
    // object's active state, as the closing animation still has to play after a purchase.
    bool Grown() const { return trade->animator->GetBool(ResetSkills_ShowConfirmation::kGrowParameter); }
    // Gives both skills a level other than 0, so a reset to 0 can be told from a refusal that
    // leaves 2.
    static void LevelsAtTwo() {
        Skill_Data::_grenadeDefault[0] = 2;
        Skill_Data::_nukeDefault[0] = 2;
    }

    ResetSkills_ShowConfirmation* trade = nullptr;
    BuyShards* shards = nullptr;
    engine::Text* price = nullptr;
};

// One reset attempt: cores owned and shards held, whether the reset goes through, and the shards
// left afterwards.
struct ResetCase {
    const char* name;
    int cores;
    int shards;
    bool resets;
    int shardsAfter;
};

class SkillReset : public ConfirmationBoardTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(SkillReset, CostsTenThousandShardsPerCoreAndClosesTheBoard) {
    const ResetCase& c = GetParam();
    Player_Data::_powerCoresDefault = c.cores;
    // Starting from 0 spendable cores makes the refund visible: a successful reset with three
    // cores must leave three to spend, a refused one none.
    Player_Data::_powerCores_ToSpendDefault = 0;
    Player_Data::_shardsDefault = c.shards;
    LevelsAtTwo();
    trade->EnableConfirmationBoard();
    EXPECT_TRUE(trade->confirmationBoard->activeSelf());
    EXPECT_TRUE(Grown());
    // The product is formed in 64 bits and held at 0 from below. For 300000 cores the text must
    // read 3000000000, and for -3 cores it must read 0.
    EXPECT_EQ(price->text(), std::to_string(std::max(0LL, static_cast<long long>(c.cores) * 10000)));
    trade->ResetSkills();
    // Holds for refused resets too: the board closes either way and the message carries the
    // reason.
    EXPECT_FALSE(Grown());
    EXPECT_EQ(Player_Data::Shards(), c.shardsAfter);
    EXPECT_EQ(Skill_Data::Grenade(), c.resets ? 0 : 2);
    EXPECT_EQ(Skill_Data::Nuke(), c.resets ? 0 : 2);
    EXPECT_EQ(Player_Data::PowerCores_ToSpend(), c.resets ? c.cores : 0);
    EXPECT_EQ(TakeMessage(), c.resets ? "" : ResetSkills_ShowConfirmation::kNoShardsMessage);
}

// Three cores cost 30000 shards, so 25000 is refused untouched and 30000 leaves 0. With no cores
// the price is 0 and the 7 shards stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkillReset,
    ::testing::Values(ResetCase{"ThreeCoresAnd25000ShardsIsRefused", 3, 25000, false, 25000},
                      ResetCase{"ThreeCoresAnd30000ShardsLeaveNone", 3, 30000, true, 0},
                      ResetCase{"NoCoresResetForFree", 0, 7, true, 7},
                      // 300000 x 10000 wraps to a negative price in 32 bits, which would pay the player.
                      ResetCase{"APriceBeyond32BitsIsRefused", 300000, INT_MAX, false, INT_MAX},
                      // A damaged stored count below 0 never makes a price that pays the player.
                      ResetCase{"ANegativeStoredCoreCountPaysNothingBack", -3, 100, true, 100}),
    CaseName());

// One attempt to buy a core: the unlocked tier, the cores owned, which set the price, and the
// Zollars held, followed by the expected outcome.
struct CoreCase {
    const char* name;
    int tier;
    int cores;
    int zollars;
    bool sells;
    int zollarsAfter;
    const char* message;
};

class CorePurchase : public ConfirmationBoardTest, public ::testing::WithParamInterface<CoreCase> {};

TEST_P(CorePurchase, CostsAHundredZollarsPerCoreOwnedAndClosesTheBoard) {
    const CoreCase& c = GetParam();
    Player_Data::_skillTierUnlockedDefault = c.tier;
    Player_Data::_powerCoresDefault = c.cores;
    // Starts at 1, so a sale must end at 2. A purchase that overwrote the spendable count with 1
    // instead of adding to it would be caught.
    Player_Data::_powerCores_ToSpendDefault = 1;
    // Writing the fields directly leaves the sync flag alone, which matters because a refused
    // purchase is expected to find and leave it true.
    Player_Data::_zollarsDefault = c.zollars;
    trade->EnableBuyBoard();
    // The price is shown even when the purchase will be refused. With 30000000 cores it is
    // 3000000000, more than a 32-bit int can hold, so the expected text is worked out in 64 bits.
    EXPECT_EQ(price->text(), std::to_string(static_cast<long long>(c.cores) * 100));
    trade->BuyCores();
    EXPECT_FALSE(Grown());
    EXPECT_EQ(Player_Data::Zollar(), c.zollarsAfter);
    EXPECT_EQ(Player_Data::PowerCores(), c.sells ? c.cores + 1 : c.cores);
    EXPECT_EQ(Player_Data::PowerCores_ToSpend(), c.sells ? 2 : 1);
    // A sale must both ask the unlockers to refresh and mark the player as unsaved. A refusal must
    // do neither.
    EXPECT_EQ(Utility_MasterClass::refreshUnlockers, c.sells);
    EXPECT_EQ(Player_Data::syncedPlayer, !c.sells);
    EXPECT_EQ(TakeMessage(), c.message);
}

// Two cores make the next one cost 200, so 500 leaves 300 and 199 is refused. Tier ten blocks the
// sale however much money there is, with its own message, yet tier eleven sells again. With no
// cores owned the price is 0, so even an empty purse buys the first one.
INSTANTIATE_TEST_SUITE_P(
    Cases, CorePurchase,
    ::testing::Values(
        CoreCase{"TwoCoresOwnedCost200", 3, 2, 500, true, 300, ""},
        CoreCase{"TheFirstCoreIsFree", 0, 0, 0, true, 0, ""},
        CoreCase{"TooFewZollarsAreRefused", 3, 2, 199, false, 199,
                 ResetSkills_ShowConfirmation::kNoZollarsMessage},
        CoreCase{"AtTierTenNothingIsCharged", 10, 2, 100000, false, 100000,
                 ResetSkills_ShowConfirmation::kPlayMissionTenMessage},
        CoreCase{"AtTierElevenCoresSellAgain", 11, 2, 200, true, 0, ""},
        CoreCase{"APriceBeyond32BitsIsRefused", 3, 30000000, INT_MAX, false, INT_MAX,
                 ResetSkills_ShowConfirmation::kNoZollarsMessage}),
    CaseName());

TEST_F(ConfirmationBoardTest, TheNextCoreCostsAHundredMore) {
    Player_Data::_powerCoresDefault = 2;
    Player_Data::_zollarsDefault = 500;
    trade->EnableBuyBoard();
    trade->BuyCores();
    EXPECT_EQ(Player_Data::Zollar(), 300);
    // Opening the board again is what brings the new price. Two cores cost 200 and leave 300, and
    // the third core then raises the price to 300, which empties the purse.
    trade->EnableBuyBoard();
    EXPECT_EQ(price->text(), "300");
    trade->BuyCores();
    EXPECT_EQ(Player_Data::Zollar(), 0);
    EXPECT_EQ(Player_Data::PowerCores(), 4);
}

// No frame runs between the paired presses, so the second one arrives while the board is still
// closing. One core costs 100, which leaves 900 Zollars and two cores. Resetting two cores costs
// 20000 of the 30000 shards. One small pack then adds 500 shards for 1 Zollar. A repeated charge
// at any of these stages would change the totals.
TEST_F(ConfirmationBoardTest, ASecondPressWhileTheBoardClosesBuysNothingMore) {
    Player_Data::_powerCoresDefault = 1;
    Player_Data::_zollarsDefault = 1000;
    Player_Data::_shardsDefault = 30000;
    trade->EnableBuyBoard();
    trade->BuyCores();
    trade->BuyCores();
    EXPECT_EQ(Player_Data::PowerCores(), 2);
    EXPECT_EQ(Player_Data::Zollar(), 900);
    trade->EnableConfirmationBoard();
    trade->ResetSkills();
    trade->ResetSkills();
    EXPECT_EQ(Player_Data::Shards(), 10000);
    trade->EnableBuyShardsBoard();
    shards->Buy500Shards();
    shards->Buy500Shards();
    EXPECT_EQ(Player_Data::Shards(), 10500);
    EXPECT_EQ(Player_Data::Zollar(), 899);
}

// Names the pack buttons, so that a table of cases can choose one as data and Buy can turn it into
// the matching call.
enum class Pack { Shards500, Shards2000, Shards5000 };

void Buy(BuyShards& board, Pack pack) {
    switch (pack) {
        case Pack::Shards500: board.Buy500Shards(); break;
        case Pack::Shards2000: board.Buy2000Shards(); break;
        case Pack::Shards5000: board.Buy5000Shards(); break;
    }
}

// One pack purchase from a stock of 100 shards, with the balances and the message expected
// afterwards.
struct PackCase {
    const char* name;
    Pack pack;
    int zollars;
    int shardsAfter;
    int zollarsAfter;
    const char* message;
};

class ShardsPacks : public ConfirmationBoardTest, public ::testing::WithParamInterface<PackCase> {};

TEST_P(ShardsPacks, SellForZollarsAndCloseTheBoard) {
    const PackCase& c = GetParam();
    // A stock above 0 shows that a pack is added to what the player has and does not replace it.
    Player_Data::_shardsDefault = 100;
    Player_Data::_zollarsDefault = c.zollars;
    trade->EnableBuyShardsBoard();
    EXPECT_TRUE(Grown());
    Buy(*shards, c.pack);
    EXPECT_FALSE(Grown());
    EXPECT_EQ(Player_Data::Shards(), c.shardsAfter);
    EXPECT_EQ(Player_Data::Zollar(), c.zollarsAfter);
    EXPECT_EQ(TakeMessage(), c.message);
}

// The packs cost 1, 3 and 5 Zollars. With 4 Zollars the middle pack leaves 1 and raises 100 shards
// to 2100, while the large pack is refused and changes neither balance.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShardsPacks,
    ::testing::Values(PackCase{"NoZollarsBuyNo500", Pack::Shards500, 0, 100, 0, BuyShards::kNoZollarsMessage},
                      PackCase{"OneZollarBuys500", Pack::Shards500, 1, 600, 0, ""},
                      PackCase{"ThreeZollarsBuy2000", Pack::Shards2000, 4, 2100, 1, ""},
                      PackCase{"FourZollarsBuyNo5000", Pack::Shards5000, 4, 100, 4, BuyShards::kNoZollarsMessage},
                      PackCase{"FiveZollarsBuy5000", Pack::Shards5000, 5, 5100, 0, ""}),
    CaseName());

// The base-repair board with its paywall, on a clock of 0.1 s frames.
class BaseRepairTest : public MenuFixture {
protected:
    // The loss and the tier are written before the scene loads, as the board fixes its price from
    // them when it starts. No frame is run here, so a test can still change balances before the
    // first one, and its own first call to Seconds starts the clock.
    void Build(int lost, int tier, float increment = 5.0f) {
        Player_Data::_baseRepairDifference = lost;
        Player_Data::_skillTierUnlockedDefault = tier;
        LoadScene("_Scene02", [this, increment] {
            repair = GameObject::Create("Base Repair")->AddComponent<BaseRepair>();
            repair->paywallRepair = GameObject::Create("Paywall");
            repair->paywallRepair->SetActive(false);
            repair->timerText = timer = NewText("Timer");
            repair->repairCostText = cost = NewText("Cost");
            repair->repairOneIncrement = increment;
        });
    }
    // Turns seconds into frames of 0.1 s. Adding 0.5 rounds to the nearest frame, because a
    // product such as 31.4 * 10.0 may fall just below 314 and would otherwise be cut to 313.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 10.0 + 0.5), 0.1); }

    BaseRepair* repair = nullptr;
    engine::Text* timer = nullptr;
    engine::Text* cost = nullptr;
};

TEST_F(BaseRepairTest, ThirtyPointsLostAtTierFourCost600AndCountDownFromTwoAndAHalfMinutes) {
    // Thirty points at one per five seconds take 150 seconds, or 2 : 30. One frame of 0.1 s later
    // the display has already dropped to 2 : 29.
    Build(30, 4);
    Seconds(0.1);
    EXPECT_EQ(cost->text(), "600");
    EXPECT_EQ(repair->repairCost, 600);
    EXPECT_EQ(timer->text(), "2 : 29");
    EXPECT_TRUE(repair->paywallRepair->activeSelf());
    Seconds(31.4);
    EXPECT_EQ(timer->text(), "1 : 57");
}

TEST_F(BaseRepairTest, OneFreePointComesAtOnceAndThenOneEveryIncrement) {
    // The readings fall well between two repairs, so small rounding in the clock does not matter.
    // One point comes in the first frame, and none has followed by 3.1 s. The second has come by
    // 7.1 s and the third by 12.1 s.
    Build(30, 4);
    Seconds(0.1);
    EXPECT_EQ(Player_Data::BaseRepairDifference(), 29);
    Seconds(3.0);
    EXPECT_EQ(Player_Data::BaseRepairDifference(), 29);
    Seconds(4.0);
    EXPECT_EQ(Player_Data::BaseRepairDifference(), 28);
    Seconds(5.0);
    EXPECT_EQ(Player_Data::BaseRepairDifference(), 27);
    EXPECT_EQ(cost->text(), "600");  // fixed while the board lives
}

TEST_F(BaseRepairTest, ARateOfZeroStillHandsOnePointEveryFiveSeconds) {
    // An increment of 0 must neither hand out a point in every frame nor stop the repairs. The
    // warning count is checked twice to show that the fallback is reported once and not again with
    // later points.
    Build(30, 4, 0.0f);
    Seconds(1.0);
    EXPECT_EQ(Player_Data::BaseRepairDifference(), 29);
    EXPECT_EQ(warnings.size(), 1u);
    Seconds(5.0);
    EXPECT_EQ(Player_Data::BaseRepairDifference(), 28);
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(BaseRepairTest, ThePaywallGoesOnceTheBaseIsWhole) {
    // The single lost point is restored by the free repair of the first frame. The paywall is
    // checked one frame later, when the board has had a chance to see a loss of 0.
    Build(1, 4);
    Seconds(0.1);
    EXPECT_EQ(Player_Data::BaseRepairDifference(), 0);
    Seconds(0.1);
    EXPECT_FALSE(repair->paywallRepair->activeSelf());
}

TEST_F(BaseRepairTest, RepairNowChargesTheFixedPriceOrDoesNothing) {
    Build(30, 4);
    // One shard short of the fixed price of 600. The loss still reads 29 after the refusal because
    // the first frame has already given its free point.
    Player_Data::_shardsDefault = 599;
    Seconds(0.1);
    repair->RepairNow();
    EXPECT_EQ(Player_Data::BaseRepairDifference(), 29);
    EXPECT_EQ(Player_Data::Shards(), 599);
    Player_Data::_shardsDefault = 600;
    // The price stays at 600 although 29 points are left, and paying it clears the whole remaining
    // loss at once.
    repair->RepairNow();
    EXPECT_EQ(Player_Data::BaseRepairDifference(), 0);
    EXPECT_EQ(Player_Data::Shards(), 0);
}

TEST_F(BaseRepairTest, AHugeLossAtAHighTierPricesWithoutWrapping) {
    // Both inputs fit an int but their price does not, so repairCost has to be wider than 32 bits.
    // A price that wrapped to a small or negative number would let the purchase through, whereas
    // here even INT_MAX shards must not be enough.
    Build(400000000, 2000000000);
    Player_Data::_shardsDefault = INT_MAX;
    Seconds(0.1);
    EXPECT_GT(repair->repairCost, static_cast<std::int64_t>(INT_MAX));
    repair->RepairNow();
    EXPECT_EQ(Player_Data::Shards(), INT_MAX);
}

// The supply-box board with its eight texts.
class SupplyBoxTest : public MenuFixture {
protected:
    // Every text is attached, but handles are kept just for the three that the tests read. The
    // closing frame lets the board load the saved amounts and write its texts.
    void Build() {
        LoadScene("_Scene02", [this] {
            box = GameObject::Create("Supply Box")->AddComponent<UpgradeSupplyBox>();
            box->txtAmmoCurrent = ammo = NewText("Ammo");
            box->txtBaseCurrent = base = NewText("Base");
            box->txtPermaUpgradeCost = perma = NewText("Perma");
            box->txtAmmoCost = NewText("Ammo Cost");
            box->txtBaseCost = NewText("Base Cost");
            box->txtAmmoUpgradeValue = NewText("Ammo Step");
            box->txtBaseUpgradeValue = NewText("Base Step");
        });
        Frames(1);
    }
    UpgradeSupplyBox* box = nullptr;
    engine::Text* ammo = nullptr;
    engine::Text* base = nullptr;
    engine::Text* perma = nullptr;
};

// Names the upgrade buttons for the table of cases, and Upgrade maps each name to its call.
enum class Supply { Ammo, Base, Permanent };

void Upgrade(UpgradeSupplyBox& box, Supply upgrade) {
    switch (upgrade) {
        case Supply::Ammo: box.UpgradeAmmoSupply(); break;
        case Supply::Base: box.UpgradeBaseSupply(); break;
        case Supply::Permanent: box.PermanentUpgrade(); break;
    }
}

// One upgrade attempt: the button, both balances, and the amounts and balances expected
// afterwards. Both amounts are listed, so an upgrade that raised the wrong one would fail.
struct SupplyCase {
    const char* name;
    Supply upgrade;
    int shards;
    int zollars;
    int ammoAfter, baseAfter, shardsAfter, zollarsAfter;
};

class SupplyUpgrades : public SupplyBoxTest, public ::testing::WithParamInterface<SupplyCase> {};

TEST_P(SupplyUpgrades, RaiseTheNextSupplyBoxWhenPaidFor) {
    const SupplyCase& c = GetParam();
    Player_Data::_supplyBoxPermaLevelDefault = 3;
    Build();
    Player_Data::_shardsDefault = c.shards;
    Player_Data::_zollarsDefault = c.zollars;
    Upgrade(*box, c.upgrade);
    // The amounts are class-wide values on the board's type, while the texts belong to this board.
    // Both are checked because an upgrade has to change the value and redraw it.
    EXPECT_EQ(UpgradeSupplyBox::ammoCurrentValue, c.ammoAfter);
    EXPECT_EQ(UpgradeSupplyBox::baseCurrentValue, c.baseAfter);
    EXPECT_EQ(ammo->text(), std::to_string(c.ammoAfter));
    EXPECT_EQ(base->text(), std::to_string(c.baseAfter));
    EXPECT_EQ(Player_Data::Shards(), c.shardsAfter);
    EXPECT_EQ(Player_Data::Zollar(), c.zollarsAfter);
}

// The saved amounts are 30 rounds and 10 base points; the permanent level is 3 (15 Zollars).
INSTANTIATE_TEST_SUITE_P(
    Cases, SupplyUpgrades,
    ::testing::Values(SupplyCase{"AmmoFor400ShardsDoesNothing", Supply::Ammo, 400, 0, 30, 10, 400, 0},
                      SupplyCase{"AmmoFor500ShardsAddsFive", Supply::Ammo, 500, 0, 35, 10, 0, 0},
                      SupplyCase{"BaseFor699ShardsDoesNothing", Supply::Base, 699, 0, 30, 10, 699, 0},
                      SupplyCase{"BaseFor700ShardsAddsTen", Supply::Base, 700, 0, 30, 20, 0, 0},
                      SupplyCase{"PermanentFor14ZollarsDoesNothing", Supply::Permanent, 0, 14, 30, 10, 0, 14},
                      SupplyCase{"PermanentFor15ZollarsAddsBoth", Supply::Permanent, 0, 15, 35, 20, 0, 0}),
    CaseName());

TEST_F(SupplyBoxTest, TheBoardTakesTheSavedAmountsWhenItStarts) {
    // Before a board exists the class holds its own starting values, 15 and 20. Build replaces
    // them with the saved 30 and 10, so these checks must come first.
    EXPECT_EQ(UpgradeSupplyBox::ammoCurrentValue, 15);
    EXPECT_EQ(UpgradeSupplyBox::baseCurrentValue, 20);
    Build();
    EXPECT_EQ(UpgradeSupplyBox::ammoCurrentValue, 30);
    EXPECT_EQ(UpgradeSupplyBox::baseCurrentValue, 10);
    EXPECT_EQ(ammo->text(), "30");
}

TEST_F(SupplyBoxTest, ShardsUpgradesLastUntilTheMenuLoadsAgain) {
    Build();
    Player_Data::_shardsDefault = 500;
    box->UpgradeAmmoSupply();
    // A shard upgrade raises the class-wide amount from 30 to 35 but leaves the saved amount at
    // 30. The board started by the reload takes the saved amount again, which drops the upgrade.
    EXPECT_EQ(UpgradeSupplyBox::ammoCurrentValue, 35);
    ASSERT_TRUE(runtime.LoadSceneNow("_Scene02"));  // the same builder: a fresh board
    Frames(1);
    EXPECT_EQ(UpgradeSupplyBox::ammoCurrentValue, 30);
    EXPECT_EQ(Player_Data::SupplyBoxAmmo(), 30);
}

TEST_F(SupplyBoxTest, TheFightsSupplyBoxGivesWhatTheBoardLeft) {
    Build();
    Player_Data::_shardsDefault = 700;
    // Raises just the base amount, from 10 to 20. The fight must then give the untouched 30 rounds
    // together with the raised 20 base points, both taken from what the board holds.
    box->UpgradeBaseSupply();
    EXPECT_EQ(AddAmmoHealth::AmmoGiven(), 30);
    EXPECT_EQ(AddAmmoHealth::BaseRepair(), 20);
}

TEST_F(SupplyBoxTest, ThePermanentUpgradeIsSavedAndItsPriceRisesByFive) {
    Player_Data::_supplyBoxPermaLevelDefault = 3;
    Player_Data::_zollarsDefault = 15;
    Build();
    EXPECT_EQ(perma->text(), "15");
    // Set after Build, so that a false flag at the end can be put down to the upgrade and not to
    // the board's start.
    Player_Data::syncedPlayer = true;
    box->PermanentUpgrade();
    EXPECT_EQ(perma->text(), "20");
    EXPECT_EQ(Player_Data::SupplyBoxPermaLevel(), 4);
    // Unlike the shard upgrades, this one also changes the saved amounts: 30 becomes 35 and 10
    // becomes 20.
    EXPECT_EQ(Player_Data::SupplyBoxAmmo(), 35);
    EXPECT_EQ(Player_Data::SupplyBoxBase(), 20);
    EXPECT_FALSE(Player_Data::syncedPlayer);
}

}  // namespace
