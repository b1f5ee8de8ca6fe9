/*
 * Checks the JSON text that Player_Data::SaveGame gathers from the weapon, player, crosshair and
 * skill records, and how JsonLoader turns it back into values. A test sets static members directly
 * or through the records' own calls, saves, and reads the result from PlayGamesSaveLoad_Data's
 * saveString through Saved(). That state outlives a single call, so the tests count on starting
 * from a fresh record and use ResetAll to return to one midway. Comparisons are made on the text
 * itself, which means key order and number formatting are part of what is fixed here.
 */
#include <cstring>
#include <string>

#include "DataFixture.h"
#include "WeaponValues.h"
#include "platform/json/JsonObject.h"

namespace {

// What a fresh record saves, key for key.
const std::string kFreshDocument =
    "{\"AK47_Data\":{\"Range\":500,\"FireRate\":0.150000005960464,\"Damage\":40,\"BulletSpeed\":250,"
    "\"StoppingPower\":5,\"Recoil\":0.699999988079071,\"ReloadSpeed\":0.600000023841858,\"Penetration\":1,"
    "\"ClipSize\":30,\"BuyWeapon\":false},"
    "\"Glock_Data\":{\"Range\":90,\"FireRate\":0,\"Damage\":10,\"BulletSpeed\":150,\"StoppingPower\":1,"
    "\"Recoil\":0.600000023841858,\"ReloadSpeed\":0.899999976158142,\"Penetration\":1,\"ClipSize\":7,"
    "\"BuyWeapon\":false},"
    "\"M4_Data\":{\"Range\":250,\"FireRate\":0.150000005960464,\"Damage\":10,\"BulletSpeed\":200,"
    "\"StoppingPower\":2,\"Recoil\":0.600000023841858,\"ReloadSpeed\":1,\"Penetration\":1,\"ClipSize\":30,"
    "\"BuyWeapon\":false},"
    "\"DoubleBarrel_Data\":{\"Range\":50,\"FireRate\":0,\"Damage\":10,\"BulletSpeed\":100,\"StoppingPower\":5,"
    "\"Recoil\":1.20000004768372,\"ReloadSpeed\":0.800000011920929,\"Penetration\":1,\"ClipSize\":5,"
    "\"BuyWeapon\":false},"
    "\"M110_Data\":{\"Range\":400,\"FireRate\":1,\"Damage\":150,\"BulletSpeed\":500,\"StoppingPower\":5,"
    "\"Recoil\":1,\"ReloadSpeed\":1.20000004768372,\"Penetration\":3,\"ClipSize\":10,\"BuyWeapon\":false},"
    "\"Thompson_Data\":{\"Range\":200,\"FireRate\":0.180000007152557,\"Damage\":25,\"BulletSpeed\":120,"
    "\"StoppingPower\":1,\"Recoil\":0.699999988079071,\"ReloadSpeed\":1,\"Penetration\":1,\"ClipSize\":25,"
    "\"BuyWeapon\":false},"
    "\"Sniper_Data\":{\"Range\":350,\"FireRate\":0.150000005960464,\"Damage\":80,\"BulletSpeed\":250,"
    "\"StoppingPower\":2,\"Recoil\":0.600000023841858,\"ReloadSpeed\":1,\"Penetration\":0,\"ClipSize\":5,"
    "\"BuyWeapon\":false},"
    "\"Player_Data\":{\"Player\":\"No player yet\",\"KillCount\":0,\"GoogleGamesUserName\":\"GoogleNameIsNull\","
    "\"Zollar\":0,\"Shards\":500,\"SniperDumping\":40,\"Tier\":0,\"PowerCores_ToSpend\":0,\"PowerCores\":0,"
    "\"Mission\":0,\"TotalHeadShots\":0,\"HighestHeadStreak\":0,\"BaseRepairDifference\":0,"
    "\"HCBestSurvivalTime\":0,\"LazyModeTopKills\":0,\"TotalKillScore\":0,\"SecondaryWeaponSlot\":0,"
    "\"PrimaryWeaponSlot\":0,\"SpareWeaponSlot\":0,\"SupplyBoxAmmo\":30,\"SupplyBoxBase\":10,"
    "\"SupplyBoxPermaLevel\":1,\"BaseHitpoints\":200},"
    "\"BoughtCrosshairs\":{\"0\":0},"
    "\"Skill_Data\":{\"HealthLevel\":0,\"ArmorHitpoints\":0,\"Grenade\":0,\"C4\":0,\"Baricade\":0,\"WatchPost\":0,"
    "\"JumpHeight\":0,\"Melee\":0,\"Turret\":0,\"Bazooka\":0,\"Nuke\":0}}";

// Returns a copy, so a text kept by a test stays as it was when a later save or ResetAll changes
// saveString.
std::string Saved() { return PlayGamesSaveLoad_Data::Instance().saveString; }

class SaveDocument : public DataFixture {};

TEST_F(SaveDocument, AFreshRecordSavesTheWholeDocumentKeyForKey) {
    // Cleared first so that the check after the save shows SaveGame itself setting the flag.
    Player_Data::syncedPlayer = false;
    Player_Data::SaveGame();
    EXPECT_EQ(Saved(), kFreshDocument);
    EXPECT_TRUE(Player_Data::syncedPlayer);
}

TEST_F(SaveDocument, SavingAgainKeepsTheKeyOrderAndAddsANewCrosshairLast) {
    // The first save puts the keys in place. The second must then update Shards where it stands
    // and append only the new crosshair, instead of building a different order.
    Player_Data::SaveGame();
    Player_Data::BoughtCrosshairs().push_back(7);
    Player_Data::Shards(20);
    Player_Data::SaveGame();
    std::string expected = kFreshDocument;
    // The lengths 12 and 7 are those of the searched texts, "Shards":500 with its quotes and
    // {"0":0}. They must change with the fresh document: a text that is no longer found makes
    // replace throw. Shards(20) sets the balance, so 500 becomes 20 and not 520, and crosshair 7
    // is saved with its number as both key and value.
    expected.replace(expected.find("\"Shards\":500"), 12, "\"Shards\":20");
    expected.replace(expected.find("{\"0\":0}"), 7, "{\"0\":0,\"7\":7}");
    EXPECT_EQ(Saved(), expected);
}

TEST_F(SaveDocument, SaveGameRefreshesTheBoughtWeapons) {
    // The flag is set behind the purchase call, and the test never calls CheckBoughtWeapons, so
    // slot 6 can only turn true through SaveGame.
    Sniper_Data::_buyWeaponDefault = true;
    Player_Data::SaveGame();
    EXPECT_TRUE(Player_Data::boughtWeapons[6]);
}

TEST_F(SaveDocument, ADisplayNameIsEscapedAndTheDocumentStaysValid) {
    Player_Data::_googleGamesUserName = "Ann \"the\" \\ Slayer\n\x01";
    Player_Data::SaveGame();
    EXPECT_NE(Saved().find("\"GoogleGamesUserName\":\"Ann \\\"the\\\" \\\\ Slayer\\n\\u0001\""), std::string::npos);
    auto parsed = engine::JsonObject::Parse(Saved());
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->Find("Player_Data")->AsObject().Find("GoogleGamesUserName")->AsString(),
              *Player_Data::_googleGamesUserName);
}

