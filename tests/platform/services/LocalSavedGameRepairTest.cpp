/*
 * Damages the files of one account by hand and checks what the next launch makes of them. The
 * tests commit through the store, change the folder behind its back, then build a new
 * LocalSavedGameStore and compare its answers with the files on disk. A game consists of a
 * document and its metadata file, and a second commit leaves the version before of both under
 * .previous, which repairs can draw on. Damaged files may be kept under a name ending in a time,
 * which the fixed clock makes predictable.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <ostream>

#include "ServicesTestSupport.h"
#include "platform/services/LocalSavedGameStore.h"
#include "platform/services/SavedGameMetadataFile.h"

namespace {

using namespace services_test;
using engine::LocalSavedGameStore;
using engine::SavedGameMetadataFile;
using engine::SavedGameMetadataUpdate;

const std::chrono::system_clock::time_point kNoon =
    std::chrono::system_clock::time_point(std::chrono::seconds(1704164645));  // 2024-01-02 03:04:05 UTC
// The instant of kNoon as the store writes it into the names of kept copies, so the two must
// change together.
const std::string kStamp = "20240102T030405Z";

// One account of the store, used the way a fresh launch of the game uses it.
class StoreRepairTest : public testing::Test {
protected:
    LocalSavedGameStore Launch() const {
        engine::LocalStoreOptions options;
        options.clock = [] { return kNoon; };
        return LocalSavedGameStore(folder_.Path(), "a1", options);
    }
    // Without a description the update leaves that field unset, and the store keeps the one it
    // has. A failed ASSERT leaves only this helper, and the calling test goes on.
    void Commit(const std::string& text, std::optional<std::string> description = std::nullopt) {
        SavedGameMetadataUpdate update;
        update.updatedDescription = std::move(description);
        ASSERT_EQ(Launch().Commit("game_save_name", update, Bytes(text)).status, SavedGameStatus::Success);
    }
    std::filesystem::path File(const std::string& name) const { return folder_.Path() / "a1" / name; }
    // The names in the account folder that start with `prefix`.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path() / "a1")) {
            std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        return names;
    }
    // Gives nullopt both for a file that yields no bytes and for one that Read rejects, so a value
    // means the metadata is there and well formed.
    std::optional<SavedGameMetadataFile::Contents> MetadataOnDisk(const std::string& name) const {
        auto bytes = FileBytes(File(name));
        return bytes ? SavedGameMetadataFile::Read(*bytes, "game_save_name") : std::nullopt;
    }

    TemporaryFolder folder_;
};

struct DamagedMetadata {
    const char* name;
    std::string text;
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of the type.
// Without it, failures would show the raw bytes of the struct.
void PrintTo(const DamagedMetadata& c, std::ostream* out) { *out << c.name; }


class DamagedMetadataTest : public StoreRepairTest, public testing::WithParamInterface<DamagedMetadata> {};

TEST_P(DamagedMetadataTest, IsKeptAsideAndRebuiltAndTheGameLoads) {
    LogCapture log;
    // The second commit sets no description, so Tier 3 stands in the current metadata and in the
    // .previous one, and survives damage to the former.
    Commit("first", "Tier 3");
    Commit("progress");
    WriteFile(File("game_save_name.meta.json"), Bytes(GetParam().text));

    // The second launch starts from what the first left on disk, so the repair has to be written
    // and not only held in memory.
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        LocalSavedGameStore store = Launch();
        auto opened = store.Open("game_save_name");
        EXPECT_EQ(opened.status, SavedGameStatus::Success);
        EXPECT_EQ(opened.value.description, "Tier 3");  // from the version before
        auto read = store.Read("game_save_name");
        EXPECT_EQ(read.status, SavedGameStatus::Success);
        EXPECT_EQ(read.value, Bytes("progress"));
    }
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "rebuilt the metadata of game_save_name"));
    auto rebuilt = MetadataOnDisk("game_save_name.meta.json");
    ASSERT_TRUE(rebuilt.has_value());
    // The description may come from the earlier metadata, but the rest has to fit the current
    // document: metadata describing "first" would be wrong beside "progress".
    EXPECT_TRUE(SavedGameMetadataFile::Describes(*rebuilt, Bytes("progress")));
    EXPECT_EQ(FilesStartingWith("game_save_name.meta.json.unreadable-"),
              std::vector<std::string>{"game_save_name.meta.json.unreadable-" + kStamp});
    EXPECT_EQ(FileBytes(File("game_save_name.meta.json.unreadable-" + kStamp)), Bytes(GetParam().text));
    EXPECT_EQ(FileBytes(File("game_save_name")), Bytes("progress"));
}

// The cases run from text that is no JSON to good JSON with unusable values. In BadUtf8 the byte
// c3 opens a two-byte character that 28 cannot complete; 1e300 milliseconds is a legal JSON number
// but far beyond a 64-bit integer; OtherFormat is wrong in its format number alone.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedMetadataTest,
    testing::Values(
        DamagedMetadata{"Empty", ""}, DamagedMetadata{"CutShort", "{\"format\":1,\"descr"},
        DamagedMetadata{"WrongType", "[]"},
        DamagedMetadata{"DescriptionNotText",
                        "{\"format\":1,\"description\":7,\"totalTimePlayedMs\":0,\"lastModifiedUnixMs\":0}"},
        DamagedMetadata{"DuplicateKey",
                        "{\"format\":1,\"description\":\"x\",\"description\":\"y\",\"totalTimePlayedMs\":0,"
                        "\"lastModifiedUnixMs\":0}"},
        DamagedMetadata{"BadUtf8",
                        "{\"format\":1,\"description\":\"\xc3\x28\",\"totalTimePlayedMs\":0,\"lastModifiedUnixMs\":0}"},
        DamagedMetadata{"NegativePlayTime",
                        "{\"format\":1,\"description\":\"x\",\"totalTimePlayedMs\":-5,\"lastModifiedUnixMs\":0}"},
        DamagedMetadata{"TimeOutOfRange",
                        "{\"format\":1,\"description\":\"x\",\"totalTimePlayedMs\":0,\"lastModifiedUnixMs\":1e300}"},
        DamagedMetadata{"OtherFormat",
                        "{\"format\":2,\"description\":\"x\",\"totalTimePlayedMs\":0,\"lastModifiedUnixMs\":0}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreRepairTest, DamagedMetadataWithoutAnEarlierVersionIsRebuiltFromTheGameItself) {
    LogCapture log;
    // A single commit leaves no .previous metadata to take the description from, so it falls back
    // to the name of the game.
    Commit("progress");
    WriteFile(File("game_save_name.meta.json"), Bytes("{"));
    LocalSavedGameStore store = Launch();
    auto opened = store.Open("game_save_name");
    EXPECT_EQ(opened.status, SavedGameStatus::Success);
    EXPECT_EQ(opened.value.description, "game_save_name");
    EXPECT_EQ(store.Read("game_save_name").value, Bytes("progress"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "from the saved game itself"));
}

struct DamagedDocument {
    const char* name;
    std::string content;   // what the document holds afterwards
    bool oldMetadata;      // metadata written before it held the document's length
    // False for the emptied documents, which have no bytes to keep.
    bool copyKept;
};
void PrintTo(const DamagedDocument& c, std::ostream* out) { *out << c.name; }


class DamagedDocumentTest : public StoreRepairTest, public testing::WithParamInterface<DamagedDocument> {};

TEST_P(DamagedDocumentTest, FallsBackToTheVersionBeforeWhichNoLaterCommitPushesOut) {
    LogCapture log;
    const DamagedDocument& c = GetParam();
    Commit("{\"Shards\":1}");
    Commit("{\"Shards\":2}");
    if (c.oldMetadata) {
        // Both files are replaced, so neither can supply a length to compare with the document.
        for (const char* name : {"game_save_name.meta.json", "game_save_name.meta.json.previous"}) {
            WriteFile(File(name), Bytes("{\"format\":1,\"description\":\"game_save_name\",\"totalTimePlayedMs\":0,"
                                        "\"lastModifiedUnixMs\":1704164645000}"));
        }
    }
    WriteFile(File("game_save_name"), Bytes(c.content));

    LocalSavedGameStore store = Launch();
    EXPECT_EQ(store.Open("game_save_name").status, SavedGameStatus::Success);
    auto read = store.Read("game_save_name");
    EXPECT_EQ(read.status, SavedGameStatus::Success);
    EXPECT_EQ(read.value, Bytes("{\"Shards\":1}"));
    // The earlier version is also put back as the document, not merely handed to the caller.
    EXPECT_EQ(FileBytes(File("game_save_name")), Bytes("{\"Shards\":1}"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "went back to the version before"));
    std::vector<std::string> copies = FilesStartingWith("game_save_name.unreadable-");
    if (c.copyKept) {
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(FileBytes(File(copies[0])), Bytes(c.content));
    } else {
        EXPECT_TRUE(copies.empty());
    }

    ASSERT_EQ(store.Commit("game_save_name", SavedGameMetadataUpdate::NoChange(), Bytes("{\"Shards\":3}")).status,
              SavedGameStatus::Success);
    // A commit moves the current document to .previous. As the repair has made that Shards 1, the
    // damaged content cannot take the place of the last good version.
    EXPECT_EQ(FileBytes(File("game_save_name.previous")), Bytes("{\"Shards\":1}"));
    EXPECT_EQ(store.Read("game_save_name").value, Bytes("{\"Shards\":3}"));
}

// {"Shards":9} is 12 bytes long, just as {"Shards":2} is, so comparing lengths is not enough to
// catch it; the content itself must be checked against the metadata.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedDocumentTest,
                         testing::Values(DamagedDocument{"Emptied", "", false, false},
                                         DamagedDocument{"CutShort", "{\"Sha", false, true},
                                         DamagedDocument{"ChangedToTheSameLength", "{\"Shards\":9}", false, true},
                                         DamagedDocument{"EmptiedBesideOldMetadata", "", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A game never written reads successfully as zero bytes, so an emptied one must answer with an
// error or the caller could start the player afresh. With one commit there is no version before to
// go back to.
TEST_F(StoreRepairTest, AnEmptiedGameWithNothingBeforeItIsRefusedNotTakenForANewAccount) {
    LogCapture log;
    Commit("{\"Shards\":1}");
    WriteFile(File("game_save_name"), Bytes(""));
    LocalSavedGameStore store = Launch();
    EXPECT_EQ(store.Open("game_save_name").status, SavedGameStatus::InternalError);
    EXPECT_EQ(store.Read("game_save_name").status, SavedGameStatus::InternalError);
    // A write may still replace it, but the empty file never becomes the version before.
    ASSERT_EQ(store.Commit("game_save_name", SavedGameMetadataUpdate::NoChange(), Bytes("{\"Shards\":2}")).status,
              SavedGameStatus::Success);
    EXPECT_FALSE(std::filesystem::exists(File("game_save_name.previous")));
}

TEST_F(StoreRepairTest, AFifoInPlaceOfTheGameIsRefusedWithoutWaitingAndTheVersionBeforeLoads) {
    LogCapture log;
    Commit("{\"Shards\":1}");
    Commit("{\"Shards\":2}");
    std::filesystem::remove(File("game_save_name"));
    // Opening a FIFO for reading normally blocks until a writer opens it, so a plain read here
    // could hang the launch.
    ASSERT_EQ(::mkfifo(File("game_save_name").c_str(), 0600), 0);
    // Should a read wait on the FIFO, a writer comes and goes so the test ends rather than hangs.
    std::atomic<bool> done{false};
    // No ASSERT may stand between here and the join: leaving the test with the thread still
    // joinable would end the process.
    std::thread unblocker([&] {
        while (!done) {
            // O_NONBLOCK makes this fail at once while no reader waits. When the repair has put a
            // regular file back, the open succeeds and writes nothing.
            int fd = ::open(File("game_save_name").c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    LocalSavedGameStore store = Launch();
    auto read = store.Read("game_save_name");
    done = true;
    unblocker.join();
    EXPECT_EQ(read.status, SavedGameStatus::Success);
    EXPECT_EQ(read.value, Bytes("{\"Shards\":1}"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "not a regular file"));
    EXPECT_TRUE(std::filesystem::is_regular_file(File("game_save_name")));
}

TEST_F(StoreRepairTest, TemporaryFilesOfAKilledWriteGoAtTheNextLaunch) {
    Commit("old");
    WriteFile(File("game_save_name~tmp-Ab12Cd"), Bytes("half of the n"));
    WriteFile(File("game_save_name.meta.json~tmp-Ef34Gh"), Bytes("{\"form"));
    // A read alone has to clear the leftovers; no further commit is needed.
    EXPECT_EQ(Launch().Read("game_save_name").value, Bytes("old"));
    EXPECT_FALSE(std::filesystem::exists(File("game_save_name~tmp-Ab12Cd")));
    EXPECT_FALSE(std::filesystem::exists(File("game_save_name.meta.json~tmp-Ef34Gh")));
}

struct ReadOnlyCase {
    const char* name;
    bool lockFileThere;
};
void PrintTo(const ReadOnlyCase& c, std::ostream* out) { *out << c.name; }


class ReadOnlyGameTest : public StoreRepairTest, public testing::WithParamInterface<ReadOnlyCase> {
protected:
    // Owner rights come back before folder_ is destroyed, so its contents can be removed. The
    // error is ignored because a skipped test never created the account folder.
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::permissions(folder_.Path() / "a1", std::filesystem::perms::owner_all, ignored);
    }
};

TEST_P(ReadOnlyGameTest, LoadsWithoutWriteAccess) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores file modes";
    Commit("progress");
    // With the folder read-only no lock file can be created, so the store has to read without one.
    if (!GetParam().lockFileThere) std::filesystem::remove(File(LocalSavedGameStore::kLockFileName));
    // Mode 0555 on the folder still allows listing and opening, but no creating, renaming or
    // removing; 0444 stops writes to the files themselves.
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path() / "a1")) {
        ::chmod(entry.path().c_str(), 0444);
    }
    ::chmod((folder_.Path() / "a1").c_str(), 0555);
    LocalSavedGameStore store = Launch();
    EXPECT_EQ(store.Open("game_save_name").status, SavedGameStatus::Success);
    auto read = store.Read("game_save_name");
    EXPECT_EQ(read.status, SavedGameStatus::Success);
    EXPECT_EQ(read.value, Bytes("progress"));
}

INSTANTIATE_TEST_SUITE_P(Folders, ReadOnlyGameTest,
                         testing::Values(ReadOnlyCase{"WithItsLockFile", true}, ReadOnlyCase{"WithoutALockFile", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
