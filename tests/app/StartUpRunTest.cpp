#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "GameMain.h"
#include "data/DataFixture.h"
#include "platform/services/GameServices.h"
#include "support/ReadFile.h"
#include "support/TemporaryFolder.h"

namespace {

// Two whole headless runs of one account against a real local store, as a player starts twice.
class StartUpRunTest : public DataFixture {
protected:
    // Removes the installed services before the base class cleans up, so none is left for the next
    // test.
    void TearDown() override {
        engine::GameServices::Install(nullptr);
        DataFixture::TearDown();
    }
    // The arguments are the same on every call, so a second call finds the account and folder of
    // the first.
    int Run() {
        ParsedCommandLine parsed = CommandLine::Parse(
            {"--headless", "--account", "a1", "--name", "N", "--cloud-dir", folder.string(), "--seconds", "15"});
        EXPECT_EQ(parsed.error, "");
        return GameMain::Run(parsed.options);
    }
    support::TemporaryFolder temporary;
    const std::filesystem::path& folder = temporary.Path();
};

TEST_F(StartUpRunTest, AFreshAccountGetsTheFreshDocumentAndTheNextRunLoadsItWithoutWriting) {
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Scene_Manager::activeSceneName, "_Scene02");
    std::filesystem::path saved = folder / "a1" / "game_save_name";
    ASSERT_TRUE(std::filesystem::exists(saved));

    // What a fresh record of this account writes.
    ResetAll();
    // Account and name must be those that Run passes, or the two documents would differ.
    Player_Data::_player = "a1";
    Player_Data::_googleGamesUserName = "N";
    Player_Data::OutputToJsonString();
    std::string fresh;
    Player_Data::allItems.AppendTo(fresh);
    EXPECT_EQ(ReadFile(saved), fresh);

    // Noted before the second run. An unchanged time and the absence of a .previous file together
    // show that nothing was stored again.
    auto writtenAt = std::filesystem::last_write_time(saved);
    ResetAll();
    ASSERT_EQ(Run(), 0);
    EXPECT_TRUE(Player_Data::_Loaded);
    EXPECT_EQ(Scene_Manager::activeSceneName, "_Scene02");
    EXPECT_EQ(std::filesystem::last_write_time(saved), writtenAt);
    EXPECT_FALSE(std::filesystem::exists(folder / "a1" / "game_save_name.previous"));
}

// A fresh account's first save is asked for when its empty game has been read, a few frames in;
// a run that ends right after still leaves the fresh document in the store.
TEST_F(StartUpRunTest, AFirstSaveAskedForJustBeforeTheRunEndsIsStored) {
    int savedRuns = 0;
    for (int frames = 1; frames <= 12; ++frames) {
        const std::filesystem::path cloud = folder / std::to_string(frames);
        ResetAll();
        ParsedCommandLine parsed = CommandLine::Parse({"--headless", "--account", "a1", "--name", "N", "--cloud-dir",
                                                       cloud.string(), "--frames", std::to_string(frames)});
        ASSERT_EQ(parsed.error, "");
        ASSERT_EQ(GameMain::Run(parsed.options), 0);
        // The empty game's save comes just before the record is marked loaded.
        if (!Player_Data::_Loaded) continue;
        ++savedRuns;
        std::string fresh;
        Player_Data::OutputToJsonString();
        Player_Data::allItems.AppendTo(fresh);
        EXPECT_EQ(ReadFile(cloud / "a1" / "game_save_name"), fresh) << "a run of " << frames << " frames";
    }
    EXPECT_GT(savedRuns, 0) << "no run got as far as the first save";
}

TEST_F(StartUpRunTest, ADevelopmentStartNamesItsSceneAsTheGameWould) {
    ParsedCommandLine parsed =
        CommandLine::Parse({"--headless", "--offline", "--cloud-dir", folder.string(), "--scene", "_Scene02", "--frames", "2"});
    // Two frames are enough, since only the scene's name is checked.
    ASSERT_EQ(GameMain::Run(parsed.options), 0);
    EXPECT_EQ(Scene_Manager::activeSceneName, "_Scene02");
}

// A null player means nobody is signed in; warning is a part of the expected line, not all of it.
struct StalledStart {
    const char* name;
    const char* player;  // who is signed in when the data scene starts
    const char* warning;
};

// WithParamInterface adds only the parameter, because StartUpRunTest already brings gtest's Test
// base.
class StartUpRunStalls : public StartUpRunTest, public ::testing::WithParamInterface<StalledStart> {};

// Started at the data scene, the menu waits for ever: the log says once what for.
TEST_P(StartUpRunStalls, SaysOnceWhatTheMenuWaitsFor) {
    if (GetParam().player != nullptr) Player_Data::_player = GetParam().player;
    std::vector<std::string> warnings;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        // Each line is copied, as the view need not stay valid after the call.
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    ParsedCommandLine parsed = CommandLine::Parse(
        {"--headless", "--offline", "--cloud-dir", folder.string(), "--scene", "_Scene01", "--seconds", "8"});
    ASSERT_EQ(GameMain::Run(parsed.options), 0);
    // Exactly one warning in eight seconds of waiting; the check must stop the test on failure,
    // because the next line reads the first entry.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(GetParam().warning), std::string::npos) << warnings[0];
    EXPECT_EQ(Scene_Manager::activeSceneName, "_Scene01");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartUpRunStalls,
    ::testing::Values(StalledStart{"NobodySignedIn", nullptr, "Waiting for the sign-in"},
                      StalledStart{"SavedGameNeverLoads", "a1", "Waiting for the saved game of a1"}),
    [](const ::testing::TestParamInfo<StalledStart>& info) { return std::string(info.param.name); });

TEST_F(StartUpRunTest, AnUnknownSceneIsRefusedWithStatusTwo) {
    ParsedCommandLine parsed =
        CommandLine::Parse({"--headless", "--offline", "--cloud-dir", folder.string(), "--scene", "Nowhere"});
    // No length is given to this run, as it must end before it plays any frame.
    EXPECT_EQ(GameMain::Run(parsed.options), 2);
}

}  // namespace
