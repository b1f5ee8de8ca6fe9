/*
 * Keeps a saved game as a document and a metadata file with the document's length and checksum,
 * and judges one by the other when a game is opened, read or committed. Begin comes before the
 * game's files are touched: it checks the names, makes the folders and fills the lock, which the
 * caller keeps until it is done with them. Open and Read look under a shared lock and take it
 * alone only when Current asks for a repair; Commit and PreserveCurrentVersion take it alone from
 * the start. Current hands a bad document to FallBack, and WriteRepair puts the result on disk.
 */
#include "platform/services/LocalSavedGameStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <span>
#include <system_error>
#include <utility>

#include "platform/services/SavedGameMetadataFile.h"
#include "platform/services/StoreLog.h"
#include "platform/services/StoreNames.h"

namespace engine {

namespace {

// A metadata file over this limit counts as damaged and is rebuilt, whereas a document over
// kMaxBytes makes the request fail.
constexpr std::size_t kMaxMetadataBytes = 1024 * 1024;
constexpr int kMaxCopiesPerSecond = 1000;
constexpr const char* kUnreadableLabel = "unreadable";

std::string MetadataName(const std::string& name) { return name + ".meta.json"; }
std::string BackupName(const std::string& fileName) { return fileName + ".previous"; }

std::string UtcStamp(std::chrono::system_clock::time_point when) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    // This text stands when gmtime_r cannot convert the time, so a copy still gets a name of the
    // usual shape. Nine seconds past midnight UTC gives a stamp ending in T000009Z.
    char text[32] = "00000000T000000Z";
    if (gmtime_r(&seconds, &utc) != nullptr) std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// The span borrows the string's memory. A temporary string may be passed only where the span is
// used up within the same full expression, as the calls to WriteTemporary do.
std::span<const std::uint8_t> BytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

SavedGameStatus StatusOf(AccountLock::Outcome outcome) {
    switch (outcome) {
        case AccountLock::Outcome::Held:
        // Unlocked lets the request go on without the lock. Callers look at the lock's result
        // again and then repair in memory instead of on disk.
        case AccountLock::Outcome::Unlocked: return SavedGameStatus::Success;
        case AccountLock::Outcome::TimedOut: return SavedGameStatus::TimeoutError;
        case AccountLock::Outcome::Failed: return SavedGameStatus::InternalError;
    }
    return SavedGameStatus::InternalError;
}

// A missing, oversized or failed read gives the same empty result as text that does not parse, so
// callers have one case for "no usable metadata".
std::optional<SavedGameMetadataFile::Contents> MetadataIn(const FileRead& read, const std::string& name) {
    if (read.outcome != FileRead::Outcome::Read) return std::nullopt;
    return SavedGameMetadataFile::Read(read.bytes, name);
}

std::string WhatIsWrong(const FileRead& document) {
    switch (document.outcome) {
        case FileRead::Outcome::Missing: return "missing";
        case FileRead::Outcome::NotRegular: return "not a regular file";
        default: break;
    }
    // Current turns away Failed and TooLarge before FallBack asks, so the bytes can be judged
    // here.
    return document.bytes.empty() ? "empty" : "not what was written (its length or checksum differs)";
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
    // The constructor leaves folder_ empty for a refused id. This check has to precede every use
    // of PathOf, which would otherwise give a path relative to the working directory.
    if (folder_.empty()) {
        StoreLog::Error("Local cloud store: refused the account id \"" + accountId_ + "\"");
        return SavedGameStatus::BadInputError;
    }
    if (!IsValidSavedGameName(name)) {
        StoreLog::Warning("Local cloud store: refused the saved-game name \"" + name + "\"");
        return SavedGameStatus::BadInputError;
    }
    std::error_code error;
    std::filesystem::create_directories(root_, error);
    if (error) {
        StoreLog::Error("Local cloud store: cannot make the folder " + root_.string() + ": " + error.message());
        return SavedGameStatus::InternalError;
    }
    // The account's folder is open to its owner only. EEXIST is the ordinary case from the second
    // request on.
    if (::mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST) {
        StoreLog::Error("Local cloud store: cannot make the folder " + folder_.string() + ": " +
                        std::strerror(errno));
        return SavedGameStatus::InternalError;
    }
    // Tidying takes the same lock file alone and lets it go on return, so it must come before this
    // request's own lock: the two would conflict even within one process.
    RemoveLeftTemporariesOnce();
    lock.emplace(PathOf(kLockFileName), mode, options_.lockWait);
    return StatusOf(lock->Result());
}

void LocalSavedGameStore::RemoveLeftTemporariesOnce() {
    // What a killed write left goes at the first request, when no other copy of the game is writing.
    if (tidied_) return;
    // Set before the attempt, so a lock held elsewhere does not lead to a new try at each request.
    // Commit removes leftovers itself anyway.
    tidied_ = true;
    // The wait of zero keeps tidying from delaying the request: if another process holds the lock,
    // the leftovers simply stay.
    AccountLock alone(PathOf(kLockFileName), AccountLock::Mode::Exclusive, std::chrono::milliseconds(0));
    if (alone.Result() == AccountLock::Outcome::Held) AtomicFile::RemoveTemporaries(folder_);
}

StoreAnswer<LocalSavedGameStore::Version> LocalSavedGameStore::CurrentForReading(const std::string& name) {
    std::optional<AccountLock> lock;
    if (SavedGameStatus refused = Begin(name, AccountLock::Mode::Shared, lock); refused != SavedGameStatus::Success) {
        return {refused, {}};
    }
    StoreAnswer<Version> answer;
    StoreLog::Lines lines;
    {
        // Holds back what the first look logs. The lines are replayed if its answer stands and
        // dropped if a repair follows, because the second look logs its own.
        StoreLog keeping;
        answer = Current(name, Repair::Later);
        lines = keeping.Take();
    }
    if (answer.status != SavedGameStatus::Success || !answer.value.repairNeeded) {
        StoreLog::Replay(lines);
        return answer;
    }
    // A repair writes: it waits until no one else reads, then looks again.
    lock.reset();
    // Another process may commit or repair between the two locks, so nothing from the first look
    // is reused, and the second may find nothing left to mend.
    SavedGameStatus alone = Begin(name, AccountLock::Mode::Exclusive, lock);
    if (alone != SavedGameStatus::Success) return {alone, {}};
    // Without the lock held, writing could collide with another process, so the repair then stays
    // in memory.
    return Current(name, lock->Result() == AccountLock::Outcome::Held ? Repair::OnDisk : Repair::InMemory);
}

StoreAnswer<LocalSavedGameStore::Version> LocalSavedGameStore::Current(const std::string& name, Repair repair) {
    const std::filesystem::path metadataFile = PathOf(MetadataName(name));
    FileRead metadata = AtomicFile::Read(metadataFile, kMaxMetadataBytes);
    FileRead document = AtomicFile::Read(PathOf(name), kMaxBytes);
    // A failed read or an oversized document is no proof of damage, so neither starts a repair.
    // The empty answer carries InternalError, the default of StoreAnswer.
    if (metadata.outcome == FileRead::Outcome::Failed || document.outcome == FileRead::Outcome::Failed ||
        document.outcome == FileRead::Outcome::TooLarge) {
        return {};  // logged; left as it is
    }
    Version version;
    version.game = SavedGameMetadata::Named(name, name);
    if (metadata.outcome == FileRead::Outcome::Missing) {
        // Never written, or the first commit stopped between its two renames.
        if (document.outcome == FileRead::Outcome::Missing) return {SavedGameStatus::Success, std::move(version)};
        // Bytes that were read are accepted as they are, since without metadata there is no
        // checksum to test them against. Something unreadable under that name goes to FallBack.
        if (document.outcome != FileRead::Outcome::Read) return FallBack(name, version.game, document, repair);
        version.bytes = std::move(document.bytes);
        version.rotatable = true;
        return {SavedGameStatus::Success, std::move(version)};
    }

    std::optional<SavedGameMetadataFile::Contents> described = MetadataIn(metadata, name);
    const bool metadataDamaged = !described;
    std::string rebuiltFrom = "the saved game itself";
    if (metadataDamaged) {
        // The metadata is derived data: the version before gives back its description and play time.
        described = MetadataIn(AtomicFile::Read(PathOf(BackupName(MetadataName(name))), kMaxMetadataBytes), name);
        if (described) {
            // The backup's length and checksum belong to the version before. Kept, they would
            // condemn a good current document.
            described->data.reset();
            rebuiltFrom = BackupName(MetadataName(name));
        } else {
            // With neither metadata file usable, the game keeps just its name and counts as
            // modified now.
            described = SavedGameMetadataFile::Contents{version.game, std::nullopt};
            described->game.lastModifiedTimestamp = Now();
        }
    }
    // Sound metadata without its document fails the request and leaves the files alone. If the
    // metadata is damaged too, the missing document goes on to FallBack instead.
    if (document.outcome == FileRead::Outcome::Missing && !metadataDamaged) {
        StoreLog::Error("Local cloud store: the saved game " + PathOf(name).string() +
                        " is missing beside its metadata (see " + BackupName(name) + ")");
        return {};
    }
    bool good = document.outcome == FileRead::Outcome::Read &&
                SavedGameMetadataFile::Describes(*described, document.bytes);
    if (good && !described->data && document.bytes.empty()) {
        // Without a length to go by: the game never writes an empty document, so an
        // empty one beside an earlier version is damage, not a fresh account.
        FileRead previous = AtomicFile::Read(PathOf(BackupName(name)), kMaxBytes);
        // With an empty document and 300 bytes in ".previous", good turns false and FallBack
        // brings the 300 bytes back. With no ".previous", or an empty one, the empty document
        // stands.
        good = !(previous.outcome == FileRead::Outcome::Read && !previous.bytes.empty());
    }
    if (!good) return FallBack(name, described->game, document, repair);

    version.game = described->game;
    version.bytes = std::move(document.bytes);
    version.rotatable = true;
    if (!metadataDamaged) return {SavedGameStatus::Success, std::move(version)};
    // Under the shared lock nothing may be written, so the flag sends CurrentForReading back for
    // the lock held alone.
    if (repair == Repair::Later) {
        version.repairNeeded = true;
        return {SavedGameStatus::Success, std::move(version)};
    }
    StoreLog::Error("Local cloud store: the metadata file " + metadataFile.string() + " is damaged");
    std::string copy;
    if (repair == Repair::OnDisk) {
        // The copy has to be made before WriteRepair renames the new metadata over the damaged
        // file. Only bytes that were actually read can be kept.
        if (metadata.outcome == FileRead::Outcome::Read) {
            copy = KeepCopy(MetadataName(name), kUnreadableLabel, metadata.bytes);
        }
        // False leaves the document alone: it was found good, and only its metadata is rewritten.
        WriteRepair(name, version, false);
    }
    StoreLog::Warning("Local cloud store: rebuilt the metadata of " + name + " from " + rebuiltFrom +
                      (copy.empty() ? std::string() : "; the damaged file is kept as " + copy) +
                      (repair == Repair::OnDisk ? "" : " (not written: the folder is read-only)"));
    return {SavedGameStatus::Success, std::move(version)};
}

StoreAnswer<LocalSavedGameStore::Version> LocalSavedGameStore::FallBack(const std::string& name,
                                                                        const SavedGameMetadata& described,
                                                                        const FileRead& document, Repair repair) {
    Version version;
    version.game = described;
    // This Success carries no bytes. The caller must test repairNeeded before it uses the version.
    if (repair == Repair::Later) {
        version.repairNeeded = true;
        return {SavedGameStatus::Success, std::move(version)};
    }
    StoreLog::Error("Local cloud store: the saved game " + PathOf(name).string() + " is " + WhatIsWrong(document));
    // Runs before WriteRepair replaces the document. An empty one holds nothing worth keeping.
    if (repair == Repair::OnDisk && document.outcome == FileRead::Outcome::Read && !document.bytes.empty()) {
        std::string copy = KeepCopy(name, kUnreadableLabel, document.bytes);
        if (!copy.empty()) StoreLog::Warning("Local cloud store: the damaged version is kept as " + copy);
    }
    FileRead previous = AtomicFile::Read(PathOf(BackupName(name)), kMaxBytes);
    std::optional<SavedGameMetadataFile::Contents> previousDescribed =
        MetadataIn(AtomicFile::Read(PathOf(BackupName(MetadataName(name))), kMaxMetadataBytes), name);
    // If the backup's own metadata is unusable, being non-empty is enough for the backup to be
    // accepted; otherwise its length and checksum must match.
    const bool previousGood = previous.outcome == FileRead::Outcome::Read && !previous.bytes.empty() &&
                              (!previousDescribed || SavedGameMetadataFile::Describes(*previousDescribed, previous.bytes));
    if (!previousGood) {
        StoreLog::Error("Local cloud store: no good version before it to go back to; the saved game is left as it is");
        // Still a Success, so that Commit can write a new version over the damage; Open and Read
        // turn the flag into InternalError. As rotatable stays false, that commit leaves
        // ".previous" as it is.
        version.unreadable = true;
        return {SavedGameStatus::Success, std::move(version)};
    }
    if (previousDescribed) version.game = previousDescribed->game;
    version.bytes = std::move(previous.bytes);
    version.rotatable = true;
    if (repair == Repair::OnDisk) WriteRepair(name, version, true);
    StoreLog::Warning("Local cloud store: went back to the version before, " + BackupName(name) +
                      (repair == Repair::OnDisk ? "" : " (not written: the folder is read-only)"));
    return {SavedGameStatus::Success, std::move(version)};
}

void LocalSavedGameStore::WriteRepair(const std::string& name, const Version& version, bool document) {
    // The document first: stopped between the two, the next look finds the old metadata and repairs again.
    if (document) {
        // Repairs use a plain rename without a backup, so the ".previous" files they draw on stay
        // in place for another try.
        std::filesystem::path temporary = AtomicFile::WriteTemporary(PathOf(name), version.bytes);
        // A failed repair is not reported to the caller: the request is still answered from the
        // version in memory, and the next look finds the damage again.
        if (temporary.empty()) return;
        if (!AtomicFile::Rename(temporary, PathOf(name))) {
            ::unlink(temporary.c_str());
            return;
        }
    }
    const std::filesystem::path metadata = PathOf(MetadataName(name));
    // The text is made from the very bytes of this version, so the length and checksum in it match
    // the document.
    std::filesystem::path temporary =
        AtomicFile::WriteTemporary(metadata, BytesOf(SavedGameMetadataFile::Text(version.game, version.bytes)));
    if (temporary.empty()) return;
    if (!AtomicFile::Rename(temporary, metadata)) ::unlink(temporary.c_str());
    AtomicFile::SyncFolder(folder_);
}

std::string LocalSavedGameStore::KeepCopy(const std::string& fileName, const std::string& label,
                                          const SavedGameBytes& bytes) {
    const std::string stem = fileName + "." + label + "-";
    // Once per content: a damaged version met at every start is kept once.
    std::error_code error;
    // If the folder cannot be opened, the error overload yields an end iterator: the loop is
    // skipped and a new copy is made.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::string existing = entry.path().filename().string();
        // Only names that start with the stem count, and half-written temporaries are passed over.
        // For "slot1" and the label "unreadable" the stem is "slot1.unreadable-".
        if (existing.rfind(stem, 0) != 0 || existing.find(AtomicFile::kTemporaryMarker) != std::string::npos) continue;
        FileRead kept = AtomicFile::Read(entry.path(), kMaxBytes);
        if (kept.outcome == FileRead::Outcome::Read && kept.bytes == bytes) return existing;
    }
    const std::string first = stem + UtcStamp(Now());
    // The first copy takes the bare stamp, the second adds "-2", and the last one tried ends in
    // "-1000". After that the method gives up with an empty name.
    for (int copy = 1; copy <= kMaxCopiesPerSecond; ++copy) {
        std::string copyName = copy == 1 ? first : first + "-" + std::to_string(copy);
        switch (AtomicFile::CopyNew(bytes, PathOf(copyName))) {
            case AtomicFile::LinkOutcome::Linked:
                // A copy whose folder entry could not be synced is reported as not kept, since it
                // might not survive a power loss.
                if (!AtomicFile::SyncFolder(folder_)) return {};
                return copyName;
            // The name is taken, perhaps by other content from the same second, so the loop goes
            // on to the next number.
            case AtomicFile::LinkOutcome::Exists: continue;
            case AtomicFile::LinkOutcome::Missing:
            case AtomicFile::LinkOutcome::Failed: return {};
        }
    }
    return {};
}

StoreAnswer<SavedGameMetadata> LocalSavedGameStore::Open(const std::string& name) {
    StoreAnswer<Version> current = CurrentForReading(name);
    // Damage with nothing to fall back to becomes a failure here, while a game never written opens
    // normally.
    if (current.status == SavedGameStatus::Success && current.value.unreadable) current.status = SavedGameStatus::InternalError;
    if (current.status != SavedGameStatus::Success) return {current.status, SavedGameMetadata::Named(name)};
    SavedGameMetadata game = std::move(current.value.game);
    game.filename = name;
    game.isOpen = true;
    return {SavedGameStatus::Success, std::move(game)};
}

StoreAnswer<SavedGameBytes> LocalSavedGameStore::Read(const std::string& name) {
    StoreAnswer<Version> current = CurrentForReading(name);
    // The empty answer means InternalError, so damaged data is not mistaken for the zero bytes of
    // a game never written.
    if (current.status == SavedGameStatus::Success && current.value.unreadable) return {};
    if (current.status != SavedGameStatus::Success) return {current.status, {}};
    return {SavedGameStatus::Success, std::move(current.value.bytes)};
}

StoreAnswer<SavedGameMetadata> LocalSavedGameStore::Commit(const std::string& name,
                                                           const SavedGameMetadataUpdate& update,
                                                           const SavedGameBytes& bytes) {
    // A larger document could be written but would be refused as TooLarge at the next read.
    // Exactly 67108864 bytes still pass.
    if (bytes.size() > kMaxBytes) {
        StoreLog::Warning("Local cloud store: refused " + std::to_string(bytes.size()) + " bytes for " + name);
        return {SavedGameStatus::BadInputError, SavedGameMetadata::Named(name)};
    }
    std::optional<AccountLock> lock;
    if (SavedGameStatus refused = Begin(name, AccountLock::Mode::Exclusive, lock);
        refused != SavedGameStatus::Success) {
        return {refused, SavedGameMetadata::Named(name)};
    }
    // Must follow Begin: before the lock is taken, a temporary may belong to another process that
    // is still writing.
    AtomicFile::RemoveTemporaries(folder_);
    // Looking at the current version first sets a damaged one aside before it is overwritten, and
    // supplies the metadata that the update is applied to.
    StoreAnswer<Version> current =
        Current(name, lock->Result() == AccountLock::Outcome::Held ? Repair::OnDisk : Repair::InMemory);
    // An unreadable version arrives with Success and passes this test, so a damaged game can be
    // saved again.
    if (current.status != SavedGameStatus::Success) return {current.status, SavedGameMetadata::Named(name)};
    SavedGameMetadata game = update.AppliedTo(std::move(current.value.game), Now());
    game.filename = name;
    // Only a good document becomes the version before; a damaged one never pushes a good one out.
    if (!WriteVersion(name, game, bytes, current.value.rotatable)) {
        return {SavedGameStatus::InternalError, SavedGameMetadata::Named(name)};
    }
    return {SavedGameStatus::Success, std::move(game)};
}

bool LocalSavedGameStore::WriteVersion(const std::string& name, const SavedGameMetadata& game,
                                       const SavedGameBytes& bytes, bool rotate) {
    const std::filesystem::path data = PathOf(name);
    const std::filesystem::path metadata = PathOf(MetadataName(name));
    // Both temporaries are written in full before either real file is touched, so a full disk at
    // this stage leaves the stored pair as it was.
    const std::filesystem::path dataTemporary = AtomicFile::WriteTemporary(data, bytes);
    if (dataTemporary.empty()) return false;
    const std::filesystem::path metadataTemporary =
        AtomicFile::WriteTemporary(metadata, BytesOf(SavedGameMetadataFile::Text(game, bytes)));
    // An empty backup path asks Replace to keep no backup, so the existing ".previous" stays.
    const std::filesystem::path dataBackup = rotate ? PathOf(BackupName(name)) : std::filesystem::path();
    const std::filesystem::path metadataBackup =
        rotate ? PathOf(BackupName(MetadataName(name))) : std::filesystem::path();
    // The order of the tests matters: the document is not replaced unless the metadata temporary
    // exists, nor the metadata unless the document was replaced.
    bool written = !metadataTemporary.empty() && AtomicFile::Replace(dataTemporary, data, dataBackup) &&
                   AtomicFile::Replace(metadataTemporary, metadata, metadataBackup);
    if (!written) {
        ::unlink(dataTemporary.c_str());
        // If the document was already renamed, the unlink before this finds nothing and its error
        // is ignored.
        if (!metadataTemporary.empty()) ::unlink(metadataTemporary.c_str());
        return false;
    }
    // The renames have happened by now, but a failed sync still answers false because they may not
    // be on disk yet.
    return AtomicFile::SyncFolder(folder_);
}

StoreAnswer<std::string> LocalSavedGameStore::PreserveCurrentVersion(const std::string& name,
                                                                     const std::string& label) {
    // The label becomes part of a file name, so it has to pass the same check as a saved game's
    // name.
    if (!IsValidSavedGameName(label)) {
        StoreLog::Warning("Local cloud store: refused the copy label \"" + label + "\"");
        return {SavedGameStatus::BadInputError, {}};
    }
    std::optional<AccountLock> lock;
    if (SavedGameStatus refused = Begin(name, AccountLock::Mode::Exclusive, lock);
        refused != SavedGameStatus::Success) {
        return {refused, {}};
    }
    // Reads the document directly instead of through Current, so the copy holds the bytes as they
    // are stored, damaged or not, and nothing is repaired on the way.
    FileRead current = AtomicFile::Read(PathOf(name), kMaxBytes);
    if (current.outcome == FileRead::Outcome::Missing) {
        StoreLog::Warning("Local cloud store: nothing stored as " + name + " to keep a copy of");
        return {SavedGameStatus::BadInputError, {}};
    }
    if (current.outcome != FileRead::Outcome::Read) return {};
    // If an earlier copy with this label holds the same bytes, its name is answered and no new
    // file appears.
    std::string copyName = KeepCopy(name, label, current.bytes);
    if (copyName.empty()) return {};
    StoreLog::Info("Local cloud store: kept a copy of " + name + " as " + copyName);
    return {SavedGameStatus::Success, std::move(copyName)};
}

}  // namespace engine
