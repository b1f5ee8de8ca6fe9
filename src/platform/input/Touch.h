#pragma once

#include "platform/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen as seen in this frame. A touch that ended is listed once more,
// in the frame it ended, with phase Ended.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Movement since the last frame, in pixels.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

}  // namespace engine
