/*
 * Settles the sign-in at once but publishes its outcome through the answer queue, so the user and
 * the callback's news change together when Pump runs.
 */
#include "platform/services/GameServicesClient.h"

#include <utility>

#include "platform/core/Log.h"

namespace engine {

void GameServicesClient::Initialize(const GameServicesConfiguration& configuration) {
    configuration_ = configuration;
    initialized_ = true;
}

void GameServicesClient::Authenticate(SignInCallback callback) {
    SignInOutcome outcome;
    if (initialized_) {
        outcome = SignIn();
    } else {
        Log::Warning("Game services: sign-in asked for before they were initialised");
    }
    answers_.Post([this, callback = std::move(callback), outcome = std::move(outcome)] {
        // A failed sign-in resets the user, so the id and name of an earlier sign-in do not
        // outlive it.
        user_ = outcome.succeeded ? LocalUser{true, outcome.userId, outcome.userName} : LocalUser{};
        if (callback) callback(outcome.succeeded);
    });
}

SavedGameClient* GameServicesClient::SavedGame() {
    if (!initialized_ || !configuration_.savedGamesEnabled) return nullptr;
    return &SavedGames();
}

}  // namespace engine
