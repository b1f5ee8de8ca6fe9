/*
 * Feeds saved-game texts to Player_Data::JsonLoader and checks which values reach the data
 * classes, what it returns and what it logs. A readable document returns true, and values of the
 * wrong kind are stored as zero and named in one warning. A known section that is not an object is
 * skipped with an error while the others are applied, and a text that is no object applies
 * nothing. In each case the record counts as loaded. The data classes are static, so tests that
 * try several documents reset them or clear the log lists where a leftover would matter.
 */
#include <functional>
#include <string>
#include <vector>

#include "DataFixture.h"

namespace {

class SaveDocumentReader : public DataFixture {};

// What a load's warning names: the list after its last colon.
std::string NamedIn(const std::string& warning) {
    // Searches from the end, so colons earlier in the message do no harm. The 2 skips the colon
    // and the space, and a message without them gives an empty string.
    const std::size_t colon = warning.rfind(": ");
    return colon == std::string::npos ? "" : warning.substr(colon + 2);
}

struct ReadCase {
    const char* document;
    // Runs straight after the load, while the static data classes still hold what the document
    // gave them.
    std::function<void()> check;
};

TEST_F(SaveDocumentReader, EachKeyIsParsedForItsKindAndAnythingElseStoresZero) {
    // Shards starts at 500, so a 0 shows that the key was found and its value refused, while 500
    // shows that it was never touched. 3000000000 is refused because it is above 2147483647, and
    // 1e39 because it is beyond the range of a float. An exponent may be written E or e: both
    // spellings of 1.49011611938477E-08 give 2^-26.
    const ReadCase cases[] = {
        {R"({"Player_Data":{"KillCount":12}})", [] { EXPECT_EQ(Player_Data::KillCount(), 12); }},
        {R"({"Player_Data":{"Mission":4}})", [] { EXPECT_EQ(Player_Data::Mission(), 4); }},
        {R"({"Player_Data":{"Shards":"900"}})", [] { EXPECT_EQ(Player_Data::Shards(), 0); }},
        {R"({"Player_Data":{"Shards":12.5}})", [] { EXPECT_EQ(Player_Data::Shards(), 0); }},
        {R"({"Player_Data":{"Shards":3000000000}})", [] { EXPECT_EQ(Player_Data::Shards(), 0); }},
        {R"({"Player_Data":{"Shards":1e20}})", [] { EXPECT_EQ(Player_Data::Shards(), 0); }},
        {R"({"Player_Data":{"Shards":null}})", [] { EXPECT_EQ(Player_Data::Shards(), 0); }},
        {R"({"Player_Data":{"Shards":true}})", [] { EXPECT_EQ(Player_Data::Shards(), 0); }},
        {R"({"Player_Data":{"Shards":{"a":1}}})", [] { EXPECT_EQ(Player_Data::Shards(), 0); }},
        {R"({"Player_Data":{"Shards":[7]}})", [] { EXPECT_EQ(Player_Data::Shards(), 0); }},
        {R"({"Player_Data":{"Zollar":5}})", [] { EXPECT_EQ(Player_Data::Shards(), 500); }},  // missing: kept
        // The value is read through its JSON text, so 12.0 reads as 12 and 1E3 as 1000.
        {R"({"Player_Data":{"Shards":12.0}})", [] { EXPECT_EQ(Player_Data::Shards(), 12); }},
        {R"({"Player_Data":{"Shards":1E3}})", [] { EXPECT_EQ(Player_Data::Shards(), 1000); }},
        {R"({"Player_Data":{"Shards":-2147483648}})", [] { EXPECT_EQ(Player_Data::Shards(), -2147483647 - 1); }},
        {R"({"Player_Data":{"SniperDumping":12.5}})", [] { EXPECT_EQ(Player_Data::_sniperDumping, 12.5f); }},
        {R"({"Player_Data":{"Player":"someone","GoogleGamesUserName":"N"}})",
         [] {
             // Both keys hold proper strings, yet the record keeps its starting values: a document
             // cannot change who the player is.
             EXPECT_EQ(Player_Data::Player(), Player_Data::kPlaceholderPlayerId);
             EXPECT_EQ(Player_Data::GoogleGamesUserName(), "GoogleNameIsNull");
         }},
        {R"({"M4_Data":{"BuyWeapon":true}})", [] { EXPECT_TRUE(M4_Data::BuyWeapon()); }},
        {R"({"M4_Data":{"BuyWeapon":"TRUE"}})", [] { EXPECT_FALSE(M4_Data::BuyWeapon()); }},
        {R"({"M4_Data":{"BuyWeapon":1}})", [] { EXPECT_FALSE(M4_Data::BuyWeapon()); }},
        {R"({"M4_Data":{"FireRate":0.150000005960464}})", [] { EXPECT_EQ(M4_Data::FireRate(), 0.15f); }},
        {R"({"M4_Data":{"FireRate":1.49011611938477E-08}})", [] { EXPECT_EQ(M4_Data::FireRate(), 0x1p-26f); }},
        {R"({"M4_Data":{"FireRate":1.49011611938477e-08}})", [] { EXPECT_EQ(M4_Data::FireRate(), 0x1p-26f); }},
        {R"({"M4_Data":{"FireRate":"0.15"}})", [] { EXPECT_EQ(M4_Data::FireRate(), 0.0f); }},
        {R"({"M4_Data":{"FireRate":1e39}})", [] { EXPECT_EQ(M4_Data::FireRate(), 0.0f); }},
        {R"({"M4_Data":{"Damage":35,"ClipSize":60.5}})",
         [] {
             EXPECT_EQ(M4_Data::Damage(), 35);
             // 60.5 is not a whole number, so it becomes 0 and is not rounded. Its neighbour
             // Damage is judged on its own and keeps 35.
             EXPECT_EQ(M4_Data::ClipSize(), 0);
         }},
        {R"({"M4_Data":{"WeaponName":"M4"}})", [] { EXPECT_EQ(M4_Data::Weapon, "\"M4\""); }},
        {R"({"Glock_Data":{"BodyKill":true},"M4_Data":{"BodyKill":true}})",
         [] {
             EXPECT_TRUE(Glock_Data::_bodyKillDefault[0]);
             // The same key is applied in one section and ignored in the other, so the keys a
             // section accepts depend on the section.
             EXPECT_FALSE(M4_Data::_bodyKillDefault[0]);
         }},
        {R"({"Skill_Data":{"Melee":2,"Nuke":"3"}})",
         [] {
             EXPECT_EQ(Skill_Data::Melee(), 2);
             // The quoted 3 is a string and not a number, so it is stored as 0.
             EXPECT_EQ(Skill_Data::Nuke(), 0);
         }},
        {R"({"BoughtCrosshairs":{"0":0,"7":7,"x":"y"}})",
         [] { EXPECT_EQ(Player_Data::BoughtCrosshairs(), (std::vector<int>{0, 7})); }},
        {R"({"Unknown":{"Shards":1},"Player_Data":{"Unknown":1,"Tier":3}})",
         [] {
             // Shards inside an unknown section does not reach Player_Data, and an unknown key
             // does not stop Tier after it from being read.
             EXPECT_EQ(Player_Data::Shards(), 500);
             EXPECT_EQ(Player_Data::Tier(), 3);
         }},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.document);
        ResetAll();
        // Returns true even when a value was refused; false is kept for text or sections that are
        // not objects.
        EXPECT_TRUE(Player_Data::JsonLoader(c.document));
        c.check();
        EXPECT_TRUE(Player_Data::_Loaded);
        EXPECT_TRUE(Player_Data::syncedPlayer);  // reading never marks the record unsaved
        // An empty saveString shows that loading did not build a text to save.
        EXPECT_TRUE(PlayGamesSaveLoad_Data::Instance().saveString.empty());
    }
}

