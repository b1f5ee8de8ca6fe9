/*
 * Checks that saved games kept in files come back as written, that backups and preserved copies
 * last, that bad names are refused and that writers of one account take turns. The fixture signs a
 * client in as a1 over cloud/a1; its tests make requests, let them finish, pump for the answers
 * and compare them with the files there. Other tests drive LocalSavedGameStore directly, and hold
 * its lock file through AccountLock to act as a second copy of the game. WriteAndCheck is run from
 * two threads and then from two processes.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "ServicesTestSupport.h"
#include "platform/services/AccountLock.h"
#include "platform/services/LocalGameServicesClient.h"
#include "platform/services/LocalSavedGameStore.h"

namespace {

using namespace services_test;
using engine::LocalSavedGameStore;
using engine::SavedGameMetadataUpdate;

// Clients made by the fixture take the time from here, so timestamps and the names of preserved
// copies can be compared exactly.
const std::chrono::system_clock::time_point kNoon =
    std::chrono::system_clock::time_point(std::chrono::seconds(1704164645));  // 2024-01-02 03:04:05 UTC

class LocalSavedGamesTest : public testing::Test {
protected:
    void SetUp() override {
        // The cloud folder is named but not created, so tests can tell whether a request touched
        // the disk. A failed ASSERT in SetUp keeps the test body from running.
        client_ = MakeClient(folder_.Path() / "cloud");
        client_->Initialize({.savedGamesEnabled = true});
        ASSERT_TRUE(SignIn(*client_));
    }
    std::unique_ptr<engine::LocalGameServicesClient> MakeClient(const std::filesystem::path& root) {
        engine::LocalStoreOptions options;
        options.clock = [] { return kNoon; };
        return std::make_unique<engine::LocalGameServicesClient>(engine::LocalAccount{"a1", "N", false}, root,
                                                                 options);
    }
    std::filesystem::path Account() const { return folder_.Path() / "cloud" / "a1"; }
    std::filesystem::path File(const std::string& name) const { return Account() / name; }

    TemporaryFolder folder_;
    // Declared after folder_ and so destroyed first, while its folder still exists.
    std::unique_ptr<engine::LocalGameServicesClient> client_;
};

TEST_F(LocalSavedGamesTest, TheBytesComeBackExactlyAsCommitted) {
    // Zero bytes would cut text handling short, 0a and 0d would suffer from newline translation,
    // and the empty payload follows 100000 bytes, so a remainder of the longer file would show.
    const std::vector<SavedGameBytes> payloads = {
        Bytes("{\"Player_Data\":{\"Shards\":500}}"),
        SavedGameBytes{0xff, 0xfe, 0x00, 0xc3, 0x28, 0x00, 0x80, 0x0a, 0x0d},  // not UTF-8, with zero bytes
        SavedGameBytes(100000, 0x00),
        SavedGameBytes{},
    };
    for (std::size_t i = 0; i < payloads.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(Save(*client_, payloads[i]), SavedGameStatus::Success);
        DataReply loaded = Load(*client_);
        EXPECT_EQ(loaded.status, SavedGameStatus::Success);
        EXPECT_EQ(loaded.data, payloads[i]);
        EXPECT_EQ(FileBytes(File("game_save_name")), payloads[i]);
    }
}

TEST_F(LocalSavedGamesTest, AGameNeverWrittenReadsAsZeroBytesNotAsNoData) {
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "cloud"));
    GameReply opened = Open(*client_);
    EXPECT_EQ(opened.status, SavedGameStatus::Success);
    EXPECT_EQ(opened.game.description, "game_save_name");
    DataReply read = Read(*client_, opened.game);
    EXPECT_EQ(read.status, SavedGameStatus::Success);
    // Present but empty bytes mean a new game, while nullopt would mean that no data came back.
    ASSERT_TRUE(read.data.has_value());
    EXPECT_TRUE(read.data->empty());
    EXPECT_TRUE(std::filesystem::is_directory(Account()));
}

TEST_F(LocalSavedGamesTest, ACommitKeepsThePreviousVersionAsBackup) {
    ASSERT_EQ(Save(*client_, Bytes("v1")), SavedGameStatus::Success);
    // The first commit has nothing to back up. After v1, v2 and v3 the backup is v2, since
    // .previous holds one version and v1 is pushed out.
    EXPECT_FALSE(std::filesystem::exists(File("game_save_name.previous")));
    ASSERT_EQ(Save(*client_, Bytes("v2")), SavedGameStatus::Success);
    EXPECT_EQ(FileBytes(File("game_save_name.previous")), Bytes("v1"));
    ASSERT_EQ(Save(*client_, Bytes("v3")), SavedGameStatus::Success);
    EXPECT_EQ(FileBytes(File("game_save_name.previous")), Bytes("v2"));
    EXPECT_EQ(FileBytes(File("game_save_name")), Bytes("v3"));
    EXPECT_TRUE(std::filesystem::exists(File("game_save_name.meta.json.previous")));
}

TEST_F(LocalSavedGamesTest, AWriteStoppedBeforeItsRenameLeavesTheOldVersionAndIsCleanedUpLater) {
    ASSERT_EQ(Save(*client_, Bytes("old")), SavedGameStatus::Success);
    WriteFile(File("game_save_name~tmp-Ab12Cd"), Bytes("half of the n"));
    WriteFile(File("game_save_name.meta.json~tmp-Ef34Gh"), Bytes("{\"form"));

    EXPECT_EQ(Load(*client_).data, Bytes("old"));
    // The client was running before the leftovers appeared, so clearing them cannot depend on a
    // new launch.
    ASSERT_EQ(Save(*client_, Bytes("new")), SavedGameStatus::Success);
    EXPECT_EQ(Load(*client_).data, Bytes("new"));
    EXPECT_FALSE(std::filesystem::exists(File("game_save_name~tmp-Ab12Cd")));
    EXPECT_FALSE(std::filesystem::exists(File("game_save_name.meta.json~tmp-Ef34Gh")));
}

TEST_F(LocalSavedGamesTest, MetadataKeepsDescriptionAndPlayTimeUnlessUpdated) {
    GameReply opened = Open(*client_);
    GameReply written = Commit(*client_, opened.game, Bytes("a"));
    EXPECT_EQ(written.status, SavedGameStatus::Success);
    EXPECT_EQ(written.game.description, "game_save_name");
    EXPECT_EQ(written.game.totalTimePlayed, std::chrono::milliseconds(0));
    EXPECT_EQ(written.game.lastModifiedTimestamp, kNoon);

    SavedGameMetadataUpdate update;
    update.updatedDescription = "Tier 3";
    update.updatedPlayedTime = std::chrono::milliseconds(90000);
    ASSERT_EQ(Save(*client_, Bytes("b"), update), SavedGameStatus::Success);
    // This commit carries no update, so Tier 3 and 90000 ms must pass over from the one before
    // rather than fall back to the name and zero.
    ASSERT_EQ(Save(*client_, Bytes("c")), SavedGameStatus::Success);
    GameReply reopened = Open(*client_);
    EXPECT_EQ(reopened.game.description, "Tier 3");
    EXPECT_EQ(reopened.game.totalTimePlayed, std::chrono::milliseconds(90000));
    EXPECT_EQ(reopened.game.lastModifiedTimestamp, kNoon);
}

TEST_F(LocalSavedGamesTest, AMissingDataFileBesideItsMetadataIsAnErrorNotAnEmptyGame) {
    LogCapture log;
    ASSERT_EQ(Save(*client_, Bytes("v1")), SavedGameStatus::Success);
    ASSERT_EQ(Save(*client_, Bytes("v2")), SavedGameStatus::Success);
    std::filesystem::remove(File("game_save_name"));
    // The metadata shows that the game was written once, so an empty success would pass for a new
    // game. The store does not go back to v1 by itself here, and .previous stays as it was.
    EXPECT_EQ(Open(*client_).status, SavedGameStatus::InternalError);
    EXPECT_EQ(FileBytes(File("game_save_name.previous")), Bytes("v1"));
}

TEST_F(LocalSavedGamesTest, APreservedCopyIsNeverReplacedAndIsKeptOncePerContent) {
    ASSERT_EQ(Save(*client_, Bytes("not json")), SavedGameStatus::Success);
    auto preserve = [&] {
        std::optional<SavedGameStatus> status;
        std::string copy;
        client_->SavedGame()->PreserveCurrentVersion("game_save_name", "unreadable",
                                                     [&](SavedGameStatus s, const std::string& name) {
                                                         status = s;
                                                         copy = name;
                                                     });
        client_->FinishRequests();
        client_->Pump();
        EXPECT_EQ(status, SavedGameStatus::Success);
        return copy;
    };
    const std::string first = preserve();
    EXPECT_EQ(first, "game_save_name.unreadable-20240102T030405Z");
    // The same unreadable content met again (as at every launch) is not copied again.
    EXPECT_EQ(preserve(), first);
    ASSERT_EQ(Save(*client_, Bytes("other junk")), SavedGameStatus::Success);
    // The clock stands still, so new content meets a name already taken and gets the ending -2
    // instead of replacing the first copy.
    const std::string second = preserve();
    EXPECT_EQ(second, "game_save_name.unreadable-20240102T030405Z-2");

    // The first of these commits moves "other junk" to .previous and the second pushes it out,
    // which leaves the preserved copy as its last place.
    ASSERT_EQ(Save(*client_, Bytes("{}")), SavedGameStatus::Success);
    ASSERT_EQ(Save(*client_, Bytes("{\"a\":1}")), SavedGameStatus::Success);
    EXPECT_EQ(FileBytes(File(first)), Bytes("not json"));
    EXPECT_EQ(FileBytes(File(second)), Bytes("other junk"));
    EXPECT_FALSE(std::filesystem::exists(File("game_save_name.unreadable-20240102T030405Z-3")));
}

// A hard link would give the same bytes without copying, but a write in place would then change
// both names; the copy needs its own data.
TEST_F(LocalSavedGamesTest, APreservedCopyIsAFileOfItsOwnNotASecondNameOfTheGame) {
    ASSERT_EQ(Save(*client_, Bytes("not json")), SavedGameStatus::Success);
    std::string copy;
    client_->SavedGame()->PreserveCurrentVersion("game_save_name", "unreadable",
                                                 [&](SavedGameStatus, const std::string& name) { copy = name; });
    client_->FinishRequests();
    client_->Pump();
    ASSERT_FALSE(copy.empty());
    // The player mends the document by hand, in place.
    WriteFile(File("game_save_name"), Bytes("{\"mended\":1}"));
    EXPECT_EQ(FileBytes(File(copy)), Bytes("not json"));
}

TEST_F(LocalSavedGamesTest, PreservingAGameNeverWrittenIsRefused) {
    LogCapture log;
    std::optional<SavedGameStatus> status;
    client_->SavedGame()->PreserveCurrentVersion("game_save_name", "unreadable",
                                                 [&](SavedGameStatus s, const std::string&) { status = s; });
    client_->FinishRequests();
    client_->Pump();
    EXPECT_EQ(status, SavedGameStatus::BadInputError);
}

TEST_F(LocalSavedGamesTest, NamesThatCouldLeaveTheirFilesAreRefused) {
    LogCapture log;
    // "../a1" and "x/y" would lead out of the flat account folder, a dot as in "a.meta" could run
    // into the store's own endings such as .meta.json, and 65 characters are too long.
    for (const std::string& name : std::vector<std::string>{"", "../a1", "a.meta", "x/y", std::string(65, 'g')}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Open(*client_, name).status, SavedGameStatus::BadInputError);
    }
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "cloud"));
}

TEST_F(LocalSavedGamesTest, ARequestWaitsForAnotherWriterAndGivesUpWithTimeoutError) {
    LogCapture log;
    ASSERT_EQ(Save(*client_, Bytes("mine")), SavedGameStatus::Success);
    engine::LocalStoreOptions quick;
    quick.lockWait = std::chrono::milliseconds(20);
    LocalSavedGameStore other(folder_.Path() / "cloud", "a1", quick);
    {
        // The lock is held to the end of this block, and the commit after it can succeed because
        // it is released there. A wait of 0 means it is got at once or not at all. Both holders
        // are in one process, so the lock must keep them apart there too.
        engine::AccountLock writer(File(LocalSavedGameStore::kLockFileName), engine::AccountLock::Mode::Exclusive,
                                   std::chrono::milliseconds(0));
        ASSERT_EQ(writer.Result(), engine::AccountLock::Outcome::Held);
        EXPECT_EQ(other.Commit("game_save_name", SavedGameMetadataUpdate::NoChange(), Bytes("theirs")).status,
                  SavedGameStatus::TimeoutError);
        EXPECT_EQ(other.Read("game_save_name").status, SavedGameStatus::TimeoutError);
    }
    EXPECT_EQ(FileBytes(File("game_save_name")), Bytes("mine"));
    EXPECT_EQ(other.Commit("game_save_name", SavedGameMetadataUpdate::NoChange(), Bytes("theirs")).status,
              SavedGameStatus::Success);
}

TEST_F(LocalSavedGamesTest, WhileAnotherCopyHoldsTheAccountTheFrameGoesOnAndTheAnswerComesLaterOnTheMainThread) {
    ASSERT_EQ(Save(*client_, Bytes("mine")), SavedGameStatus::Success);
    std::optional<engine::AccountLock> otherCopy;
    otherCopy.emplace(File(LocalSavedGameStore::kLockFileName), engine::AccountLock::Mode::Exclusive,
                      std::chrono::milliseconds(0));
    ASSERT_EQ(otherCopy->Result(), engine::AccountLock::Outcome::Held);

    std::optional<SavedGameStatus> opened;
    std::thread::id answeredOn;
    client_->SavedGame()->OpenWithAutomaticConflictResolution(
        "game_save_name", engine::DataSource::ReadCacheOrNetwork, engine::ConflictResolutionStrategy::UseLongestPlaytime,
        [&](SavedGameStatus status, const SavedGameMetadata&) {
            opened = status;
            answeredOn = std::this_thread::get_id();
        });
    // The request returned without waiting for the lock: the store still waits for it.
    client_->Pump();
    // The lock is still held here, so no answer can be ready, provided the client's lockWait has
    // not run out; after that a TimeoutError could come.
    EXPECT_FALSE(opened.has_value());

    // Released before FinishRequests, which would otherwise wait for a request that cannot go on.
    otherCopy.reset();
    client_->FinishRequests();
    client_->Pump();
    EXPECT_EQ(opened, SavedGameStatus::Success);
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
}

// Each writer stamps its bytes and the description with itself and a count; every
// snapshot taken between commits must find bytes and metadata of the same commit,
// and no commit may fail because the other writer's files got in its way.
int WriteAndCheck(const std::filesystem::path& root, char who) {
    constexpr int kCommits = 40;
    engine::LocalStoreOptions patient;
    // Long enough that waiting for the other writer's turn does not count as a failed commit.
    patient.lockWait = std::chrono::seconds(30);
    LocalSavedGameStore store(root, "a1", patient);
    int failures = 0;
    for (int i = 0; i < kCommits; ++i) {
        // For who = 'A' and i = 7 the description is "A7" and the document is "A7" followed by
        // 65536 bytes of 'A', so both the start and the last byte tell whose commit it is.
        std::string stamp = std::string(1, who) + std::to_string(i);
        SavedGameBytes bytes(64 * 1024, static_cast<std::uint8_t>(who));
        bytes.insert(bytes.begin(), stamp.begin(), stamp.end());
        SavedGameMetadataUpdate update;
        update.updatedDescription = stamp;
        if (store.Commit("game_save_name", update, bytes).status != SavedGameStatus::Success) ++failures;

        // Holding the lock shared keeps the other writer out between the open and the read.
        engine::AccountLock snapshot(store.AccountFolder() / LocalSavedGameStore::kLockFileName,
                                     engine::AccountLock::Mode::Shared, patient.lockWait);
        // The other writer may have committed since the Commit above, so the check compares the
        // bytes with the description read beside them and not with this round's stamp.
        auto opened = store.Open("game_save_name");
        auto read = store.Read("game_save_name");
        const std::string& seen = opened.value.description;
        // The conditions stand in this order because front() and back() need non-empty data and
        // std::equal needs at least seen.size() bytes to read.
        bool same = !seen.empty() && read.value.size() >= seen.size() &&
                    std::equal(seen.begin(), seen.end(), read.value.begin()) &&
                    read.value.back() == static_cast<std::uint8_t>(seen.front());
        if (opened.status != SavedGameStatus::Success || read.status != SavedGameStatus::Success || !same) {
            ++failures;
        }
    }
    return failures;
}

TEST_F(LocalSavedGamesTest, TwoWritersOfOneAccountNeverInterleave) {
    const std::filesystem::path root = folder_.Path() / "cloud";
    int failuresA = 0;
    int failuresB = 0;
    // Each thread writes only its own counter, and the counters are read after both joins, so they
    // need no lock.
    std::thread a([&] { failuresA = WriteAndCheck(root, 'A'); });
    std::thread b([&] { failuresB = WriteAndCheck(root, 'B'); });
    a.join();
    b.join();
    EXPECT_EQ(failuresA, 0);
    EXPECT_EQ(failuresB, 0);
}

TEST_F(LocalSavedGamesTest, TwoProcessesOfOneAccountNeverInterleave) {
    const std::filesystem::path root = folder_.Path() / "cloud";
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // _exit skips destructors and gtest's own ending; a normal return could let the child delete
    // the folder the parent is using. The child has none of the parent's other threads, so it
    // works with a store of its own and leaves client_ alone.
    if (child == 0) _exit(WriteAndCheck(root, 'C') == 0 ? 0 : 1);
    EXPECT_EQ(WriteAndCheck(root, 'P'), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // WIFEXITED comes first because the exit code means nothing if a signal ended the child.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(LocalSavedGameStoreTest, AnAccountIdThatCouldLeaveTheStoreIsRefusedAndCreatesNothing) {
    LogCapture log;
    TemporaryFolder folder;
    const std::filesystem::path root = folder.Path() / "cloud";
    // "." and ".." would name the root and its parent, and joining a path with "/tmp/abs" drops
    // the root altogether.
    for (const std::string& id : std::vector<std::string>{"", ".", "..", "../outside", "/tmp/abs", "a/b", "a b", std::string(65, 'a')}) {
        SCOPED_TRACE(id);
        LocalSavedGameStore store(root, id);
        EXPECT_EQ(store.Open("game_save_name").status, SavedGameStatus::BadInputError);
        EXPECT_EQ(store.Commit("game_save_name", SavedGameMetadataUpdate::NoChange(), Bytes("x")).status,
                  SavedGameStatus::BadInputError);
        EXPECT_EQ(store.PreserveCurrentVersion("game_save_name", "unreadable").status,
                  SavedGameStatus::BadInputError);
    }
    EXPECT_FALSE(std::filesystem::exists(root));
    // The place "../outside" would reach from root.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "outside"));
}

TEST(LocalSavedGameStoreTest, EachAccountHasItsOwnFolder) {
    TemporaryFolder folder;
    LocalSavedGameStore first(folder.Path(), "a1");
    LocalSavedGameStore second(folder.Path(), "a2");
    ASSERT_EQ(first.Commit("game_save_name", SavedGameMetadataUpdate::NoChange(), Bytes("one")).status,
              SavedGameStatus::Success);
    // Reading a2 finds a game never written rather than the bytes of a1.
    EXPECT_TRUE(second.Read("game_save_name").value.empty());
    EXPECT_EQ(FileBytes(folder.Path() / "a1" / "game_save_name"), Bytes("one"));
}

}  // namespace