// Brings each listed value to its limit and buys each weapon. The balances come first because the
// steps are paid; two billion still fits in an int. A hundred presses are enough, as the longest
// upgrade path in the step tests takes 65, and the presses left over are refused as maxed.
void MaxEverything() {
    Player_Data::_shardsDefault = 2000000000;
    Player_Data::_zollarsDefault = 2000000000;
    for (const RecordHandle& record : AllRecords()) {
        for (const ValueHandle& value : record.values) {
            for (int i = 0; i < 100; ++i) value.press();
        }
        record.buy();
    }
}

TEST_F(SaveDocument, ADocumentReadBackGivesTheSameValuesBitForBit) {
    MaxEverything();
    // The lowest and highest int go through the document, so a reader that narrows or rounds whole
    // numbers is caught. The lowest is written as a subtraction because 2147483648 doesn't fit in
    // an int literal.
    Player_Data::_shardsDefault = -2147483647 - 1;
    Player_Data::_zollarsDefault = 2147483647;
    Player_Data::_killCount = 123456;
    Player_Data::_skillTierUnlockedDefault = 11;
    Player_Data::_equipSpareWeaponDefault = 6;
    Player_Data::_boughtCrosshairsDefault = {0, 3, 7, 12};
    Player_Data::_powerCores_ToSpendDefault = -3;
    for (int i = 0; i < 3; ++i) Skill_Data::Melee(0);  // two paid, then out of cores
    Skill_Data::_nukeDefault[0] = 3;
    Player_Data::_googleGamesUserName = "q\"\\\n";
    Player_Data::SaveGame();
    const std::string first = Saved();
    // Makes sure the document holds a number in exponent form, so that the load below really has
    // to read one. Its fifteen digits are more than the nine a float needs to come back unchanged.
    ASSERT_NE(first.find("\"FireRate\":1.49011611938477e-08"), std::string::npos);

    const std::string player = Player_Data::_player;
    // Kept before ResetAll, which drops the name, and put back before loading. Without it the
    // second save would write a different name and the final comparison would fail.
    const auto name = Player_Data::_googleGamesUserName;
    ResetAll();
    // The identity comes from sign-in, not from the document.
    Player_Data::_player = player;
    Player_Data::_googleGamesUserName = name;
    EXPECT_TRUE(Player_Data::JsonLoader(first));
    EXPECT_TRUE(Player_Data::_Loaded);
    EXPECT_TRUE(Player_Data::syncedPlayer);
    const float fireRate = M4_Data::FireRate();
    const float expected = 0x1p-26f;
    // Compares the bytes, since == on floats would also accept values with different bits, such as
    // 0 and -0.
    EXPECT_EQ(std::memcmp(&fireRate, &expected, sizeof(float)), 0);
    EXPECT_EQ(AK47_Data::Recoil(), 0.0999999046f);
    EXPECT_EQ(Player_Data::Shards(), -2147483647 - 1);
    EXPECT_EQ(Player_Data::BoughtCrosshairs(), (std::vector<int>{0, 3, 7, 12}));
    EXPECT_TRUE(M110_Data::BuyWeapon());

    // Saving the loaded values must reproduce the first text, which covers the saved values not
    // checked one by one above.
    Player_Data::SaveGame();
    EXPECT_EQ(Saved(), first);
}