TEST_F(SaveDocumentReader, LoadingTheSameCrosshairsTwiceKeepsEachOnce) {
    const char* document = R"({"BoughtCrosshairs":{"0":0,"7":7}})";
    Player_Data::JsonLoader(document);
    Player_Data::JsonLoader(document);
    // A load adds to the list already held, so without a check for duplicates the second one would
    // give 0, 7, 0, 7.
    EXPECT_EQ(Player_Data::BoughtCrosshairs(), (std::vector<int>{0, 7}));
}

TEST_F(SaveDocumentReader, ManyCrosshairsLoadEachOnceInTheirFirstOrder) {
    // Ids counting down, each stored under two keys, and the 0 the record already holds.
    std::string document = "{\"BoughtCrosshairs\":{";
    // Starts with the 0 of a fresh record, which keeps its first place although the document names
    // it last.
    std::vector<int> expected = {0};
    for (int id = 5000; id >= 0; --id) {
        // Gives 10,002 entries for 5,001 ids, so a repeat has to be recognised by its value and
        // not by its key.
        document += "\"" + std::to_string(id) + "\":" + std::to_string(id) + ",\"again" + std::to_string(id) + "\":" +
                    std::to_string(id) + ",";
        if (id != 0) expected.push_back(id);
    }
    // Overwrites the comma after the last entry, closing the section; the next line closes the
    // document.
    document.back() = '}';
    document += "}";
    EXPECT_TRUE(Player_Data::JsonLoader(document));
    EXPECT_EQ(Player_Data::BoughtCrosshairs(), expected);
}

