/*
 * Runs the cloud save and load of the player record against a scripted saved-game service and
 * checks what is stored, logged and flagged. A test signs in, puts a text in the store, calls
 * Player_Data, and then steps the runtime, because the answers to requests arrive only as frames
 * run. The results are read from the scripted client's request list and stored bytes, from the
 * collected log lines, and from static state such as Player_Data::syncedPlayer, which the base
 * fixture resets around each test. Frame counts stand for real time at 0.1 s each, so they decide
 * whether a retry or a held-back write is already due.
 */
#include <memory>
#include <ostream>

#include "DataFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/Runtime.h"
#include "platform/services/GameServices.h"
#include "platform/services/GameServicesPump.h"
#include "platform/services/ScriptedGameServicesClient.h"

using engine::SavedGameBytes;
using engine::SavedGameStatus;
using Kind = engine::SavedGameRequest::Kind;

namespace {

SavedGameBytes Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// The stored saved game as text.
std::string StoredText(const engine::ScriptedSavedGameClient& cloud) {
    // No stored data and a stored text of zero bytes both come back as an empty string here, so a
    // test that must tell them apart has to ask StoredData itself.
    auto data = cloud.StoredData("game_save_name");
    return data ? std::string(data->begin(), data->end()) : std::string();
}

// A signed-in player whose answers arrive frame by frame through the scripted services.
class CloudSaverTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // This sink replaces the one the base SetUp has just installed, so it must come after that
        // call. Everything that is not Info goes to warnings, errors included, and the base's
        // errors list stays empty in these tests.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            (level == engine::LogLevel::Info ? infos : warnings).emplace_back(line);
        });
        runtime = std::make_unique<engine::Runtime>();
        runtime->AddSubsystem(std::make_unique<engine::GameServicesPump>());
        auto client = std::make_unique<engine::ScriptedGameServicesClient>();
        // The raw pointer is taken before the move, since client is empty afterwards. GameServices
        // then owns the object, and services stays valid only until TearDown installs nullptr.
        services = client.get();
        engine::GameServices::Install(std::move(client));
        services->Initialize({true});
        services->Activate();
    }
    void TearDown() override {
        // The runtime goes first, while the client its pump works with is still installed. The
        // base TearDown comes last because it removes the sink, whose lambda writes into this
        // fixture's lists.
        runtime.reset();
        engine::GameServices::Install(nullptr);
        DataFixture::TearDown();
    }

    void SignIn() {
        services->Authenticate([](bool) {});
        // The sign-in is an answer too: without this frame the test would go on as signed out.
        Frames(1);
    }
    // Frames of 0.1 s of real time, each delivering the answers due.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->RunFrame(0.1);
    }
    engine::ScriptedSavedGameClient& Cloud() { return services->Scripted(); }
    // Compares whole lines, so a prefix or a fragment of a message does not count as logged.
    bool Logged(const std::vector<std::string>& lines, const std::string& text) const {
        for (const auto& l : lines)
            if (l == text) return true;
        return false;
    }
    // Loads a stored game so that saves may replace it.
    void LoadStored(const std::string& text) {
        Cloud().SetStoredData("game_save_name", Bytes(text));
        Player_Data::CheckUser();
        // Three frames are enough for the open and the read to be answered, so a test that
        // continues from here has no load in flight.
        Frames(3);
    }

    std::unique_ptr<engine::Runtime> runtime;
    engine::ScriptedGameServicesClient* services = nullptr;
    std::vector<std::string> infos;
    // Hides the base fixture's list of the same name; the sink set in SetUp fills this one.
    std::vector<std::string> warnings;
};

// One start-up load: what the store holds, which request is refused, and the flag and log line
// expected. The value of refused matters only when refuse is true, so the cases without a refusal
// simply carry Open there.
struct LoadCase {
    const char* name;
    std::optional<std::string> stored;  // nullopt: no data at all
    Kind refused;
    bool refuse;
    bool loaded;
    const char* logLine;
};

