#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

struct FileRead {
    enum class Outcome { Read, Missing, TooLarge, NotRegular, Failed };
    Outcome outcome = Outcome::Failed;
    std::vector<std::uint8_t> bytes;
};

// Durable whole-file writes: a file is never changed in place. New contents go to
// a temporary file beside the target, flushed, then renamed over it, so a crash
// leaves either the old or the new file. Failures are logged with the path.
class AtomicFile {
public:
    // Part of every temporary file's name; no saved-game or account name can hold '~'.
    static constexpr std::string_view kTemporaryMarker = "~tmp-";

    // Opens regular files only, and never waits in the open (a FIFO is NotRegular).
    static FileRead Read(const std::filesystem::path& file, std::size_t maxBytes);
    // A new temporary file beside `target` holding `bytes`, flushed to disk; empty on failure.
    static std::filesystem::path WriteTemporary(const std::filesystem::path& target,
                                                std::span<const std::uint8_t> bytes);
    // Keeps the current `target`, if any, as `backup` (none when empty), then renames `temporary` over `target`.
    static bool Replace(const std::filesystem::path& temporary, const std::filesystem::path& target,
                        const std::filesystem::path& backup);
    static bool Rename(const std::filesystem::path& temporary, const std::filesystem::path& target);

    enum class LinkOutcome { Linked, Exists, Missing, Failed };
    // Gives `existing`'s contents the new name `link`; never replaces a file already there.
    static LinkOutcome LinkNew(const std::filesystem::path& existing, const std::filesystem::path& link);

    // A new file `copy` holding `bytes`, written in full before it gets its name; never replaces a file.
    static LinkOutcome CopyNew(std::span<const std::uint8_t> bytes, const std::filesystem::path& copy);

    // Flushes the folder's entries (the renames) to disk.
    static bool SyncFolder(const std::filesystem::path& folder);
    // Removes temporary files a crashed write left; only while no write can be running.
    static void RemoveTemporaries(const std::filesystem::path& folder);
};

}  // namespace engine