TEST_F(SaveDocumentReader, LoadingLeavesTheBoughtListToItsNextRefresh) {
    Player_Data::JsonLoader(R"({"AK47_Data":{"BuyWeapon":true}})");
    // boughtWeapons is a copy that CheckBoughtWeapons fills, so entry 5 stays false although the
    // weapon's own flag was loaded.
    EXPECT_FALSE(Player_Data::boughtWeapons[5]);
}

TEST_F(SaveDocumentReader, ATextThatIsNotAnObjectAppliesNothingButTheRecordCountsAsLoaded) {
    std::string deep;
    // 10,000 nested objects that are never closed: the reader has to refuse them with an ordinary
    // error, however deep the text goes.
    for (int i = 0; i < 10000; ++i) deep += "{\"a\":";
    const std::string texts[] = {"not json", "[]", "\"x\"", "42", " ", "{\"Player_Data\":{\"Shards\":9}", deep};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        ResetAll();
        errors.clear();
        EXPECT_FALSE(Player_Data::JsonLoader(text));
        EXPECT_TRUE(Player_Data::_Loaded);
        EXPECT_EQ(errors.size(), 1u);
        // One of the texts has a readable Shards of 9 and lacks only its last brace. Keeping 500
        // shows that nothing is applied before the whole text has parsed.
        EXPECT_EQ(Player_Data::Shards(), 500);
        // No save is asked for: the stored text is kept for a look.
        EXPECT_TRUE(PlayGamesSaveLoad_Data::Instance().saveString.empty());
    }
}

TEST_F(SaveDocumentReader, ASectionThatIsNotAnObjectIsSkippedAndTheOthersApplied) {
    for (const char* bad : {"\"oops\"", "[1,2]", "null", "7"}) {
        SCOPED_TRACE(bad);
        ResetAll();
        errors.clear();
        // The bad section stands between two good ones, so the checks show that reading goes on
        // after it.
        const std::string document =
            std::string(R"({"M4_Data":{"Damage":35},"Player_Data":)") + bad + R"(,"Skill_Data":{"Nuke":2}})";
        // False here does not mean that nothing was applied: the two good sections take effect all
        // the same.
        EXPECT_FALSE(Player_Data::JsonLoader(document));
        EXPECT_EQ(M4_Data::Damage(), 35);
        EXPECT_EQ(Skill_Data::Nuke(), 2);
        EXPECT_EQ(Player_Data::Shards(), 500);
        EXPECT_TRUE(Player_Data::_Loaded);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("Player_Data"), std::string::npos);
    }
}

