#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "GameMain.h"
#include "data/DataFixture.h"
#include "data/M4_Data.h"
#include "data/PlayGamesSaveLoad_Data.h"
#include "data/Player_Data.h"
#include "data/SceneNames.h"
#include "data/Scene_Manager.h"
#include "platform/services/GameServices.h"
#include "platform/services/LocalSavedGameStore.h"
#include "support/CaseName.h"
#include "menu/StoreRunFixture.h"
#include "support/ReadFile.h"
#include "support/TemporaryFolder.h"

namespace {

constexpr int kM4 = 4;

// What a fight leaves in the record.
struct Paid {
    int missions;       // the missions counted (a mission counts when it starts)
    bool kills;         // the script's shots kill at least one zombie, and each kill pays Shards
    bool lazyTopKills;  // the fight's kills are the best Lazy Mode kills
};

struct RoundTrip {
    const char* name;
    const char* script;  // in tests/app/scripts/
    int tier;            // of the stored game; HardCore opens at 11
    double seconds;      // of game time the whole run lasts
    Paid paid;
};

void PrintTo(const RoundTrip& trip, std::ostream* out) { *out << trip.name; }

// The whole game played headless from the first scene, signed in to a local store in a temporary
// folder, with a seed and an input script: the stored game owns and equips an M4, the script starts
// a mode from the menu's button, fires in the fight until it ends, and presses the end panel's Menu
// button; the menu's autosave stores what the fight paid, and a second run starts with it.
class RoundTripRunTest : public DataFixture, public ::testing::WithParamInterface<RoundTrip> {
protected:
    static constexpr int kStoredShards = 1000;
    static constexpr int kStoredM4Damage = 400;

    void TearDown() override {
        engine::GameServices::Install(nullptr);
        DataFixture::TearDown();
    }

    // The stored game as the game's own writer makes it, committed to the account's store.
    void StoreSavedGame() {
        ResetAll();
        Player_Data::_player = "a1";
        Player_Data::_googleGamesUserName = "N";
        M4_Data::_buyWeaponDefault = true;
        // Upgraded far enough that a body hit kills: the script fires down the field, not at heads.
        M4_Data::_damageDefault[0] = kStoredM4Damage;
        Player_Data::PrimaryWeaponSlot(kM4);
        Player_Data::Shards(kStoredShards);
        Player_Data::Tier(GetParam().tier);
        Player_Data::_powerCoresDefault = GetParam().tier;
        Player_Data::OutputToJsonString();
        std::string document;
        Player_Data::allItems.AppendTo(document);
        engine::LocalSavedGameStore store(folder, "a1");
        const auto answer = store.Commit(PlayGamesSaveLoad_Data::m_saveName, engine::SavedGameMetadataUpdate::NoChange(),
                                         engine::SavedGameBytes(document.begin(), document.end()));
        ASSERT_EQ(answer.status, engine::SavedGameStatus::Success);
        ResetAll();
    }

    int Run(const std::optional<std::string>& script, double seconds) {
        std::vector<std::string> arguments = {"--headless", "--account",  "a1",
                                              "--name",     "N",          "--cloud-dir",
                                              folder.string(), "--seed", "7",
                                              "--seconds",  std::to_string(seconds)};
        if (script) {
            arguments.emplace_back("--input");
            arguments.emplace_back(std::string(GRAVENMOOR_SOURCE_DIR) + "/tests/app/scripts/" + *script);
        }
        ParsedCommandLine parsed = CommandLine::Parse(arguments);
        EXPECT_EQ(parsed.error, "");
        return GameMain::Run(parsed.options);
    }

    double Stored(const char* field) const { return ::Stored(saved, "Player_Data", field); }

    support::TemporaryFolder temporary;
    const std::filesystem::path& folder = temporary.Path();
    std::filesystem::path saved = folder / "a1" / "game_save_name";
};

TEST_P(RoundTripRunTest, TheFightsRecordIsStoredByTheMenuAndTheNextRunStartsWithIt) {
    StoreSavedGame();
    ASSERT_EQ(Run(std::string(GetParam().script), GetParam().seconds), 0);
    EXPECT_EQ(Scene_Manager::activeSceneName, SceneNames::kMenu) << "the end panel never went back to the menu";
    EXPECT_EQ(errors, std::vector<std::string>{});

    // What the fight paid and recorded, as the run ended, is what the menu's autosave stored.
    EXPECT_TRUE(Player_Data::syncedPlayer);
    EXPECT_EQ(Stored("Shards"), Player_Data::Shards());
    EXPECT_EQ(Stored("KillCount"), Player_Data::KillCount());
    EXPECT_EQ(Stored("Mission"), Player_Data::Mission());
    EXPECT_EQ(Stored("LazyModeTopKills"), Player_Data::LazyModeTopKills());
    EXPECT_EQ(Stored("PrimaryWeaponSlot"), kM4);
    const Paid& paid = GetParam().paid;
    EXPECT_EQ(Stored("Mission"), paid.missions);
    EXPECT_EQ(Stored("KillCount") >= 1, paid.kills);
    EXPECT_EQ(Stored("Shards") > kStoredShards, paid.kills) << "a kill pays Shards";
    EXPECT_EQ(Stored("LazyModeTopKills"), paid.lazyTopKills ? Stored("KillCount") : 0);
    // A fight that changed the record wrote a new version; one that paid nothing wrote nothing.
    const bool changed = paid.missions > 0 || paid.kills;
    EXPECT_EQ(std::filesystem::exists(folder / "a1" / "game_save_name.previous"), changed);
    const std::string stored = ReadFile(saved);

    // The next run loads that record: written again, it is the stored document.
    ResetAll();
    ASSERT_EQ(Run(std::nullopt, 11.0), 0);
    EXPECT_TRUE(Player_Data::_Loaded);
    EXPECT_EQ(Scene_Manager::activeSceneName, SceneNames::kMenu);
    Player_Data::OutputToJsonString();
    std::string loaded;
    Player_Data::allItems.AppendTo(loaded);
    EXPECT_EQ(loaded, stored);
}

INSTANTIATE_TEST_SUITE_P(
    EachMode, RoundTripRunTest,
    ::testing::Values(RoundTrip{"LazyMode", "round_trip_lazy_mode.input", 0, 90.0, {0, true, true}},
                      RoundTrip{"Mission", "round_trip_mission.input", 0, 90.0, {1, false, false}},
                      RoundTrip{"HardCoreLeftByThePause", "round_trip_hardcore.input", 11, 70.0, {0, false, false}}),
    CaseName());

}  // namespace
