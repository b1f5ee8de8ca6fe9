#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "CommandLineRunFixture.h"
#include "combat/WeaponChange_Script.h"
#include "combat/WeaponStatus.h"
#include "data/M4_Data.h"
#include "data/Player_Data.h"
#include "data/SceneNames.h"
#include "data/Scene_Manager.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "support/CaseName.h"
#include "support/ReadFile.h"
#include "world/Zombie_Manager_Script.h"

namespace {

constexpr int kM4 = 4;

struct WholeGame {
    const char* name;
    const char* fight;  // the mode's round trip in tests/app/scripts/, from its button to the menu again
    int tier;           // of the stored game; HardCore opens at 11
    Paid paid;
};

void PrintTo(const WholeGame& game, std::ostream* out) { *out << game.name; }

// A script's lines each the seconds given later, without its screen line.
std::string Delayed(const std::string& script, double seconds) {
    std::istringstream lines(script);
    std::string line, delayed;
    while (std::getline(lines, line)) {
        double time = 0.0;
        int read = 0;
        if (line.empty() || line[0] == '#' || std::sscanf(line.c_str(), "%lf%n", &time, &read) != 1) continue;
        if (line.find(" screen ") != std::string::npos) continue;
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%.2f", time + seconds);
        delayed += stamp + line.substr(static_cast<std::size_t>(read)) + "\n";
    }
    return delayed;
}

// The time of a script's last line.
double LastTime(const std::string& script) {
    std::istringstream lines(script);
    std::string line;
    double last = 0.0;
    while (std::getline(lines, line)) {
        double time = 0.0;
        if (!line.empty() && line[0] != '#' && std::sscanf(line.c_str(), "%lf", &time) == 1) last = time;
    }
    return last;
}

// The whole game, played as a player plays it, from the command line with a seed and one input
// script: the stored game has the Shards for an M4 and no M4. In the menu the player buys the M4
// in the shop, equips it as the primary weapon on the loadout board, steps onto the training pad
// and shoots a training zombie dead, steps off, starts a mode from its button, fights until the
// fight ends, goes back to the menu by the end panel's Menu button and quits from the menu's
// pause. The store holds the purchase, the slot and what the fight paid, and the next run starts
// with it.
class WholeGameRunTest : public CommandLineRunFixture, public ::testing::WithParamInterface<WholeGame> {
protected:
    static constexpr int kStoredShards = 6000;
    static constexpr int kM4Price = 4750;  // Shards
    static constexpr int kStoredM4Damage = 400;
    // The fights' scripts press their mode's button at 12 s, two seconds after the menu opens.
    static constexpr double kModeButtonAlone = 12.0;

    void StoreSavedGame() {
        CommandLineRunFixture::StoreSavedGame([this] {
            // Upgraded far enough that a body hit kills: the scripts fire at bodies, not heads.
            M4_Data::_damageDefault[0] = kStoredM4Damage;
            Player_Data::Shards(kStoredShards);
            Player_Data::Tier(GetParam().tier);
            Player_Data::_powerCoresDefault = GetParam().tier;
        });
    }

