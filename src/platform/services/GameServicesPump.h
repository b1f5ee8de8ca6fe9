#pragma once

#include "platform/core/Subsystem.h"

namespace engine {

// Delivers the game services' answers at the start of every frame, on the main thread.
// Waiting for requests in flight first makes each answer come at the same frame in
// every run (for a fixed frame time); otherwise an answer comes at the first frame
// after the store is done, and the frame never waits for it.
class GameServicesPump : public Subsystem {
public:
    explicit GameServicesPump(bool waitForRequests = false) : waitForRequests_(waitForRequests) {}
    void BeginFrame() override;

private:
    bool waitForRequests_;
};

}  // namespace engine
