#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector2.h"

namespace engine {

// One pointer (a finger, or the mouse acting as one) as a UI element sees it.
struct PointerEventData {
    int pointerId = 0;
    // Screen pixels from the bottom-left corner.
    Vector2 position;
    Vector2 pressPosition;
    // Movement since the last frame.
    Vector2 delta;
    int button = 0;
    // The element that took the press; releases go to it.
    Handle<GameObject> pointerPress;
    // What lies under the pointer now.
    Handle<GameObject> pointerCurrentRaycast;
};

}  // namespace engine
