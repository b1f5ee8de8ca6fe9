#include "platform/services/AccountLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include "platform/services/StoreLog.h"

namespace engine {

namespace {

constexpr std::chrono::milliseconds kRetryPause{2};

// flock needs no write access, so an existing lock file is opened for reading: a
// read-only saved game can still be read. Non-blocking, in case something odd sits there.
int OpenLockFile(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0 || errno != ENOENT) return fd;
    return ::open(file.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
}

bool CannotWrite(int error) { return error == EACCES || error == EPERM || error == EROFS; }

}  // namespace

AccountLock::AccountLock(const std::filesystem::path& file, Mode mode, std::chrono::milliseconds wait) {
    fd_ = OpenLockFile(file);
    if (fd_ < 0) {
        if (CannotWrite(errno)) {
            // No lock file and no right to make one: nobody can write here either.
            outcome_ = Outcome::Unlocked;
            return;
        }
        StoreLog::Error("Local cloud store: cannot open the lock " + file.string() + ": " + std::strerror(errno));
        return;
    }
    const int operation = (mode == Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd_, operation) == 0) {
            outcome_ = Outcome::Held;
            return;
        }
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) {
            StoreLog::Error("Local cloud store: cannot lock " + file.string() + ": " + std::strerror(errno));
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            if (wait.count() > 0) {
                StoreLog::Warning("Local cloud store: " + file.string() + " stayed locked by another writer");
            }
            outcome_ = Outcome::TimedOut;
            return;
        }
        std::this_thread::sleep_for(kRetryPause);
    }
}

AccountLock::~AccountLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
