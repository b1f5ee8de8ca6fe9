/*
 * Holds a local, file-backed client and a scripted one to the same rules for requests, then checks
 * the local client's sign-in and the GameServices slot by themselves. A request runs no callback
 * itself: its finished answer waits in the client until a Pump delivers it. The usual order is to
 * initialise, sign in, make a request, call FinishRequests and then Pump. Sign-in is the
 * exception, as its answer is expected without FinishRequests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ServicesTestSupport.h"
#include "platform/services/GameServices.h"
#include "platform/services/LocalGameServicesClient.h"
#include "platform/services/ScriptedGameServicesClient.h"
#include "platform/services/StoreNames.h"

namespace {

using namespace services_test;
using engine::GameServicesClient;
using engine::GameServicesConfiguration;

enum class ClientKind { Local, Scripted };

// Each TEST_P runs once for each ClientKind on a new fixture, so no files carry over from one run
// to the next.
class GameServicesClientTest : public testing::TestWithParam<ClientKind> {
protected:
    // The client comes back neither initialised nor signed in. Only the local one gets folder_,
    // which as a fixture member outlives the clients held in test bodies.
    std::unique_ptr<GameServicesClient> MakeClient() {
        if (GetParam() == ClientKind::Scripted) return std::make_unique<engine::ScriptedGameServicesClient>();
        return std::make_unique<engine::LocalGameServicesClient>(engine::LocalAccount{"a1", "N", false},
                                                                 folder_.Path());
    }
    std::unique_ptr<GameServicesClient> SignedInClient() {
        auto client = MakeClient();
        client->Initialize({.savedGamesEnabled = true});
        client->Activate();
        // EXPECT and not ASSERT, since a fatal assertion can only stand in a function returning
        // void.
        EXPECT_TRUE(SignIn(*client));
        return client;
    }

    TemporaryFolder folder_;
};

TEST_P(GameServicesClientTest, EveryRequestIsAnsweredOnceOnALaterPumpNeverInsideIt) {
    auto client = SignedInClient();
    const SavedGameMetadata game = Open(*client).game;
    ASSERT_TRUE(game.isOpen);
    engine::SavedGameClient& saved = *client->SavedGame();
    // Each entry makes one request and counts its answers through the reference. The callbacks
    // ignore the status, so a refusal would count as an answer as well.
    const std::vector<std::function<void(int&)>> requests = {
        [&](int& answers) { client->Authenticate([&](bool) { ++answers; }); },
        [&](int& answers) {
            saved.OpenWithAutomaticConflictResolution("game_save_name", engine::DataSource::ReadCacheOrNetwork,
                                                      engine::ConflictResolutionStrategy::UseLongestPlaytime,
                                                      [&](SavedGameStatus, const SavedGameMetadata&) { ++answers; });
        },
        [&](int& answers) {
            saved.ReadBinaryData(game, [&](SavedGameStatus, const std::optional<SavedGameBytes>&) { ++answers; });
        },
        [&](int& answers) {
            saved.CommitUpdate(game, engine::SavedGameMetadataUpdate::NoChange(), Bytes("{}"),
                               [&](SavedGameStatus, const SavedGameMetadata&) { ++answers; });
        },
        [&](int& answers) {
            saved.PreserveCurrentVersion("game_save_name", "unreadable",
                                         [&](SavedGameStatus, const std::string&) { ++answers; });
        },
    };
    for (std::size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(i);
        int answers = 0;
        requests[i](answers);
        EXPECT_EQ(answers, 0);
        client->FinishRequests();
        // The finished answer is only queued here: PendingAnswers is 1 while answers is still 0.
        // The second Pump below shows that delivery also takes it off the queue.
        EXPECT_EQ(answers, 0);
        EXPECT_EQ(client->PendingAnswers(), 1u);
        client->Pump();
        EXPECT_EQ(answers, 1);
        client->Pump();
        EXPECT_EQ(answers, 1);
    }
}

TEST_P(GameServicesClientTest, ARequestMadeFromACallbackWaitsForTheNextPump) {
    auto client = SignedInClient();
    std::optional<SavedGameStatus> read;
    client->SavedGame()->OpenWithAutomaticConflictResolution(
        "game_save_name", engine::DataSource::ReadCacheOrNetwork,
        engine::ConflictResolutionStrategy::UseLongestPlaytime,
        [&](SavedGameStatus, const SavedGameMetadata& game) {
            client->SavedGame()->ReadBinaryData(
                game, [&](SavedGameStatus status, const std::optional<SavedGameBytes>&) { read = status; });
        });
    client->FinishRequests();
    client->Pump();
    // The open was answered in this Pump and its callback asked for the read, whose answer must
    // not slip into the same Pump.
    EXPECT_FALSE(read.has_value());
    client->FinishRequests();
    client->Pump();
    EXPECT_EQ(read, SavedGameStatus::Success);
}

TEST_P(GameServicesClientTest, TheUserChangesOnlyWhenTheSignInIsAnswered) {
    auto client = MakeClient();
    client->Initialize({.savedGamesEnabled = true});
    // An empty callback is allowed, and the sign-in must still take effect in the Pump.
    client->Authenticate({});
    EXPECT_FALSE(client->IsAuthenticated());
    EXPECT_EQ(client->UserId(), "");
    client->Pump();
    EXPECT_TRUE(client->IsAuthenticated());
    EXPECT_FALSE(client->UserId().empty());
    EXPECT_FALSE(client->UserName().empty());
}

TEST_P(GameServicesClientTest, SavedGamesNeedInitialisingWithSavedGamesEnabled) {
    auto client = MakeClient();
    EXPECT_EQ(client->SavedGame(), nullptr);
    client->Initialize({.savedGamesEnabled = false});
    EXPECT_EQ(client->SavedGame(), nullptr);
    // A later Initialize may turn saved games on, and SavedGame() follows it.
    client->Initialize({.savedGamesEnabled = true});
    EXPECT_NE(client->SavedGame(), nullptr);
}

TEST_P(GameServicesClientTest, SignInBeforeInitialiseFails) {
    LogCapture log;
    auto client = MakeClient();
    EXPECT_FALSE(SignIn(*client));
    EXPECT_FALSE(client->IsAuthenticated());
}

TEST_P(GameServicesClientTest, SavedGameRequestsWhileSignedOutAnswerAuthenticationError) {
    auto client = MakeClient();
    client->Initialize({.savedGamesEnabled = true});
    GameReply opened = Open(*client);
    EXPECT_EQ(opened.status, SavedGameStatus::AuthenticationError);
    EXPECT_FALSE(opened.game.isOpen);
    // Has force for the local client, which would keep account a1 here; the scripted one is never
    // given folder_.
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "a1"));
}

TEST_P(GameServicesClientTest, ReadingOrCommittingAGameThatIsNotOpenIsRefused) {
    LogCapture log;
    auto client = SignedInClient();
    // The reply to a commit carries metadata that is no longer open, so further reads and commits
    // need a new Open. The refused v2 must leave v1 in place.
    SavedGameMetadata closed = Commit(*client, Open(*client).game, Bytes("v1")).game;
    EXPECT_FALSE(closed.isOpen);
    EXPECT_EQ(Read(*client, closed).status, SavedGameStatus::BadInputError);
    EXPECT_EQ(Commit(*client, closed, Bytes("v2")).status, SavedGameStatus::BadInputError);
    EXPECT_EQ(Load(*client).data, Bytes("v1"));
}

INSTANTIATE_TEST_SUITE_P(BothClients, GameServicesClientTest,
                         testing::Values(ClientKind::Local, ClientKind::Scripted),
                         [](const auto& info) { return info.param == ClientKind::Local ? "Local" : "Scripted"; });

struct SignInCase {
    engine::LocalAccount account;
    bool succeeds;
    std::string userId;
    std::string userName;
};

TEST(LocalGameServicesClientTest, SignInFollowsTheGivenAccount) {
    // An empty player name falls back to the account id, so account a1 without a name signs in as
    // a1 named a1. Offline accounts and unusable ids fail and leave both user strings empty.
    const std::vector<SignInCase> cases = {
        {{"a1", "N", false}, true, "a1", "N"},
        {{"a1", "", false}, true, "a1", "a1"},
        {{"a1", "N", true}, false, "", ""},
        {{"../escape", "N", false}, false, "", ""},
        {{"", "N", false}, false, "", ""},
    };
    TemporaryFolder folder;
    for (const SignInCase& c : cases) {
        SCOPED_TRACE(c.account.accountId + (c.account.offline ? " offline" : ""));
        LogCapture log;
        engine::LocalGameServicesClient client(c.account, folder.Path());
        client.Initialize({.savedGamesEnabled = true});
        EXPECT_EQ(SignIn(client), c.succeeds);
        EXPECT_EQ(client.IsAuthenticated(), c.succeeds);
        EXPECT_EQ(client.UserId(), c.userId);
        EXPECT_EQ(client.UserName(), c.userName);
    }
}

TEST(LocalGameServicesClientTest, TheOfflinePlayerIdIsNoAccountId) {
    // Were it valid, an account could carry the same id and be mistaken for the offline player.
    EXPECT_FALSE(engine::IsValidAccountId(GameServicesClient::kOfflinePlayerId));
}

TEST(GameServicesTest, TheInstalledClientIsActiveOnceActivatedAndPumpedThroughTheSlot) {
    auto owned = std::make_unique<engine::ScriptedGameServicesClient>();
    // The slot takes ownership at Install, so this plain pointer is good only while the client
    // stays installed.
    engine::ScriptedGameServicesClient* client = owned.get();
    engine::GameServices::Install(std::move(owned));
    EXPECT_EQ(engine::GameServices::Platform(), client);
    // Installed is not yet active: Active() stays null until Activate, while Platform() gives the
    // client at once.
    EXPECT_EQ(engine::GameServices::Active(), nullptr);
    client->Initialize({.savedGamesEnabled = true});
    client->Activate();
    EXPECT_EQ(engine::GameServices::Active(), client);

    std::optional<bool> signedIn;
    engine::GameServices::Active()->Authenticate([&](bool success) { signedIn = success; });
    engine::GameServices::Pump();
    EXPECT_EQ(signedIn, true);

    // Emptying the slot keeps this client from reaching other tests in the process. Pump has to
    // cope with the empty slot.
    engine::GameServices::Install(nullptr);
    EXPECT_EQ(engine::GameServices::Active(), nullptr);
    engine::GameServices::Pump();
}

}  // namespace
