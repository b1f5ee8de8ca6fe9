#pragma once

#include <string_view>

namespace engine {

// Keyboard keys by the names the game uses ("Space", "A", "LeftAlt", ...).
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Tab, Backspace, Delete,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

// The key's name as written in input scripts; "None" for None.
std::string_view KeyCodeName(KeyCode key);
// Reads a key name (exact letter case); false for a name that is no key.
bool ParseKeyCode(std::string_view name, KeyCode& out);

}  // namespace engine
