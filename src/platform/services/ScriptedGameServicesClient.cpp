/*
 * Answers sign-ins from a stored script and counts every attempt, failed ones included.
 */
#include "platform/services/ScriptedGameServicesClient.h"

#include <utility>

namespace engine {

void ScriptedGameServicesClient::ScriptSignIn(bool succeeds, std::string userId, std::string userName) {
    signIn_ = {succeeds, std::move(userId), std::move(userName)};
}

GameServicesClient::SignInOutcome ScriptedGameServicesClient::SignIn() {
    ++signInRequests_;
    // A failure hands out a default outcome, without the scripted id and name.
    return signIn_.succeeded ? signIn_ : SignInOutcome{};
}

}  // namespace engine
