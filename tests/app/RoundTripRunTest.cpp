#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "CommandLineRunFixture.h"
#include "data/M4_Data.h"
#include "data/Player_Data.h"
#include "data/SceneNames.h"
#include "data/Scene_Manager.h"
#include "support/CaseName.h"
#include "support/ReadFile.h"

namespace {

constexpr int kM4 = 4;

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
class RoundTripRunTest : public CommandLineRunFixture, public ::testing::WithParamInterface<RoundTrip> {
protected:
    static constexpr int kStoredShards = 1000;
    static constexpr int kStoredM4Damage = 400;

    void StoreSavedGame() {
        CommandLineRunFixture::StoreSavedGame([this] {
            M4_Data::_buyWeaponDefault = true;
            // Upgraded far enough that a body hit kills: the script fires down the field, not at heads.
            M4_Data::_damageDefault[0] = kStoredM4Damage;
            Player_Data::PrimaryWeaponSlot(kM4);
            Player_Data::Shards(kStoredShards);
            Player_Data::Tier(GetParam().tier);
            Player_Data::_powerCoresDefault = GetParam().tier;
        });
    }
};

TEST_P(RoundTripRunTest, TheFightsRecordIsStoredByTheMenuAndTheNextRunStartsWithIt) {
    StoreSavedGame();
    ASSERT_EQ(RunFromCommandLine(AppScript(GetParam().script), GetParam().seconds), 0);
    EXPECT_EQ(Scene_Manager::activeSceneName, SceneNames::kMenu) << "the end panel never went back to the menu";
    EXPECT_EQ(errors, std::vector<std::string>{});

    EXPECT_EQ(Stored("PrimaryWeaponSlot"), kM4);
    const Paid& paid = GetParam().paid;
    ExpectTheStoreHolds(paid, kStoredShards);
    // A fight that changed the record wrote a new version; one that paid nothing wrote nothing.
    const bool changed = paid.missions > 0 || paid.kills || paid.survivalTime;
    EXPECT_EQ(std::filesystem::exists(folder / "a1" / "game_save_name.previous"), changed);
    const std::string stored = ReadFile(saved);

    // The next run loads that record: written again, it is the stored document.
    ResetAll();
    ASSERT_EQ(RunFromCommandLine(std::nullopt, 11.0), 0);
    EXPECT_TRUE(Player_Data::_Loaded);
    EXPECT_EQ(Scene_Manager::activeSceneName, SceneNames::kMenu);
    EXPECT_EQ(WrittenRecord(), stored);
}

INSTANTIATE_TEST_SUITE_P(
    EachMode, RoundTripRunTest,
    ::testing::Values(RoundTrip{"LazyMode", "round_trip_lazy_mode.input", 0, 105.0, {0, true, true, false}},
                      RoundTrip{"Mission", "round_trip_mission.input", 0, 90.0, {1, false, false, false}},
                      RoundTrip{"HardCoreEndedByDeath", "round_trip_hardcore.input", 11, 90.0, {0, false, false, true}}),
    CaseName());

}  // namespace
