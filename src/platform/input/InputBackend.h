#pragma once

#include <vector>

#include "platform/input/InputEvent.h"

namespace engine {

// Where input comes from: a window's devices, a replayed script, or nothing at all.
class InputBackend {
public:
    virtual ~InputBackend() = default;
    // Appends, in order, what happened since the last call. Called once at each frame start;
    // realtime is the run's real time in seconds at that frame.
    virtual void Poll(double realtime, std::vector<InputEvent>& out) = 0;
};

}  // namespace engine