class CloudLoad : public CloudSaverTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(CloudLoad, EachAnswerOfTheStartUpLoad) {
    const LoadCase& c = GetParam();
    SignIn();
    // Zero bytes and no data are different answers: the first counts as a loaded, empty game and
    // leads on to a save, the second leaves _Loaded false.
    if (c.stored) Cloud().SetStoredData("game_save_name", Bytes(*c.stored));
    else Cloud().SetStoredData("game_save_name", std::nullopt);
    if (c.refuse) Cloud().Refuse(c.refused, SavedGameStatus::InternalError);
    Player_Data::CheckUser();
    Frames(3);
    EXPECT_EQ(Player_Data::_Loaded, c.loaded);
    // The cases' lines come at different log levels, so either list may hold the expected one.
    EXPECT_TRUE(Logged(infos, c.logLine) || Logged(warnings, c.logLine)) << c.logLine;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CloudLoad,
    ::testing::Values(
        LoadCase{"Document", std::string("{\"Player_Data\":{\"Shards\":77}}"), Kind::Open, false, true,
                 "SaveGameLoaded, success=Success"},
        LoadCase{"ZeroBytes", std::string(), Kind::Open, false, true, "Saving progress to the cloud... filename: game_save_name"},
        LoadCase{"NoData", std::nullopt, Kind::Open, false, false, "No data saved to the cloud yet..."},
        LoadCase{"OpenRefused", std::string("{}"), Kind::Open, true, false, "Error opening game: InternalError"},
        LoadCase{"ReadRefused", std::string("{}"), Kind::Read, true, false, "Error reading game: InternalError"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloudSaverTest, AStoredDocumentIsApplied) {
    SignIn();
    LoadStored("{\"Player_Data\":{\"Shards\":77}}");
    EXPECT_EQ(Player_Data::Shards(), 77);
}

TEST_F(CloudSaverTest, AnEmptyGameIsFilledWithTheFreshRecordOnce) {
    SignIn();
    Player_Data::CheckUser();
    // Six frames rather than three, because the load is followed by a write of its own that needs
    // answers as well.
    Frames(6);
    ASSERT_EQ(Cloud().CountOf(Kind::Commit), 1u);
    // Rebuilds the JSON text from the untouched record, so the expected bytes follow the data
    // classes instead of being spelled out here.
    Player_Data::OutputToJsonString();
    std::string fresh;
    Player_Data::allItems.AppendTo(fresh);
    EXPECT_EQ(Cloud().StoredData("game_save_name"), Bytes(fresh));
    EXPECT_TRUE(Player_Data::syncedPlayer);
}

TEST_F(CloudSaverTest, SignedOutSaveOpensNothingAndLeavesTheRecordSaved) {
    Player_Data::Shards(10);
    Player_Data::SaveGame();
    Frames(2);
    EXPECT_TRUE(Logged(infos, "Not authenticated!"));
    EXPECT_EQ(Cloud().Requests().size(), 0u);
    EXPECT_TRUE(Player_Data::syncedPlayer);
    // Ten more seconds show that the signed-out save is dropped and not queued for a later try.
    Frames(100);
    EXPECT_EQ(Cloud().Requests().size(), 0u);
}

TEST_F(CloudSaverTest, ASuccessfulSaveLogsTheGameWritten) {
    SignIn();
    LoadStored("{}");
    Player_Data::Shards(10);
    Player_Data::SaveGame();
    Frames(3);
    EXPECT_TRUE(Logged(infos, "Game game_save_name written"));
    EXPECT_TRUE(Player_Data::syncedPlayer);
}

TEST_F(CloudSaverTest, AFailedWriteMarksTheRecordUnsavedAndHoldsWritesForFiveSeconds) {
    SignIn();
    LoadStored("{}");
    // Refuses a single commit; the later one goes through, which the last checks of this test rely
    // on.
    Cloud().Refuse(Kind::Commit, SavedGameStatus::TimeoutError);
    Player_Data::Shards(10);
    Player_Data::SaveGame();
    Frames(3);
    EXPECT_TRUE(Logged(warnings, "Error saving game: TimeoutError"));
    EXPECT_FALSE(Player_Data::syncedPlayer);
    std::size_t opensAfterFailure = Cloud().CountOf(Kind::Open);

    Frames(10);  // a second later the menu saves again
    Player_Data::Shards(11);
    Player_Data::SaveGame();
    Player_Data::Shards(12);
    Player_Data::SaveGame();
    Frames(5);
    // About 1.5 s after the failure both new saves are still held back: not even an open has been
    // sent.
    EXPECT_EQ(Cloud().CountOf(Kind::Open), opensAfterFailure);
    Frames(40);
    // The 40 frames bring the wait to 5.5 s. The count of 2 is the refused commit plus one for
    // both held saves, and that one carries Shards 12, not 11.
    EXPECT_EQ(Cloud().CountOf(Kind::Commit), 2u);
    auto stored = StoredText(Cloud());
    EXPECT_NE(stored.find("\"Shards\":12"), std::string::npos);
}

TEST_F(CloudSaverTest, TheHeldBackWriteRunsOnRealTimeThroughThePauseAndASceneLoad) {
    engine::SceneManager::RegisterScene("elsewhere", [](engine::Scene&) {});
    SignIn();
    LoadStored("{}");
    Cloud().Refuse(Kind::Commit, SavedGameStatus::InternalError);
    Player_Data::Shards(10);
    Player_Data::SaveGame();
    Frames(3);
    ASSERT_FALSE(Player_Data::syncedPlayer);
    // With the time scale at 0, game time stops while RunFrame still passes 0.1 s of real time.
    // The 52 frames below are 5.2 s, just past the five-second hold.
    engine::Time::timeScale(0.0f);
    Player_Data::SaveGame();  // the menu's save, while time stands still
    runtime->LoadSceneNow("elsewhere");
    Frames(52);
    EXPECT_EQ(Cloud().CountOf(Kind::Commit), 2u);
    EXPECT_TRUE(Logged(infos, "Game game_save_name written"));
}

TEST_F(CloudSaverTest, SavesAskedDuringAWriteCollapseIntoOneWithTheNewestText) {
    SignIn();
    LoadStored("{}");
    std::size_t before = Cloud().CountOf(Kind::Commit);
    Player_Data::Shards(1);
    Player_Data::SaveGame();
    Player_Data::Shards(2);
    Player_Data::SaveGame();
    Player_Data::Shards(3);
    Player_Data::SaveGame();
    Frames(8);
    // Three saves make two commits: the first is already under way, and the other two share the
    // one that follows it.
    EXPECT_EQ(Cloud().CountOf(Kind::Commit), before + 2);
    EXPECT_NE(StoredText(Cloud()).find("\"Shards\":3"), std::string::npos);
}

TEST_F(CloudSaverTest, ASaveAndALoadAskedTogetherRunOneAfterTheOther) {
    SignIn();
    LoadStored("{}");
    Player_Data::Shards(5);
    Player_Data::SaveGame();
    Player_Data::LoadGame();
    Frames(8);
    const auto& requests = Cloud().Requests();
    std::vector<Kind> kinds;
    // The load in LoadStored already made an open and a read, so only the last four requests
    // belong to this test.
    for (std::size_t i = requests.size() - 4; i < requests.size(); ++i) kinds.push_back(requests[i].kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Open, Kind::Commit, Kind::Open, Kind::Read}));
    // The load ran after the commit and read back the 5 just written; run the other way round, it
    // would have read the older "{}".
    EXPECT_EQ(Player_Data::Shards(), 5);
}

