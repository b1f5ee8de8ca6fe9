#pragma once

#include <string>
#include <vector>

#include "platform/input/Gyroscope.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector3.h"

namespace engine {

// What the game reads of keys, mouse, touches and the gyroscope in this frame. Without an
// input system everything reads as untouched.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels from the bottom-left corner (z is 0).
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    // "Mouse X", "Mouse Y" (movement this frame × 0.1), "Mouse ScrollWheel", and the keyboard
    // axes "Horizontal" (A/D, arrows) and "Vertical" (S/W, arrows) in -1..1. An unknown
    // axis reads 0 with a warning.
    static float GetAxis(const std::string& axisName);
    static float GetAxisRaw(const std::string& axisName) { return GetAxis(axisName); }

    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported() { return true; }

    static Gyroscope& gyro();
};

// Facts about the device the game runs on.
class SystemInfo {
public:
    static bool supportsGyroscope() { return Input::gyro().supported(); }
};

}  // namespace engine
