#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The local cloud store's default root: $XDG_DATA_HOME/gravenmoor/cloud, or
// $HOME/.local/share/gravenmoor/cloud when XDG_DATA_HOME is unset, empty or not
// absolute. Nothing when neither gives an absolute folder.
std::optional<std::filesystem::path> DefaultCloudDirectory(std::optional<std::string_view> xdgDataHome,
                                                           std::optional<std::string_view> home);

// The same from this process's environment; without a usable HOME, the home
// folder of the user's password entry.
std::optional<std::filesystem::path> DefaultCloudDirectory();

}  // namespace engine