TEST_F(SaveDocument, AResetBringsEveryClassBackToAFreshProcess) {
    // The lines up to the save disturb saved values, costs, limits and plain flags alike, so that
    // ResetAll has something to undo in each kind of member.
    MaxEverything();
    Player_Data::BoughtCrosshairs().push_back(9);
    Player_Data::_googleGamesUserName = "N";
    Player_Data::_hitPoints = 3;
    Player_Data::_Loaded = true;
    Player_Data::CheckBoughtWeapons();
    M4_Data::_equipableLevel[1] = false;
    M4_Data::_damageCost = {1, 1, 1};
    M110_Data::_requiredLevel = 4;
    AK47_Data::_scopeEquipped = true;
    Glock_Data::_bodyKillDefault[0] = true;
    Skill_Data::_nukeDefault = {2, 2, 2};
    Utility_MasterClass::gameOver = true;
    // Fills the builders, crosshair 9 included. Without this save, the last comparison couldn't
    // tell whether ResetAll empties them.
    Player_Data::SaveGame();

    ResetAll();
    EXPECT_EQ(Player_Data::_hitPoints, 100);
    EXPECT_FALSE(Player_Data::_Loaded);
    EXPECT_EQ(Player_Data::boughtWeapons, (std::array<bool, 8>{}));
    EXPECT_EQ(M4_Data::_equipableLevel, (std::array<bool, 3>{true, true, true}));
    // Compared with the table the costs start from, so a price change there needs no change here.
    EXPECT_EQ(M4_Data::_damageCost, M4_Data::kTable.values.damage.cost);
    EXPECT_EQ(M110_Data::_requiredLevel, 0);
    EXPECT_FALSE(AK47_Data::_scopeEquipped);
    EXPECT_FALSE(Glock_Data::_bodyKillDefault[0]);
    EXPECT_EQ(Skill_Data::_nukeDefault, Skill_Data::kFreshLevel);
    EXPECT_FALSE(Utility_MasterClass::gameOver);
    // The builders start empty again, so the document is the fresh one, key for key.
    EXPECT_TRUE(Player_Data::allItems.empty());
    Player_Data::SaveGame();
    EXPECT_EQ(Saved(), kFreshDocument);
}

TEST_F(SaveDocument, AnEmptyStoredGameReceivesTheRecordAsItStands) {
    // The test itself never calls SaveGame, so the document checked next was written by
    // JsonLoader.
    EXPECT_TRUE(Player_Data::JsonLoader(""));
    EXPECT_EQ(Saved(), kFreshDocument);
    EXPECT_TRUE(Player_Data::_Loaded);
}

}  // namespace
