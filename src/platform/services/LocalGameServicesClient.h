#pragma once

#include <filesystem>
#include <string>

#include "platform/services/GameServicesClient.h"
#include "platform/services/LocalSavedGameClient.h"

namespace engine {

// Who signs in to the local services; the command line fills it in.
struct LocalAccount {
    std::string accountId;
    std::string displayName;  // empty: the account id
    bool offline = false;     // sign-in fails
};

// The game services of this machine: the given account signs in (unless offline or
// its id is refused) and its saved games live in the local store under `storeRoot`.
class LocalGameServicesClient : public GameServicesClient {
public:
    LocalGameServicesClient(LocalAccount account, const std::filesystem::path& storeRoot,
                            LocalStoreOptions options = {});

protected:
    SignInOutcome SignIn() override;
    SavedGameClient& SavedGames() override { return savedGames_; }

private:
    LocalAccount account_;
    LocalSavedGameClient savedGames_;
};

}  // namespace engine
