#include "platform/services/LocalSavedGameStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <span>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/SavedGameMetadataFile.h"
#include "platform/services/StoreNames.h"

namespace engine {

namespace {

constexpr std::size_t kMaxMetadataBytes = 1024 * 1024;
constexpr int kMaxCopiesPerSecond = 1000;

std::string MetadataName(const std::string& name) { return name + ".meta.json"; }
std::string BackupName(const std::string& fileName) { return fileName + ".previous"; }

std::string UtcStamp(std::chrono::system_clock::time_point when) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    char text[32] = "00000000T000000Z";
    if (gmtime_r(&seconds, &utc) != nullptr) std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::span<const std::uint8_t> BytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

SavedGameStatus StatusOf(AccountLock::Outcome outcome) {
    switch (outcome) {
        case AccountLock::Outcome::Held: return SavedGameStatus::Success;
        case AccountLock::Outcome::TimedOut: return SavedGameStatus::TimeoutError;
        case AccountLock::Outcome::Failed: return SavedGameStatus::InternalError;
    }
    return SavedGameStatus::InternalError;
}

}  // namespace

LocalSavedGameStore::LocalSavedGameStore(std::filesystem::path root, std::string accountId,
                                         LocalStoreOptions options)
    : root_(std::move(root)), accountId_(std::move(accountId)), options_(std::move(options)) {
    // A refused id never names a folder, not even one outside the store.
    if (IsValidAccountId(accountId_)) folder_ = root_ / accountId_;
}

std::chrono::system_clock::time_point LocalSavedGameStore::Now() const {
    return options_.clock ? options_.clock() : std::chrono::system_clock::now();
}

SavedGameStatus LocalSavedGameStore::Begin(const std::string& name, AccountLock::Mode mode,
                                           std::optional<AccountLock>& lock) {
    if (folder_.empty()) {
        Log::Error("Local cloud store: refused the account id \"" + accountId_ + "\"");
        return SavedGameStatus::BadInputError;
    }
    if (!IsValidSavedGameName(name)) {
        Log::Warning("Local cloud store: refused the saved-game name \"" + name + "\"");
        return SavedGameStatus::BadInputError;
    }
    std::error_code error;
    std::filesystem::create_directories(root_, error);
    if (error) {
        Log::Error("Local cloud store: cannot make the folder " + root_.string() + ": " + error.message());
        return SavedGameStatus::InternalError;
    }
    if (::mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST) {
        Log::Error("Local cloud store: cannot make the folder " + folder_.string() + ": " + std::strerror(errno));
        return SavedGameStatus::InternalError;
    }
    lock.emplace(PathOf(kLockFileName), mode, options_.lockWait);
    return StatusOf(lock->Result());
}

StoreAnswer<SavedGameMetadata> LocalSavedGameStore::StoredMetadata(const std::string& name) {
    const std::filesystem::path file = PathOf(MetadataName(name));
    FileRead read = AtomicFile::Read(file, kMaxMetadataBytes);
    if (read.outcome == FileRead::Outcome::Missing) {
        // Never written, or the first commit stopped between its two renames.
        return {SavedGameStatus::Success, SavedGameMetadata::Named(name, name)};
    }
    if (read.outcome != FileRead::Outcome::Read) return {};
    std::optional<SavedGameMetadata> game = SavedGameMetadataFile::Parse(read.bytes, name);
    if (!game) {
        Log::Error("Local cloud store: the metadata file " + file.string() +
                   " is damaged; the saved game is left as it is");
        return {};
    }
    std::error_code error;
    if (!std::filesystem::exists(PathOf(name), error)) {
        Log::Error("Local cloud store: the saved game " + PathOf(name).string() +
                   " is missing beside its metadata (see " + BackupName(name) + ")");
        return {};
    }
    return {SavedGameStatus::Success, std::move(*game)};
}

StoreAnswer<SavedGameMetadata> LocalSavedGameStore::Open(const std::string& name) {
    std::optional<AccountLock> lock;
    if (SavedGameStatus refused = Begin(name, AccountLock::Mode::Shared, lock); refused != SavedGameStatus::Success) {
        return {refused, SavedGameMetadata::Named(name)};
    }
    StoreAnswer<SavedGameMetadata> answer = StoredMetadata(name);
    answer.value.filename = name;
    answer.value.isOpen = answer.status == SavedGameStatus::Success;
    return answer;
}

StoreAnswer<SavedGameBytes> LocalSavedGameStore::Read(const std::string& name) {
    std::optional<AccountLock> lock;
    if (SavedGameStatus refused = Begin(name, AccountLock::Mode::Shared, lock); refused != SavedGameStatus::Success) {
        return {refused, {}};
    }
    if (SavedGameStatus stored = StoredMetadata(name).status; stored != SavedGameStatus::Success) return {stored, {}};
    FileRead read = AtomicFile::Read(PathOf(name), kMaxBytes);
    switch (read.outcome) {
        case FileRead::Outcome::Read: return {SavedGameStatus::Success, std::move(read.bytes)};
        case FileRead::Outcome::Missing: return {SavedGameStatus::Success, {}};
        case FileRead::Outcome::TooLarge:
        case FileRead::Outcome::Failed: break;
    }
    return {};
}

StoreAnswer<SavedGameMetadata> LocalSavedGameStore::Commit(const std::string& name,
                                                           const SavedGameMetadataUpdate& update,
                                                           const SavedGameBytes& bytes) {
    if (bytes.size() > kMaxBytes) {
        Log::Warning("Local cloud store: refused " + std::to_string(bytes.size()) + " bytes for " + name);
        return {SavedGameStatus::BadInputError, SavedGameMetadata::Named(name)};
    }
    std::optional<AccountLock> lock;
    if (SavedGameStatus refused = Begin(name, AccountLock::Mode::Exclusive, lock);
        refused != SavedGameStatus::Success) {
        return {refused, SavedGameMetadata::Named(name)};
    }
    AtomicFile::RemoveTemporaries(folder_);
    StoreAnswer<SavedGameMetadata> stored = StoredMetadata(name);
    if (stored.status != SavedGameStatus::Success) return {stored.status, SavedGameMetadata::Named(name)};
    SavedGameMetadata game = update.AppliedTo(std::move(stored.value), Now());
    if (!WriteVersion(name, game, bytes)) return {SavedGameStatus::InternalError, SavedGameMetadata::Named(name)};
    return {SavedGameStatus::Success, std::move(game)};
}

bool LocalSavedGameStore::WriteVersion(const std::string& name, const SavedGameMetadata& game,
                                       const SavedGameBytes& bytes) {
    const std::filesystem::path data = PathOf(name);
    const std::filesystem::path metadata = PathOf(MetadataName(name));
    const std::filesystem::path dataTemporary = AtomicFile::WriteTemporary(data, bytes);
    if (dataTemporary.empty()) return false;
    const std::filesystem::path metadataTemporary =
        AtomicFile::WriteTemporary(metadata, BytesOf(SavedGameMetadataFile::Text(game)));
    bool written = !metadataTemporary.empty() && AtomicFile::Replace(dataTemporary, data, PathOf(BackupName(name))) &&
                   AtomicFile::Replace(metadataTemporary, metadata, PathOf(BackupName(MetadataName(name))));
    if (!written) {
        ::unlink(dataTemporary.c_str());
        if (!metadataTemporary.empty()) ::unlink(metadataTemporary.c_str());
        return false;
    }
    return AtomicFile::SyncFolder(folder_);
}

StoreAnswer<std::string> LocalSavedGameStore::PreserveCurrentVersion(const std::string& name,
                                                                     const std::string& label) {
    if (!IsValidSavedGameName(label)) {
        Log::Warning("Local cloud store: refused the copy label \"" + label + "\"");
        return {SavedGameStatus::BadInputError, {}};
    }
    std::optional<AccountLock> lock;
    if (SavedGameStatus refused = Begin(name, AccountLock::Mode::Exclusive, lock);
        refused != SavedGameStatus::Success) {
        return {refused, {}};
    }
    const std::string stem = name + "." + label + "-" + UtcStamp(Now());
    for (int copy = 1; copy <= kMaxCopiesPerSecond; ++copy) {
        std::string copyName = copy == 1 ? stem : stem + "-" + std::to_string(copy);
        switch (AtomicFile::LinkNew(PathOf(name), PathOf(copyName))) {
            case AtomicFile::LinkOutcome::Linked:
                if (!AtomicFile::SyncFolder(folder_)) return {};
                Log::Info("Local cloud store: kept a copy of " + name + " as " + copyName);
                return {SavedGameStatus::Success, std::move(copyName)};
            case AtomicFile::LinkOutcome::Exists: continue;
            case AtomicFile::LinkOutcome::Missing:
                Log::Warning("Local cloud store: nothing stored as " + name + " to keep a copy of");
                return {SavedGameStatus::BadInputError, {}};
            case AtomicFile::LinkOutcome::Failed: return {};
        }
    }
    return {};
}

}  // namespace engine
