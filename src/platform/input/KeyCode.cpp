/*
 * Converts between key codes and their written names through one table indexed by the code's
 * value.
 */
#include "platform/input/KeyCode.h"

#include <array>

namespace engine {

namespace {

// The order has to match the KeyCode enum. A name left out would shift those after it and leave an
// empty one at the end.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Space", "Return", "Escape", "Tab", "Backspace", "Delete",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    int index = static_cast<int>(key);
    return index >= 0 && index < kKeyCodeCount ? kNames[index] : kNames[0];
}

bool ParseKeyCode(std::string_view name, KeyCode& out) {
    // Starts after "None", so that word is refused as a key; out stays unchanged on failure.
    for (int i = 1; i < kKeyCodeCount; ++i) {
        if (kNames[i] == name) {
            out = static_cast<KeyCode>(i);
            return true;
        }
    }
    return false;
}

}  // namespace engine
