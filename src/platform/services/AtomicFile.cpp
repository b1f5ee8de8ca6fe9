/*
 * Writes whole files through a temporary in the target's own folder, because a rename works only
 * within one file system. The usual order is WriteTemporary, which flushes the contents, then
 * Replace or Rename, which switches the name, then SyncFolder, which makes the switch itself
 * durable. CopyNew does its own write and link, and still needs SyncFolder for the new name.
 * Nothing is kept between calls.
 */
#include "platform/services/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/services/StoreLog.h"

namespace engine {

namespace {

// The caller passes errno in, because building the message could change it.
void LogFailure(std::string_view what, const std::filesystem::path& path, int error) {
    StoreLog::Error("Local cloud store: cannot " + std::string(what) + " " + path.string() + ": " + std::strerror(error));
}

// Closes the descriptor it holds when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closes early to report an error that the destructor would drop. The number is given up
    // first, so the destructor cannot close it again after another thread has been handed the same
    // one.
    bool Close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// A write may take only part of the data: if 600 of 1000 bytes go out, the next call starts at 600
// and offers 400.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

FileRead AtomicFile::Read(const std::filesystem::path& file, std::size_t maxBytes) {
    FileRead result;
    // Non-blocking, so a FIFO or a device in the file's place cannot hold the open up.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.Get() < 0) {
        // A missing file is an ordinary answer and is not logged. Other early returns that set no
        // outcome report Failed, its default.
        if (errno == ENOENT) {
            result.outcome = FileRead::Outcome::Missing;
        } else {
            LogFailure("open", file, errno);
        }
        return result;
    }
    struct stat status {};
    // Asks about the open descriptor, not the path, so the file checked is the one that is read.
    if (::fstat(fd.Get(), &status) != 0) {
        LogFailure("inspect", file, errno);
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        StoreLog::Error("Local cloud store: " + file.string() + " is not a regular file");
        result.outcome = FileRead::Outcome::NotRegular;
        return result;
    }
    std::uint8_t buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            LogFailure("read", file, errno);
            result.bytes.clear();
            return result;
        }
        if (got == 0) break;
        // Counted before appending, so the result never exceeds maxBytes, even if the file grows
        // during the read. With a limit of 100000, a first 65536 bytes fit and a further 34465 are
        // refused; exactly 100000 are accepted.
        if (result.bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            StoreLog::Error("Local cloud store: " + file.string() + " is larger than " + std::to_string(maxBytes) +
                       " bytes; left as it is");
            result.bytes.clear();
            result.outcome = FileRead::Outcome::TooLarge;
            return result;
        }
        result.bytes.insert(result.bytes.end(), buffer, buffer + got);
    }
    result.outcome = FileRead::Outcome::Read;
    return result;
}

std::filesystem::path AtomicFile::WriteTemporary(const std::filesystem::path& target,
                                                 std::span<const std::uint8_t> bytes) {
    std::string name = target.string() + std::string(kTemporaryMarker) + "XXXXXX";
    // mkostemp writes the generated letters over the X's, so `name` holds the real path
    // afterwards.
    Descriptor fd(::mkostemp(name.data(), O_CLOEXEC));
    if (fd.Get() < 0) {
        LogFailure("create a temporary file for", target, errno);
        return {};
    }
    // The flush must come before any rename, or a crash could leave the target's name on contents
    // that never reached the disk.
    bool written = WriteAll(fd.Get(), bytes) && ::fsync(fd.Get()) == 0;
    // Saved now, as Close may overwrite errno; a failed close replaces it only if the write had
    // succeeded.
    int error = errno;
    if (!fd.Close() && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        LogFailure("write", name, error);
        ::unlink(name.c_str());
        return {};
    }
    return name;
}

bool AtomicFile::Replace(const std::filesystem::path& temporary, const std::filesystem::path& target,
                         const std::filesystem::path& backup) {
    if (backup.empty()) return Rename(temporary, target);
    // The backup is a second name for the current file, taken in one rename.
    std::filesystem::path backupLink = backup.string() + std::string(kTemporaryMarker) + "link";
    ::unlink(backupLink.c_str());
    // link cannot replace an existing name but rename can, hence the two steps. The target keeps
    // its name throughout, so a crash here never leaves it missing. ENOENT means there is no
    // current file to keep, and the replacement goes ahead.
    if (::link(target.c_str(), backupLink.c_str()) == 0) {
        if (::rename(backupLink.c_str(), backup.c_str()) != 0) {
            LogFailure("keep the backup", backup, errno);
            ::unlink(backupLink.c_str());
            return false;
        }
    } else if (errno != ENOENT) {
        LogFailure("keep the backup of", target, errno);
        return false;
    }
    return Rename(temporary, target);
}

bool AtomicFile::Rename(const std::filesystem::path& temporary, const std::filesystem::path& target) {
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        LogFailure("replace", target, errno);
        return false;
    }
    return true;
}

AtomicFile::LinkOutcome AtomicFile::LinkNew(const std::filesystem::path& existing,
                                            const std::filesystem::path& link) {
    if (::link(existing.c_str(), link.c_str()) == 0) return LinkOutcome::Linked;
    // link checks and creates in one step, so of two callers racing for a name only one gets
    // Linked.
    if (errno == EEXIST) return LinkOutcome::Exists;
    if (errno == ENOENT) return LinkOutcome::Missing;
    LogFailure("copy " + existing.string() + " to", link, errno);
    return LinkOutcome::Failed;
}

bool AtomicFile::SyncFolder(const std::filesystem::path& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0 || ::fsync(fd.Get()) != 0) {
        LogFailure("flush the folder", folder, errno);
        return false;
    }
    return true;
}

AtomicFile::LinkOutcome AtomicFile::CopyNew(std::span<const std::uint8_t> bytes, const std::filesystem::path& copy) {
    // A file of its own, never a second name of the original: repairing the original leaves the copy as it was.
    const std::filesystem::path temporary = WriteTemporary(copy, bytes);
    if (temporary.empty()) return LinkOutcome::Failed;
    // Removing the temporary name afterwards leaves the contents reachable through `copy`.
    LinkOutcome outcome = LinkNew(temporary, copy);
    ::unlink(temporary.c_str());
    return outcome;
}

void AtomicFile::RemoveTemporaries(const std::filesystem::path& folder) {
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().filename().string().find(kTemporaryMarker) == std::string::npos) continue;
        std::error_code ignored;
        std::filesystem::remove(entry.path(), ignored);
    }
}

}  // namespace engine