// A quit at a chosen moment, with the save of Shards 2 still waiting. For example, a write of
// Shards 1 in flight gives 2 commits, whereas a load in flight gives 1, since only the waiting
// save has to be written.
struct QuitCase {
    const char* name;
    bool loadFirst;         // the request in flight is a load, not a save of Shards 1
    int refusedCommits;     // from the first save on; -1: every commit
    int framesBeforeSave;   // between the first request and the save of Shards 2
    int framesBeforeQuit;   // between that save and the quit
    bool newestStored;      // the stored game holds the record with Shards 2; else it keeps "{}"
    std::size_t commits;    // commits asked for since the stored game was read, refused ones included
};
void PrintTo(const QuitCase& c, std::ostream* out) { *out << c.name; }

class CloudSaveAtQuit : public CloudSaverTest, public ::testing::WithParamInterface<QuitCase> {};

// A save asked for while another request is in flight waits for it; quitting meanwhile still
// stores the newest progress, written once, after anything older.
TEST_P(CloudSaveAtQuit, TheStoreHoldsTheNewestProgress) {
    const QuitCase& c = GetParam();
    SignIn();
    LoadStored("{}");
    // Taken after the stored game is read, so c.commits counts just the writes this case causes.
    const std::size_t before = Cloud().CountOf(Kind::Commit);
    if (c.refusedCommits < 0) Cloud().RefuseAll(Kind::Commit, SavedGameStatus::InternalError);
    else if (c.refusedCommits > 0) Cloud().Refuse(Kind::Commit, SavedGameStatus::InternalError, c.refusedCommits);
    if (c.loadFirst) {
        Player_Data::LoadGame();
    } else {
        Player_Data::Shards(1);
        Player_Data::SaveGame();
    }
    // In the held-back case these are 3 frames, enough for the first commit to be refused, so the
    // save of Shards 2 meets the hold and not a running write.
    Frames(c.framesBeforeSave);
    Player_Data::Shards(2);
    Player_Data::SaveGame();
    Frames(c.framesBeforeQuit);

    // No frames run after this, so whatever is still waiting has to be written within Shutdown
    // itself.
    runtime->Shutdown();
    std::string newest;
    if (c.newestStored) {
        Player_Data::OutputToJsonString();
        Player_Data::allItems.AppendTo(newest);
    }
    EXPECT_EQ(StoredText(Cloud()), c.newestStored ? newest : "{}");
    EXPECT_EQ(Cloud().CountOf(Kind::Commit) - before, c.commits);
    // Only the case that refuses every commit, marked -1, ends with the saver not idle: its
    // progress could not be stored.
    EXPECT_EQ(PlayGamesSaveLoad_Data::Instance().Idle(), c.refusedCommits >= 0);
}

