/*
 * Keeps the client in a function-local static, built on first use, and forwards the frame loop's
 * calls to it.
 */
#include "platform/services/GameServices.h"

#include <utility>

namespace engine {

namespace {

std::unique_ptr<GameServicesClient>& Installed() {
    static std::unique_ptr<GameServicesClient> client;
    return client;
}

}  // namespace

// Destroys the previous client, so pointers obtained earlier from Platform or Active must not be
// used afterwards.
void GameServices::Install(std::unique_ptr<GameServicesClient> client) { Installed() = std::move(client); }

GameServicesClient* GameServices::Platform() { return Installed().get(); }

GameServicesClient* GameServices::Active() {
    GameServicesClient* client = Platform();
    return client != nullptr && client->IsActive() ? client : nullptr;
}

void GameServices::FinishRequests(std::chrono::microseconds limit) {
    if (GameServicesClient* client = Platform()) client->FinishRequests(limit);
}

void GameServices::Pump() {
    if (GameServicesClient* client = Platform()) client->Pump();
}

}  // namespace engine
