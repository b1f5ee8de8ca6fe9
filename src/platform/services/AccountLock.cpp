#include "platform/services/AccountLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include "platform/core/Log.h"

namespace engine {

namespace {

constexpr std::chrono::milliseconds kRetryPause{2};

}  // namespace

AccountLock::AccountLock(const std::filesystem::path& file, Mode mode, std::chrono::milliseconds wait) {
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        Log::Error("Local cloud store: cannot open the lock " + file.string() + ": " + std::strerror(errno));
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
            Log::Error("Local cloud store: cannot lock " + file.string() + ": " + std::strerror(errno));
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            Log::Warning("Local cloud store: " + file.string() + " stayed locked by another writer");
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
