#pragma once

#include <chrono>

#include "platform/core/Subsystem.h"

namespace engine {

// Delivers the game services' answers at the start of every frame, on the main thread.
// Given a wait, a frame first waits at most that long for the requests in flight: a
// store that answers within it answers at the same frame in every run, and a store
// that is held up (by another copy of the game) still never holds the frame longer.
class GameServicesPump : public Subsystem {
public:
    explicit GameServicesPump(std::chrono::microseconds waitForRequests = std::chrono::microseconds(0))
        : waitForRequests_(waitForRequests) {}
    void BeginFrame() override;

private:
    std::chrono::microseconds waitForRequests_;
};

}  // namespace engine
