/*
 * Answers sign-in from the account given at construction, whose id also names the store's folder.
 */
#include "platform/services/LocalGameServicesClient.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/services/StoreNames.h"

namespace engine {

// The store takes its id from account_, which is declared before savedGames_ and so is already
// filled; the parameter has been moved from by then.
LocalGameServicesClient::LocalGameServicesClient(LocalAccount account, const std::filesystem::path& storeRoot,
                                                 LocalStoreOptions options)
    : account_(std::move(account)),
      savedGames_(Answers(), User(), LocalSavedGameStore(storeRoot, account_.accountId, std::move(options))) {}

GameServicesClient::SignInOutcome LocalGameServicesClient::SignIn() {
    if (account_.offline) {
        Log::Info("Game services: offline, nobody signs in");
        return {};
    }
    // An id refused here is refused by the store as well.
    if (!IsValidAccountId(account_.accountId)) {
        Log::Error("Game services: refused the account id \"" + account_.accountId + "\"");
        return {};
    }
    std::string name = account_.displayName.empty() ? account_.accountId : account_.displayName;
    return {true, account_.accountId, std::move(name)};
}

}  // namespace engine
