#pragma once

#include <chrono>
#include <filesystem>

namespace engine {

// An flock on the account's lock file, held while this object lives. Readers share
// it; a commit holds it alone, so two processes of one account never interleave a
// write. Waits at most the given time for another holder to finish (and is quiet
// about a wait of zero). In a read-only folder without a lock file the outcome is
// Unlocked: nobody can write there.
class AccountLock {
public:
    enum class Mode { Shared, Exclusive };
    enum class Outcome { Held, Unlocked, TimedOut, Failed };

    AccountLock(const std::filesystem::path& file, Mode mode, std::chrono::milliseconds wait);
    ~AccountLock();
    AccountLock(const AccountLock&) = delete;
    AccountLock& operator=(const AccountLock&) = delete;

    Outcome Result() const { return outcome_; }

private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::Failed;
};

}  // namespace engine
