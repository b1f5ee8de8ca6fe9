/*
 * Picks the cloud store's folder from XDG_DATA_HOME, then HOME, then the user's password entry.
 * The overload with arguments decides from those alone; the other feeds it the environment first
 * and the password home second. The path is only composed, not created.
 */
#include "platform/services/CloudDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace engine {

namespace {

std::optional<std::filesystem::path> AbsoluteFolder(std::optional<std::string_view> text) {
    if (!text || text->empty()) return std::nullopt;
    std::filesystem::path folder{std::string(*text)};
    if (!folder.is_absolute()) return std::nullopt;
    return folder;
}

// The view points into the environment itself, so it must be used before the variable changes.
std::optional<std::string_view> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string_view(value);
}

std::optional<std::string> PasswordHome() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no figure to suggest.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // An unknown user is a zero return with `found` null. pw_dir points into `buffer`, hence the
    // copy returned below.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr) {
        return std::nullopt;
    }
    return std::string(found->pw_dir);
}

}  // namespace

std::optional<std::filesystem::path> DefaultCloudDirectory(std::optional<std::string_view> xdgDataHome,
                                                           std::optional<std::string_view> home) {
    if (auto data = AbsoluteFolder(xdgDataHome)) return *data / "gravenmoor" / "cloud";
    if (auto folder = AbsoluteFolder(home)) return *folder / ".local" / "share" / "gravenmoor" / "cloud";
    return std::nullopt;
}

std::optional<std::filesystem::path> DefaultCloudDirectory() {
    if (auto folder = DefaultCloudDirectory(Environment("XDG_DATA_HOME"), Environment("HOME"))) return folder;
    std::optional<std::string> home = PasswordHome();
    if (!home) return std::nullopt;
    return DefaultCloudDirectory(std::nullopt, std::string_view(*home));
}

}  // namespace engine
