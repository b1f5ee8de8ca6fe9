#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/services/AccountLock.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/SavedGameMetadata.h"
#include "platform/services/SavedGameMetadataUpdate.h"
#include "platform/services/SavedGameStatus.h"

namespace engine {

template <typename T>
struct StoreAnswer {
    SavedGameStatus status = SavedGameStatus::InternalError;
    T value{};
};

struct LocalStoreOptions {
    // How long a request waits for another process of the account to finish its commit.
    std::chrono::milliseconds lockWait{2000};
    // The time written as "last modified" and into preserved copies' names; empty: the system clock.
    std::function<std::chrono::system_clock::time_point()> clock;
};

// One account's saved games in a folder of the local cloud store, <root>/<account>/:
//   <name>                      the bytes exactly as committed
//   <name>.meta.json            its metadata (SavedGameMetadataFile)
//   <name>.previous             the version before (and <name>.meta.json.previous)
//   <name>.<label>-<UTC time>   a preserved copy, never replaced ("-2", "-3"... when taken in one second)
//   account.lock                flocked: shared by reads, held alone by a commit
//   <name>.unreadable-<time>    a damaged version the store moved aside (and <name>.meta.json.unreadable-<time>)
// A game never written reads as zero bytes. Nothing is changed in place, so a crash
// leaves the old or the new version. The metadata holds the length and checksum of
// its bytes: a document that does not match is damaged, and the store falls back to
// the version before; damaged metadata is rebuilt. Damaged files are copied aside
// first, and never rotated into ".previous". Reading needs no write access. Requests
// run at once, on the calling thread (the client gives the store a thread of its own).
class LocalSavedGameStore {
public:
    static constexpr std::size_t kMaxBytes = 64u * 1024u * 1024u;
    static constexpr const char* kLockFileName = "account.lock";

    LocalSavedGameStore(std::filesystem::path root, std::string accountId, LocalStoreOptions options = {});

    StoreAnswer<SavedGameMetadata> Open(const std::string& name);
    StoreAnswer<SavedGameBytes> Read(const std::string& name);
    StoreAnswer<SavedGameMetadata> Commit(const std::string& name, const SavedGameMetadataUpdate& update,
                                          const SavedGameBytes& bytes);
    // Answers the copy's file name; BadInputError when nothing is stored under `name`.
    StoreAnswer<std::string> PreserveCurrentVersion(const std::string& name, const std::string& label);

    const std::filesystem::path& AccountFolder() const { return folder_; }

private:
    // The version a request works on, after any repair.
    struct Version {
        SavedGameMetadata game;
        SavedGameBytes bytes;
        bool rotatable = false;     // a good document is on disk: a commit keeps it as ".previous"
        bool unreadable = false;    // damaged with nothing good to fall back to
        bool repairNeeded = false;  // found under a shared lock; ask again holding it alone
    };
    enum class Repair { Later, OnDisk, InMemory };

    // Checks the names, makes the folder and takes the lock; the status that refuses, or Success.
    SavedGameStatus Begin(const std::string& name, AccountLock::Mode mode, std::optional<AccountLock>& lock);
    // Takes the shared lock and the current version, repaired under the lock held alone when needed.
    StoreAnswer<Version> CurrentForReading(const std::string& name);
    StoreAnswer<Version> Current(const std::string& name, Repair repair);
    StoreAnswer<Version> FallBack(const std::string& name, const SavedGameMetadata& described,
                                  const FileRead& document, Repair repair);
    void WriteRepair(const std::string& name, const Version& version, bool document);
    // A copy of damaged bytes beside them, once per content; its name, or empty.
    std::string KeepCopy(const std::string& fileName, const std::string& label, const SavedGameBytes& bytes);
    void RemoveLeftTemporariesOnce();
    bool WriteVersion(const std::string& name, const SavedGameMetadata& game, const SavedGameBytes& bytes,
                      bool rotate);
    std::filesystem::path PathOf(const std::string& fileName) const { return folder_ / fileName; }
    std::chrono::system_clock::time_point Now() const;

    std::filesystem::path root_;
    std::string accountId_;
    std::filesystem::path folder_;
    LocalStoreOptions options_;
    bool tidied_ = false;
};

}  // namespace engine
