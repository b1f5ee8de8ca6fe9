#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "GameMain.h"
#include "data/PlayGamesSaveLoad_Data.h"
#include "data/Player_Data.h"
#include "menu/StoreRunFixture.h"
#include "platform/services/LocalSavedGameStore.h"

// What a fight leaves in the record.
struct Paid {
    int missions;       // the missions counted (a mission counts when it starts)
    bool kills;         // the script's shots kill at least one zombie, and each kill pays Shards
    bool lazyTopKills;  // the fight's kills are the best Lazy Mode kills
    bool survivalTime;  // the fight's survival time is the best HardCore time
};

// Whole games started the way a player starts them, through the command line, headless with a
// seed, signed in to the account "a1" on a local store in a temporary folder.
class CommandLineRunFixture : public StoreRunFixture {
protected:
    static constexpr int kSeed = 7;

    // The stored game as the game's own writer makes it, committed to the account's store: the
    // record `fill` sets up, of the signed-in player.
    void StoreSavedGame(const std::function<void()>& fill) {
        ResetAll();
        Player_Data::_player = "a1";
        Player_Data::_googleGamesUserName = "N";
        fill();
        const std::string document = WrittenRecord();
        engine::LocalSavedGameStore store(folder, "a1");
        const auto answer = store.Commit(PlayGamesSaveLoad_Data::m_saveName, engine::SavedGameMetadataUpdate::NoChange(),
                                         engine::SavedGameBytes(document.begin(), document.end()));
        ASSERT_EQ(answer.status, engine::SavedGameStatus::Success);
        ResetAll();
    }

    // The document the game's writer makes of the record as it stands.
    static std::string WrittenRecord() {
        Player_Data::OutputToJsonString();
        std::string document;
        Player_Data::allItems.AppendTo(document);
        return document;
    }

    // The game run for the seconds given, replaying the input script at that path, if any, with
    // any more arguments after those.
    int RunFromCommandLine(const std::optional<std::filesystem::path>& script, double seconds,
                           const std::vector<std::string>& more = {}) {
        std::vector<std::string> arguments = {"--headless", "--account",     "a1",     "--name",
                                              "N",          "--cloud-dir",   folder.string(), "--seed",
                                              std::to_string(kSeed), "--seconds", std::to_string(seconds)};
        if (script) {
            arguments.emplace_back("--input");
            arguments.emplace_back(script->string());
        }
        arguments.insert(arguments.end(), more.begin(), more.end());
        ParsedCommandLine parsed = CommandLine::Parse(arguments);
        EXPECT_EQ(parsed.error, "");
        return GameMain::Run(parsed.options);
    }

    // A script of tests/app/scripts/.
    static std::filesystem::path AppScript(const std::string& name) {
        return std::filesystem::path(GRAVENMOOR_SOURCE_DIR) / "tests" / "app" / "scripts" / name;
    }

    // What the fight paid and recorded, as the run ended, is what the menu's autosave stored; the
    // record held `shardsBefore` Shards when the fight started.
    void ExpectTheStoreHolds(const Paid& paid, int shardsBefore) const {
        EXPECT_TRUE(Player_Data::syncedPlayer);
        EXPECT_EQ(Stored("Shards"), Player_Data::Shards());
        EXPECT_EQ(Stored("KillCount"), Player_Data::KillCount());
        EXPECT_EQ(Stored("Mission"), Player_Data::Mission());
        EXPECT_EQ(Stored("LazyModeTopKills"), Player_Data::LazyModeTopKills());
        EXPECT_EQ(Stored("HCBestSurvivalTime"), Player_Data::HCBestSurvivalTime());
        EXPECT_EQ(Stored("Tier"), Player_Data::Tier());
        EXPECT_EQ(Stored("Mission"), paid.missions);
        EXPECT_EQ(Stored("KillCount") >= 1, paid.kills);
        EXPECT_EQ(Stored("Shards") > shardsBefore, paid.kills) << "a kill pays Shards";
        EXPECT_GE(Stored("Shards"), shardsBefore) << "a fight takes no Shards";
        EXPECT_EQ(Stored("LazyModeTopKills"), paid.lazyTopKills ? Stored("KillCount") : 0);
        EXPECT_EQ(Stored("HCBestSurvivalTime") > 0, paid.survivalTime) << "HardCore ends only by the player's death";
    }

    // A number of the player's part of the stored document; -1 when it is missing.
    double Stored(const char* field) const { return ::Stored(saved, "Player_Data", field); }
};