INSTANTIATE_TEST_SUITE_P(
    Quits, CloudSaveAtQuit,
    ::testing::Values(QuitCase{"DuringAWriteInTheSameFrame", false, 0, 0, 0, true, 2},
                      QuitCase{"DuringAWriteAFrameLater", false, 0, 0, 1, true, 2},
                      QuitCase{"DuringAWriteTwoFramesLater", false, 0, 0, 2, true, 2},
                      QuitCase{"DuringALoad", true, 0, 0, 0, true, 1},
                      QuitCase{"WhileWritesAreHeldBackAfterAFailure", false, 1, 3, 0, true, 2},
                      QuitCase{"WhenTheWriteFailsAgainItIsTriedOnce", false, -1, 3, 0, false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloudSaverTest, TheStartUpLoadIsTriedFourTimesThenGivenUpAndNothingIsWritten) {
    SignIn();
    Cloud().RefuseAll(Kind::Open, SavedGameStatus::InternalError);
    Player_Data::CheckUser();
    Frames(3);
    EXPECT_EQ(Cloud().CountOf(Kind::Open), 1u);
    Frames(50);
    EXPECT_EQ(Cloud().CountOf(Kind::Open), 2u);
    Frames(200);
    // By 25.3 s the count has stopped at 4: the first try and three more.
    EXPECT_EQ(Cloud().CountOf(Kind::Open), 4u);
    EXPECT_TRUE(PlayGamesSaveLoad_Data::Instance().startupLoadGivenUp);
    EXPECT_FALSE(Player_Data::_Loaded);

    // Opens would succeed again from here, so the unchanged count below shows that the saver
    // itself holds back the write. Writing now would replace a stored game that was not read.
    Cloud().Accept(Kind::Open);
    Player_Data::Shards(99);
    Player_Data::SaveGame();
    Player_Data::SaveGame();
    Frames(3);
    EXPECT_EQ(Cloud().CountOf(Kind::Open), 4u);
    EXPECT_TRUE(Player_Data::syncedPlayer);
    int guardWarnings = 0;
    // The comparison yields 0 or 1, so this counts the matching lines; two saves must give a
    // single warning.
    for (const auto& w : warnings) guardWarnings += w == "Save not written: the stored game is not loaded";
    EXPECT_EQ(guardWarnings, 1);
}

TEST_F(CloudSaverTest, ALoadAskedWhileSignedOutIsTriedOnceAndNeverGivesUpTheStartUp) {
    // The development key L in an offline run: only the load after a sign-in is tried again.
    Player_Data::LoadGame();
    Frames(300);
    // Unlike a signed-out save, which sends no request, a signed-out load does send its open and
    // is refused. Thirty seconds without a second open show that it is not repeated.
    EXPECT_EQ(Cloud().CountOf(Kind::Open), 1u);
    EXPECT_TRUE(Logged(warnings, "Error opening game: AuthenticationError"));
    EXPECT_FALSE(PlayGamesSaveLoad_Data::Instance().startupLoadGivenUp);
    EXPECT_FALSE(Player_Data::_Loaded);
}

TEST_F(CloudSaverTest, AStartUpLoadThatSucceedsOnItsThirdTryStopsThere) {
    SignIn();
    Cloud().SetStoredData("game_save_name", Bytes("{\"Player_Data\":{\"Tier\":3}}"));
    Cloud().Refuse(Kind::Read, SavedGameStatus::TimeoutError, 2);
    Player_Data::CheckUser();
    Frames(200);
    // The reads are refused, yet the opens are counted: each new try starts again from the open,
    // so two refusals and one success make 3.
    EXPECT_EQ(Cloud().CountOf(Kind::Open), 3u);
    EXPECT_TRUE(Player_Data::_Loaded);
    EXPECT_EQ(Player_Data::Tier(), 3);
    EXPECT_FALSE(PlayGamesSaveLoad_Data::Instance().startupLoadGivenUp);
}

TEST_F(CloudSaverTest, AnUnreadableStoredTextIsKeptBeforeAnythingReplacesIt) {
    SignIn();
    LoadStored("not json at all");
    // Text that cannot be parsed still counts as loaded, which lets the save below go through; the
    // preserved copy is what keeps the old bytes.
    EXPECT_TRUE(Player_Data::_Loaded);
    ASSERT_EQ(Cloud().PreservedCopies().size(), 1u);
    EXPECT_EQ(Cloud().PreservedCopies().begin()->second, Bytes("not json at all"));
    Player_Data::Shards(10);
    Player_Data::SaveGame();
    Frames(4);
    EXPECT_EQ(Cloud().CountOf(Kind::Commit), 1u);
    // The write adds no second copy and leaves the first as it was.
    EXPECT_EQ(Cloud().PreservedCopies().size(), 1u);
    EXPECT_EQ(Cloud().PreservedCopies().begin()->second, Bytes("not json at all"));
    // The copy was taken before the first write.
    const auto& requests = Cloud().Requests();
    std::size_t preserveAt = 0, commitAt = 0;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (requests[i].kind == Kind::Preserve) preserveAt = i;
        if (requests[i].kind == Kind::Commit) commitAt = i;
    }
    EXPECT_LT(preserveAt, commitAt);
}

TEST_F(CloudSaverTest, AStoredGameWithADamagedByteInATextLoadsWithAReplacementCharacter) {
    SignIn();
    // The literal is split after \xFF because a hex escape takes in every hex digit that follows,
    // and the 4 would become part of it.
    LoadStored("{\"M4_Data\":{\"WeaponName\":\"M\xFF" "4\",\"Damage\":35}}");
    EXPECT_TRUE(Player_Data::_Loaded);
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character. The field keeps the JSON
    // quotes around its text, so they belong to the expected value.
    EXPECT_EQ(M4_Data::Weapon, "\"M\xEF\xBF\xBD" "4\"");
    EXPECT_EQ(M4_Data::Damage(), 35);
    // The text still parsed as a document, so no copy is set aside, unlike the unreadable text in
    // the test above.
    EXPECT_TRUE(Cloud().PreservedCopies().empty());
    // The log shows the damaged byte, never writes it raw.
    EXPECT_TRUE(Logged(infos, "DecodedString string from PlayGamesSaveLoad_Data.FromBytes(): -----------> "
                              "{\"M4_Data\":{\"WeaponName\":\"M\\xff4\",\"Damage\":35}}"));
}

TEST_F(CloudSaverTest, ALargeDamagedStoredGameIsKeptAndLoggedInShortLines) {
    SignIn();
    // One mebibyte of 0xFF, a byte that cannot occur in valid UTF-8, so no part of the text is
    // readable.
    const std::string damaged(1 << 20, '\xFF');
    LoadStored(damaged);
    EXPECT_TRUE(Player_Data::_Loaded);
    ASSERT_EQ(Cloud().PreservedCopies().size(), 1u);
    EXPECT_EQ(Cloud().PreservedCopies().begin()->second, Bytes(damaged));
    ASSERT_FALSE(infos.empty());
    // Each line may have 4096 characters plus 40 more, 4136 in all. A failure prints just the
    // first 80, so that it does not flood the test output.
    for (const std::string& line : infos) EXPECT_LE(line.size(), 4096u + 40u) << line.substr(0, 80);
}

}  // namespace