TEST_F(SaveDocumentReader, ValuesLoadedAsZeroAreNamedInOneWarningInDocumentOrder) {
    const char* document =
        R"({"M4_Data":{"Damage":35,"ClipSize":60.5,"BuyWeapon":1,"WeaponName":"M4"},)"
        R"("Player_Data":{"Shards":"900","Tier":3,"Zollar":3000000000,"Player":7},)"
        R"("BoughtCrosshairs":{"0":0,"x":"y"},"Glock_Data":{"BodyKill":null},"Skill_Data":{"Nuke":[3]}})";
    // All the refused values share one warning. Player is 7 and is still not named, because that
    // key is not read at all; Damage, WeaponName and Tier fit their kinds.
    EXPECT_TRUE(Player_Data::JsonLoader(document));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(NamedIn(warnings[0]),
              "M4_Data.ClipSize, M4_Data.BuyWeapon, Player_Data.Shards, Player_Data.Zollar, BoughtCrosshairs.x, "
              "Glock_Data.BodyKill, Skill_Data.Nuke");
    EXPECT_TRUE(errors.empty());
    // Still loaded as the game's rule says.
    EXPECT_EQ(M4_Data::ClipSize(), 0);
    EXPECT_EQ(Player_Data::Zollar(), 0);
    EXPECT_EQ(Player_Data::Tier(), 3);
}

TEST_F(SaveDocumentReader, AKeyFromTheDocumentCannotBreakTheWarningLine) {
    const std::string longKey(100, 'k');
    Player_Data::JsonLoader(R"({"BoughtCrosshairs":{"a\nb\u0000c":"x",")" + longKey + R"(":"y"}})");
    ASSERT_EQ(warnings.size(), 1u);
    // Each control character becomes a question mark, and the key of 100 characters is cut to 40
    // with three dots after it.
    EXPECT_EQ(NamedIn(warnings[0]), "BoughtCrosshairs.a?b?c, BoughtCrosshairs." + std::string(40, 'k') + "...");
}

TEST_F(SaveDocumentReader, ADocumentThatReadsWholeWarnsOfNothing) {
    // Puts the text of the current record into saveString, so the first document is one the game
    // wrote itself.
    Player_Data::SaveGame();
    const std::string saved = PlayGamesSaveLoad_Data::Instance().saveString;
    // Unknown sections and keys are not read, so their values cannot be refused. A section that is
    // a string is reported as an error and not as a warning.
    const std::string documents[] = {saved, "", R"({"Unknown":{"Shards":"x"},"Player_Data":{"Unknown":"x"}})",
                                     R"({"Player_Data":"not a section"})"};
    for (const std::string& document : documents) {
        SCOPED_TRACE(document.substr(0, 40));
        warnings.clear();
        Player_Data::JsonLoader(document);
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(warnings.empty()) << warnings.front();
    }
}

TEST_F(SaveDocumentReader, EachLoadNamesOnlyItsOwnValues) {
    Player_Data::JsonLoader(R"({"Player_Data":{"Shards":"a"}})");
    // A reader called on its own, outside any load.
    Player_Data::InputJsonToProperties(*engine::JsonObject::Parse(R"({"Player_Data":{"Mission":"b"}})"));
    // This document reads whole, so a warning here could only come from the Mission value left
    // over from the direct call.
    Player_Data::JsonLoader(R"({"Player_Data":{"Tier":4}})");
    Player_Data::JsonLoader(R"({"Skill_Data":{"C4":"c"}})");
    // Three values were refused but only two warnings are logged: the direct call reports nothing
    // itself and passes nothing on to the loads after it.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(NamedIn(warnings[0]), "Player_Data.Shards");
    EXPECT_EQ(NamedIn(warnings[1]), "Skill_Data.C4");
}

}  // namespace
