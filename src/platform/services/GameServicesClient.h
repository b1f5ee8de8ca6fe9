#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/services/AnswerQueue.h"
#include "platform/services/LocalUser.h"
#include "platform/services/SavedGameClient.h"

namespace engine {

struct GameServicesConfiguration {
    bool savedGamesEnabled = false;
};

// The game-services platform: sign-in of the local user and its saved games.
// Start-up initialises it with a configuration, activates it and signs in. Every
// answer (sign-in and saved games alike) waits in one queue that Pump delivers,
// once per frame at the input stage, on the main thread.
class GameServicesClient {
public:
    // The player id the game uses when nobody is signed in. The space keeps it
    // apart from every account id.
    static constexpr std::string_view kOfflinePlayerId = "Offline Player";

    using SignInCallback = std::function<void(bool success)>;

    GameServicesClient() = default;
    virtual ~GameServicesClient() = default;
    GameServicesClient(const GameServicesClient&) = delete;
    GameServicesClient& operator=(const GameServicesClient&) = delete;

    void Initialize(const GameServicesConfiguration& configuration);
    void Activate() { active_ = true; }
    bool IsActive() const { return active_; }

    // Signs the local user in; the outcome arrives through the callback on a later
    // Pump, and only then do the user's id and name change. Fails before Initialize.
    void Authenticate(SignInCallback callback);
    bool IsAuthenticated() const { return user_.signedIn; }
    // Empty while nobody is signed in.
    const std::string& UserId() const { return user_.id; }
    const std::string& UserName() const { return user_.name; }

    // Null unless initialised with saved games enabled.
    SavedGameClient* SavedGame();

    void Pump() { answers_.Pump(); }
    // Blocks until every request made so far waits for Pump, or at most `limit`.
    void FinishRequests(std::chrono::microseconds limit = std::chrono::microseconds::max()) {
        SavedGames().WaitUntilCarriedOut(limit);
    }
    std::size_t PendingAnswers() const { return answers_.Pending(); }

protected:
    struct SignInOutcome {
        bool succeeded = false;
        std::string userId;
        std::string userName;
    };

    virtual SignInOutcome SignIn() = 0;
    virtual SavedGameClient& SavedGames() = 0;

    AnswerQueue& Answers() { return answers_; }
    const LocalUser& User() const { return user_; }

private:
    AnswerQueue answers_;
    LocalUser user_;
    GameServicesConfiguration configuration_;
    bool initialized_ = false;
    bool active_ = false;
};

}  // namespace engine
