/*
 * Checks that a save the on-disk store refuses is written later with the newest values. Each case
 * lets a fresh account store its first record, blocks the account folder, saves, and clears the
 * obstacle while frames go on running. Work moves on only through Runtime::RunFrame, whose
 * registered pump delivers the answers, so an expectation holds only after enough frames. The
 * outcome is read from the stored file and from the log lines the fixture collects.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>

#include "DataFixture.h"
#include "platform/core/Runtime.h"
#include "platform/services/AccountLock.h"
#include "platform/services/GameServices.h"
#include "platform/services/GameServicesPump.h"
#include "platform/services/LocalGameServicesClient.h"
#include "platform/services/LocalSavedGameStore.h"
#include "support/TemporaryFolder.h"

namespace {

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A signed-in player on the real local store, frame by frame; each frame first lets
// the store's thread finish what was asked, as a headless run does.
class CloudSaverLocalStoreTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // Set after the base SetUp, which installs a sink of its own. This one keeps lines of
        // every level, because the test looks for both a failure and a success line.
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
        runtime = std::make_unique<engine::Runtime>();
        runtime->AddSubsystem(std::make_unique<engine::GameServicesPump>(std::chrono::seconds(10)));
        engine::LocalStoreOptions quick;
        // Keeps the wait for a held lock short, so the case in which the test itself holds the
        // lock is refused within a few frames.
        quick.lockWait = std::chrono::milliseconds(20);
        auto client = std::make_unique<engine::LocalGameServicesClient>(engine::LocalAccount{"a1", "N", false},
                                                                        folder.Path(), quick);
        // The plain pointer is taken before ownership moves to GameServices, and it must not be
        // used after TearDown installs nullptr.
        services = client.get();
        engine::GameServices::Install(std::move(client));
        services->Initialize({true});
        services->Activate();
        services->Authenticate([](bool) {});
        Frames(1);
    }
    void TearDown() override {
        std::error_code ignored;
        // Gives the folder its modes back in case a test ended while it was blocked, so the
        // temporary folder can be removed. The error_code overload does not throw when there is no
        // account folder.
        std::filesystem::permissions(Account(), std::filesystem::perms::owner_all, ignored);
        engine::GameServices::Install(nullptr);
        runtime.reset();
        DataFixture::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->RunFrame(0.1);
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::filesystem::path Account() const { return folder.Path() / "a1"; }

    support::TemporaryFolder folder;
    std::unique_ptr<engine::Runtime> runtime;
    engine::GameServicesClient* services = nullptr;
    std::vector<std::string> lines;
};

struct WriteBlocker {
    const char* name;
    bool needsModes;  // relies on file modes, which root ignores
    std::function<void(const std::filesystem::path& account, std::optional<engine::AccountLock>& lock)> block;
    std::function<void(const std::filesystem::path& account, std::optional<engine::AccountLock>& lock)> unblock;
};
void PrintTo(const WriteBlocker& c, std::ostream* out) { *out << c.name; }


class FailedWriteRetry : public CloudSaverLocalStoreTest, public testing::WithParamInterface<WriteBlocker> {};

TEST_P(FailedWriteRetry, WritesTheNewestProgressFiveSecondsLaterOnceTheStoreTakesItAgain) {
    const WriteBlocker& c = GetParam();
    if (c.needsModes && ::geteuid() == 0) GTEST_SKIP() << "root ignores file modes";
    Player_Data::CheckUser();  // a fresh account: the fresh record is written
    Frames(5);
    ASSERT_TRUE(Player_Data::_Loaded);
    ASSERT_TRUE(std::filesystem::exists(Account() / "game_save_name"));

    // The lock lives in the test body because it has to stay held between block and unblock. The
    // folder case leaves it empty.
    std::optional<engine::AccountLock> lock;
    c.block(Account(), lock);
    Player_Data::Shards(77);
    Player_Data::SaveGame();
    Frames(3);
    EXPECT_TRUE(Logged("Error "));
    EXPECT_FALSE(Player_Data::syncedPlayer);
    // No SaveGame follows this change, so the value reaches the file only if the delayed write
    // builds its text anew instead of repeating the refused one.
    Player_Data::Zollar(5);  // progress made while the write waits
    // At 0.1 s a frame, the obstacle goes 2.3 s after the save, before the retry is due. The 40
    // frames that follow bring the total to 6.3 s, past the five seconds.
    Frames(20);
    c.unblock(Account(), lock);
    Frames(40);
    const std::string stored = FileText(Account() / "game_save_name");
    EXPECT_NE(stored.find("\"Shards\":77"), std::string::npos);
    EXPECT_NE(stored.find("\"Zollar\":5"), std::string::npos);
    EXPECT_TRUE(Logged("Game game_save_name written"));
}

INSTANTIATE_TEST_SUITE_P(
    Blockers, FailedWriteRetry,
    testing::Values(
        WriteBlocker{"FolderNotWritable", true,
                     [](const std::filesystem::path& account, std::optional<engine::AccountLock>&) {
                         ::chmod(account.c_str(), 0500);
                     },
                     [](const std::filesystem::path& account, std::optional<engine::AccountLock>&) {
                         ::chmod(account.c_str(), 0700);
                     }},
        WriteBlocker{"AnotherCopyHoldsTheAccount", false,
                     [](const std::filesystem::path& account, std::optional<engine::AccountLock>& lock) {
                         // Takes the store's own lock file exclusively, without waiting, and holds
                         // it until unblock resets the optional.
                         lock.emplace(account / engine::LocalSavedGameStore::kLockFileName,
                                      engine::AccountLock::Mode::Exclusive, std::chrono::milliseconds(0));
                     },
                     [](const std::filesystem::path&, std::optional<engine::AccountLock>& lock) { lock.reset(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