    // The menu's script, the mode's fight a second after its last line, and the quit a second
    // after the fight's.
    std::string WholeScript() const {
        const std::string menu = ReadFile(AppScript("whole_menu.input"));
        const double delay = LastTime(menu) + 1.0 - kModeButtonAlone;
        const std::string fought = menu + Delayed(ReadFile(AppScript(GetParam().fight)), delay);
        return fought + Delayed(ReadFile(AppScript("whole_quit.input")), LastTime(fought) + 1.0);
    }
};

TEST_P(WholeGameRunTest, BuysEquipsTrainsFightsAndTheNextRunStartsWithWhatTheStoreHolds) {
    StoreSavedGame();
    // Beside the account's folder, where the store never looks.
    const std::filesystem::path script = folder / "whole.input";
    const std::string whole = WholeScript();
    std::ofstream(script) << whole;
    // Game time stands still in the pause, so only the Quit ends the run before the frames run out.
    bool quitFromThePause = false;
    const int listener = engine::Application::quitting().AddListener(
        [&] { quitFromThePause = engine::Application::isQuitting(); });
    const int frames = static_cast<int>((LastTime(whole) + 30.0) * 60.0);
    const int status = RunFromCommandLine(script, LastTime(whole) + 30.0, {"--frames", std::to_string(frames)});
    engine::Application::quitting().RemoveListener(listener);
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(quitFromThePause) << "the pause menu's Quit did not end the run";
    EXPECT_EQ(Scene_Manager::activeSceneName, SceneNames::kMenu) << "the end panel never went back to the menu";
    EXPECT_EQ(errors, std::vector<std::string>{});

    // Bought, equipped, and what the fight paid on top of what the purchase left.
    EXPECT_EQ(StoredFlag(saved, "M4_Data", "BuyWeapon"), std::optional<bool>(true));
    EXPECT_EQ(Stored("PrimaryWeaponSlot"), kM4);
    EXPECT_EQ(Stored("Tier"), GetParam().tier);
    ExpectTheStoreHolds(GetParam().paid, kStoredShards - kM4Price);
    const std::string stored = ReadFile(saved);

    // The next run loads that record, the M4 bought and in the primary slot.
    ResetAll();
    ASSERT_EQ(RunFromCommandLine(std::nullopt, 11.0), 0);
    EXPECT_TRUE(Player_Data::_Loaded);
    EXPECT_TRUE(M4_Data::BuyWeapon());
    EXPECT_EQ(Player_Data::PrimaryWeaponSlot(), kM4);
    EXPECT_EQ(WrittenRecord(), stored);
}

// The menu's part of the same script and seed, watched frame by frame: every step happens, in
// order, and the training pays nothing.
TEST_P(WholeGameRunTest, TheMenuPartBuysEquipsAndFellsATrainingZombieWithTheM4) {
    StoreSavedGame();
    const std::string menu = ReadFile(AppScript("whole_menu.input"));
    const int endFrame = static_cast<int>((LastTime(menu) + 1.0) * 60.0);
    int boughtFrame = -1, equippedFrame = -1, armedFrame = -1, killFrame = -1, putAwayFrame = -1;
    int killedWith = -1;
    for (int frame = 0; frame < endFrame; ++frame) {
        checks.emplace_back(frame, [&, frame] {
            if (boughtFrame < 0 && M4_Data::BuyWeapon()) boughtFrame = frame;
            if (equippedFrame < 0 && Player_Data::PrimaryWeaponSlot() == kM4) equippedFrame = frame;
            auto* holder = WeaponChange_Script::Instance.get();
            const bool armed = holder != nullptr && holder->gameObject().activeSelf();
            if (armedFrame < 0 && armed) armedFrame = frame;
            if (armedFrame >= 0 && putAwayFrame < 0 && !armed) putAwayFrame = frame;
            // A zombie down while the weapons are up: those left drop only once the weapons have gone.
            if (killFrame >= 0 || !armed) return;
            for (engine::GameObject* head : engine::GameObject::FindGameObjectsWithTag(Zombie_Manager_Script::kHeadTag)) {
                auto* zombie = head->GetComponentInParent<Zombie_Manager_Script>();
                if (zombie == nullptr || !zombie->alreadyDown) continue;
                killFrame = frame;
                if (WeaponStatus* held = holder->GetActiveWeapon()) killedWith = held->weaponID;
            }
        });
    }
    engine::Random::InitState(kSeed);
    Run(menu, endFrame / 60.0);
    ASSERT_GE(boughtFrame, 0) << "the shop never sold the M4";
    ASSERT_GT(equippedFrame, boughtFrame) << "the M4 was never equipped";
    ASSERT_GT(armedFrame, equippedFrame) << "the player never reached the training pad";
    ASSERT_GT(killFrame, armedFrame) << "no training zombie was shot dead";
    EXPECT_EQ(killedWith, kM4);
    ASSERT_GT(putAwayFrame, killFrame) << "walking off the pad did not put the weapons away";
    EXPECT_EQ(Player_Data::Shards(), kStoredShards - kM4Price);
    EXPECT_EQ(Stored("Shards"), kStoredShards - kM4Price);
    EXPECT_EQ(Stored("PrimaryWeaponSlot"), kM4);
}

INSTANTIATE_TEST_SUITE_P(
    EachMode, WholeGameRunTest,
    ::testing::Values(WholeGame{"LazyMode", "round_trip_lazy_mode.input", 0, {0, true, true, false}},
                      WholeGame{"Mission", "round_trip_mission.input", 0, {1, false, false, false}},
                      WholeGame{"HardCore", "round_trip_hardcore.input", 11, {0, false, false, true}}),
    CaseName());

}  // namespace
