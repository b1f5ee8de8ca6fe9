#pragma once

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

namespace engine {

// One thing a device reported, in the order it happened. Screen positions are pixels with
// the origin at the bottom-left corner and y up (a window backend flips its y).
struct InputEvent {
    enum class Type {
        KeyDown,
        KeyUp,
        MouseMove,    // position
        MouseDown,    // button, position
        MouseUp,      // button, position
        MouseScroll,  // delta
        TouchDown,    // id, position
        TouchMove,    // id, position
        TouchUp,      // id, position
        TouchCancel,  // id
        ScreenSize,   // position holds width and height
    };

    Type type = Type::KeyDown;
    KeyCode key = KeyCode::None;
    int id = 0;  // mouse button (0 left, 1 right, 2 middle) or finger id
    Vector2 position;
    Vector2 delta;

    static InputEvent Key(Type type, KeyCode key) { return {type, key, 0, {}, {}}; }
    static InputEvent Mouse(Type type, int button, Vector2 position) { return {type, KeyCode::None, button, position, {}}; }
    static InputEvent Touch(Type type, int finger, Vector2 position) { return {type, KeyCode::None, finger, position, {}}; }
};

}  // namespace engine
