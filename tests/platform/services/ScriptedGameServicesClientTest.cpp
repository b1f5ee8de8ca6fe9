/*
 * Drives a client whose answers the test sets itself, and checks both the replies a caller gets
 * and the record kept of each request. The fixture signs in before a test body runs. A test then
 * sets refusals or stored data through Scripted() and sends requests with the shared helpers. Load
 * and Save open the game first, so a refusal set for Read or Commit is reached only after that
 * open has succeeded.
 */
#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "platform/services/ScriptedGameServicesClient.h"

namespace {

using namespace services_test;
using Kind = engine::SavedGameRequest::Kind;
using engine::SavedGameMetadataUpdate;

class ScriptedGameServicesClientTest : public testing::Test {
protected:
    void SetUp() override {
        client_.Initialize({.savedGamesEnabled = true});
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with a
        // client that is not signed in.
        ASSERT_TRUE(SignIn(client_));
    }
    engine::ScriptedSavedGameClient& Scripted() { return client_.Scripted(); }

    engine::ScriptedGameServicesClient client_;
};

TEST_F(ScriptedGameServicesClientTest, RefusalsAnswerTheirStatusForAsManyRequestsAsScripted) {
    // The two refusals are used up by the first two opens, so the third succeeds without a call to
    // Accept.
    Scripted().Refuse(Kind::Open, SavedGameStatus::TimeoutError, 2);
    EXPECT_EQ(Open(client_).status, SavedGameStatus::TimeoutError);
    EXPECT_EQ(Open(client_).status, SavedGameStatus::TimeoutError);
    EXPECT_EQ(Open(client_).status, SavedGameStatus::Success);

    // RefuseAll has no count: it holds until Accept names the same kind. The open inside Load
    // still succeeds, because refusals are kept per kind.
    Scripted().RefuseAll(Kind::Read, SavedGameStatus::InternalError);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Load(client_).status, SavedGameStatus::InternalError);
    Scripted().Accept(Kind::Read);
    EXPECT_EQ(Load(client_).status, SavedGameStatus::Success);
}

TEST_F(ScriptedGameServicesClientTest, ARefusedCommitChangesNothingAndAnAcceptedOneIsReadBack) {
    Scripted().SetStoredData("game_save_name", Bytes("old"));
    // With the count left out one request is refused, so the second Save goes through.
    Scripted().Refuse(Kind::Commit, SavedGameStatus::TimeoutError);
    EXPECT_EQ(Save(client_, Bytes("new")), SavedGameStatus::TimeoutError);
    EXPECT_EQ(Load(client_).data, Bytes("old"));
    EXPECT_EQ(Save(client_, Bytes("new")), SavedGameStatus::Success);
    EXPECT_EQ(Load(client_).data, Bytes("new"));
}

TEST_F(ScriptedGameServicesClientTest, NoDataAtAllDiffersFromZeroBytes) {
    // A game with nothing stored loads as present but empty bytes, while a stored nullopt loads as
    // Success with no bytes. Success alone therefore does not mean there is data to read.
    DataReply fresh = Load(client_);
    ASSERT_TRUE(fresh.data.has_value());
    EXPECT_TRUE(fresh.data->empty());
    Scripted().SetStoredData("game_save_name", std::nullopt);
    DataReply none = Load(client_);
    EXPECT_EQ(none.status, SavedGameStatus::Success);
    EXPECT_FALSE(none.data.has_value());
}

TEST_F(ScriptedGameServicesClientTest, EveryRequestIsRecordedWithWhatWasAsked) {
    Scripted().Refuse(Kind::Commit, SavedGameStatus::InternalError);
    Save(client_, Bytes("doc"));
    SavedGameMetadataUpdate update;
    update.updatedPlayedTime = std::chrono::milliseconds(5);
    Save(client_, Bytes("doc2"), update);
    std::optional<std::string> copy;
    client_.SavedGame()->PreserveCurrentVersion("game_save_name", "unreadable",
                                                [&](SavedGameStatus, const std::string& name) { copy = name; });
    client_.Pump();

    const auto& requests = Scripted().Requests();
    // Each Save gives an open and a commit, and the copy adds one more: open, commit, open,
    // commit, preserve. The refused commit at index 1 is recorded like the others.
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0].kind, Kind::Open);
    EXPECT_EQ(requests[0].strategy, engine::ConflictResolutionStrategy::UseLongestPlaytime);
    EXPECT_EQ(requests[0].filename, "game_save_name");
    EXPECT_EQ(requests[1].kind, Kind::Commit);
    EXPECT_EQ(requests[1].bytes, Bytes("doc"));
    EXPECT_FALSE(requests[1].update.IsChange());
    EXPECT_EQ(requests[3].bytes, Bytes("doc2"));
    EXPECT_EQ(requests[3].update.updatedPlayedTime, std::chrono::milliseconds(5));
    EXPECT_EQ(requests[4].label, "unreadable");
    EXPECT_EQ(Scripted().CountOf(Kind::Commit), 2u);
    ASSERT_TRUE(copy.has_value());
    // The copy holds "doc2" because the commit of "doc" was refused and never became the current
    // version.
    EXPECT_EQ(Scripted().PreservedCopies().at(*copy), Bytes("doc2"));
}

TEST_F(ScriptedGameServicesClientTest, RequestsWhileSignedOutAreRecordedAndRefused) {
    // A client of its own is needed, as SetUp has already signed client_ in.
    engine::ScriptedGameServicesClient offline;
    offline.ScriptSignIn(false);
    offline.Initialize({.savedGamesEnabled = true});
    EXPECT_FALSE(SignIn(offline));
    EXPECT_EQ(offline.SignInRequests(), 1);
    EXPECT_EQ(offline.UserId(), "");
    EXPECT_EQ(Open(offline).status, SavedGameStatus::AuthenticationError);
    EXPECT_EQ(offline.Scripted().CountOf(Kind::Open), 1u);
}

TEST_F(ScriptedGameServicesClientTest, TheScriptedUserSignsIn) {
    client_.ScriptSignIn(true, "a7", "Seven");
    EXPECT_TRUE(SignIn(client_));
    EXPECT_EQ(client_.UserId(), "a7");
    EXPECT_EQ(client_.UserName(), "Seven");
}

}  // namespace
