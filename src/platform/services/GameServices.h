#pragma once

#include <chrono>
#include <memory>

#include "platform/services/GameServicesClient.h"

namespace engine {

// The process's one game-services platform. The application installs it (the
// local client, or a scripted one in tests) before the first scene; the frame
// loop pumps it. Never install from inside one of its callbacks.
class GameServices {
public:
    static void Install(std::unique_ptr<GameServicesClient> client);
    // The installed client, or null. It lives until the next Install.
    static GameServicesClient* Platform();
    // The installed client once it has been activated, or null.
    static GameServicesClient* Active();
    // Delivers the answers due this frame; nothing without a client.
    static void Pump();
    // Blocks until every request made so far waits for Pump, or at most `limit`; nothing without a client.
    static void FinishRequests(std::chrono::microseconds limit);
};

}  // namespace engine
