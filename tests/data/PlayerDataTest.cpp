/*
 * Checks how Player_Data's setters, counters and derived values behave in memory, with no services
 * running. Tests write either through the setters, most of which mark the record unsaved by
 * clearing syncedPlayer, or straight to the underscore fields, which prepares a state without that
 * mark. The fixture resets the data classes around each test, and loops over several values call
 * ResetAll themselves so that no round inherits the mark of the one before.
 */
#include <string>
#include <vector>

#include "DataFixture.h"

namespace {

class PlayerData : public DataFixture {};

TEST_F(PlayerData, AFreshRecordHoldsTheStartingValues) {
    EXPECT_EQ(Player_Data::Shards(), 500);
    EXPECT_EQ(Player_Data::Zollar(), 0);
    EXPECT_EQ(Player_Data::Tier(), 0);
    EXPECT_EQ(Player_Data::PrimaryWeaponSlot(), 0);
    EXPECT_EQ(Player_Data::SecondaryWeaponSlot(), 0);
    EXPECT_EQ(Player_Data::SpareWeaponSlot(), 0);
    EXPECT_EQ(Player_Data::BoughtCrosshairs(), std::vector<int>{0});
    EXPECT_EQ(Player_Data::SupplyBoxAmmo(), 30);
    EXPECT_EQ(Player_Data::SupplyBoxBase(), 10);
    EXPECT_EQ(Player_Data::SupplyBoxPermaLevel(), 1);
    EXPECT_EQ(Player_Data::BaseHitpoints(), 200);
    EXPECT_EQ(Player_Data::_hitPoints, 100);
    EXPECT_EQ(Player_Data::_hitPointsDefault, 100);
    EXPECT_EQ(Player_Data::_level, 1);
    EXPECT_EQ(Player_Data::SniperDumping(), 40.0f);
    EXPECT_EQ(Player_Data::GoogleGamesUserName(), "GoogleNameIsNull");
    EXPECT_EQ(Player_Data::Player(), Player_Data::kPlaceholderPlayerId);
    // The two flags are independent: a fresh record has nothing waiting to be written, although no
    // stored game has been loaded.
    EXPECT_TRUE(Player_Data::syncedPlayer);
    EXPECT_FALSE(Player_Data::_Loaded);
}

TEST_F(PlayerData, PlainSettersStoreAnyValueAndMarkTheRecordUnsaved) {
    struct Case {
        const char* name;
        // Plain function pointers are enough because the lambdas in the table capture nothing. The
        // lambdas also settle which overload is meant, since setter and getter share a name.
        void (*set)(int);
        int (*get)();
    };
    const Case cases[] = {
        {"Shards", [](int v) { Player_Data::Shards(v); }, [] { return Player_Data::Shards(); }},
        {"Zollar", [](int v) { Player_Data::Zollar(v); }, [] { return Player_Data::Zollar(); }},
        {"Tier", [](int v) { Player_Data::Tier(v); }, [] { return Player_Data::Tier(); }},
        {"PowerCores_ToSpend", [](int v) { Player_Data::PowerCores_ToSpend(v); },
         [] { return Player_Data::PowerCores_ToSpend(); }},
        {"SpareWeaponSlot", [](int v) { Player_Data::SpareWeaponSlot(v); },
         [] { return Player_Data::SpareWeaponSlot(); }},
        {"BaseRepairDifference", [](int v) { Player_Data::BaseRepairDifference(v); },
         [] { return Player_Data::BaseRepairDifference(); }},
        {"VictoryPoint", [](int v) { Player_Data::VictoryPoint(v); }, [] { return Player_Data::VictoryPoint(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets syncedPlayer back to true; otherwise the mark left by the first case would satisfy
        // the check in all later ones.
        ResetAll();
        // A negative value shows that these setters neither clamp nor refuse.
        c.set(-20);
        EXPECT_EQ(c.get(), -20);
        EXPECT_FALSE(Player_Data::syncedPlayer);
    }
}

TEST_F(PlayerData, KillCountAndPowerCoresCountOneWhateverTheValue) {
    for (int value : {0, -5, 1000}) {
        ResetAll();
        // The argument is ignored and each call adds one: KillCount(1000) on a fresh record gives
        // 1. The call raises the total kill score by one as well, just as PowerCores also raises
        // the amount to spend.
        Player_Data::KillCount(value);
        EXPECT_EQ(Player_Data::KillCount(), 1);
        EXPECT_EQ(Player_Data::TotalKillScore(), 1);
        EXPECT_FALSE(Player_Data::syncedPlayer);

        ResetAll();
        Player_Data::PowerCores(value);
        EXPECT_EQ(Player_Data::PowerCores(), 1);
        EXPECT_EQ(Player_Data::PowerCores_ToSpend(), 1);
        EXPECT_FALSE(Player_Data::syncedPlayer);
    }
}

TEST_F(PlayerData, OnlyANewBestHeadStreakIsStored) {
    // Written straight to the field, so the record is still unmarked when the setter is tried with
    // an equal and a lower streak.
    Player_Data::_highestHeadStreak = 5;
    Player_Data::HighestHeadStreak(5);
    Player_Data::HighestHeadStreak(2);
    EXPECT_EQ(Player_Data::HighestHeadStreak(), 5);
    EXPECT_TRUE(Player_Data::syncedPlayer);
    Player_Data::HighestHeadStreak(6);
    EXPECT_EQ(Player_Data::HighestHeadStreak(), 6);
    EXPECT_FALSE(Player_Data::syncedPlayer);
}

TEST_F(PlayerData, ThePlayerIdIsStoredWithoutMarkingTheRecord) {
    Player_Data::Player("account-7");
    EXPECT_EQ(Player_Data::Player(), "account-7");
    EXPECT_TRUE(Player_Data::syncedPlayer);
}

TEST_F(PlayerData, SettingTheCrosshairListToItselfKeepsItAndMarksTheRecord) {
    // The getter returns the stored list itself, so this adds to the record without marking it.
    Player_Data::BoughtCrosshairs().push_back(4);
    // Argument and target are the same vector. A setter that cleared its list before copying would
    // end up with nothing.
    Player_Data::BoughtCrosshairs(Player_Data::BoughtCrosshairs());
    EXPECT_EQ(Player_Data::BoughtCrosshairs(), (std::vector<int>{0, 4}));
    EXPECT_EQ(Player_Data::_boughtCrosshairs, (std::vector<int>{0, 4}));
    EXPECT_FALSE(Player_Data::syncedPlayer);
    EXPECT_EQ(Player_Data::BoughtCrosshairsArray(), (std::vector<int>{0, 4}));
}

TEST_F(PlayerData, CountersWrapAt32BitsInsteadOfOverflowing) {
    Player_Data::_killCount = 2147483647;
    Player_Data::_totalKillScoreDefault = 2147483647;
    Player_Data::KillCount(0);
    // The lowest int is written as a subtraction because 2147483648 does not fit in an int. One
    // more than 2147483647 wraps round to it.
    EXPECT_EQ(Player_Data::KillCount(), -2147483647 - 1);
    EXPECT_EQ(Player_Data::TotalKillScore(), -2147483647 - 1);
    Player_Data::_powerCoresDefault = 2147483647;
    Player_Data::PowerCores(0);
    EXPECT_EQ(Player_Data::PowerCores(), -2147483647 - 1);
}

TEST_F(PlayerData, CountTotalKillScoreAddsTheLevelsAndTheKills) {
    Player_Data::_level = 4;
    Player_Data::_killCount = 3;
    Player_Data::CountTotalKillScore();
    // Levels 1 to 4 add up to 10, and the 3 kills make 13. The total is derived from other fields,
    // so working it out does not mark the record.
    EXPECT_EQ(Player_Data::TotalKillScore(), 13);
    EXPECT_TRUE(Player_Data::syncedPlayer);
    Player_Data::_level = 2147483647;  // an edited value wraps rather than looping for ever
    Player_Data::CountTotalKillScore();
    // (2^31 - 1) * 2^30 keeps -2^30 in 32 bits.
    EXPECT_EQ(Player_Data::TotalKillScore(), -1073741824 + 3);
}

TEST_F(PlayerData, CheckBoughtWeaponsCopiesTheOwnedFlagsByWeaponId) {
    M4_Data::_buyWeaponDefault = true;
    M110_Data::_buyWeaponDefault = true;
    // The flags set above reach the array only through this call.
    Player_Data::CheckBoughtWeapons();
    // The index is the weapon id: the two owned weapons are at 4 and 7, and the other entries stay
    // false.
    const std::array<bool, 8> expected{false, false, false, false, true, false, false, true};
    EXPECT_EQ(Player_Data::boughtWeapons, expected);
}

}  // namespace
