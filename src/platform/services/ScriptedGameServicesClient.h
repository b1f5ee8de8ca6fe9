#pragma once

#include <string>

#include "platform/services/GameServicesClient.h"
#include "platform/services/ScriptedSavedGameClient.h"

namespace engine {

// Game services for tests: the sign-in outcome is scripted (success by default),
// the saved games are a ScriptedSavedGameClient.
class ScriptedGameServicesClient : public GameServicesClient {
public:
    ScriptedGameServicesClient() : savedGames_(Answers(), User()) {}

    // How every later sign-in ends, and as whom.
    void ScriptSignIn(bool succeeds, std::string userId = "scripted-player",
                      std::string userName = "Scripted Player");
    int SignInRequests() const { return signInRequests_; }

    // The saved games to script and inspect; reachable before Initialize.
    ScriptedSavedGameClient& Scripted() { return savedGames_; }

protected:
    SignInOutcome SignIn() override;
    SavedGameClient& SavedGames() override { return savedGames_; }

private:
    SignInOutcome signIn_{true, "scripted-player", "Scripted Player"};
    int signInRequests_ = 0;
    ScriptedSavedGameClient savedGames_;
};

}  // namespace engine
