/*
 * Checks names by length first, then character by character against fixed ASCII ranges, so the
 * locale has no say.
 */
#include "platform/services/StoreNames.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::size_t kMaxNameLength = 64;

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool HasValidLength(std::string_view text) { return !text.empty() && text.size() <= kMaxNameLength; }

}  // namespace

bool IsValidAccountId(std::string_view text) {
    // Both dot names would pass the character test below, so they are turned away by name.
    if (!HasValidLength(text) || text == "." || text == "..") return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return IsNameCharacter(c) || c == '.'; });
}

bool IsValidSavedGameName(std::string_view text) {
    return HasValidLength(text) && std::all_of(text.begin(), text.end(), IsNameCharacter);
}

}  // namespace engine
