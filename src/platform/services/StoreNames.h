#pragma once

#include <string_view>

namespace engine {

// An account id names the account's folder of the local store: 1 to 64 ASCII
// letters, digits, '-', '_' or '.', and neither "." nor "..".
bool IsValidAccountId(std::string_view text);

// A saved-game name (and a preserved copy's label) names files beside each other:
// 1 to 64 ASCII letters, digits, '-' or '_'. No '.', so a name never meets the
// store's own suffixes (".meta.json", ".previous", ".tmp-...").
bool IsValidSavedGameName(std::string_view text);

}  // namespace engine
