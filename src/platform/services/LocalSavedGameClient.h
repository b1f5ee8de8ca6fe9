#pragma once

#include "platform/services/LocalSavedGameStore.h"
#include "platform/services/SavedGameClient.h"

namespace engine {

// The saved-game client over the local store of the signed-in account. The store
// does each request at once; the answer still waits for the next Pump.
class LocalSavedGameClient : public SavedGameClient {
public:
    LocalSavedGameClient(AnswerQueue& answers, const LocalUser& user, LocalSavedGameStore store)
        : SavedGameClient(answers, user), store_(std::move(store)) {}

protected:
    GameAnswer Open(const std::string& filename, DataSource source, ConflictResolutionStrategy strategy) override;
    DataAnswer Read(const SavedGameMetadata& game) override;
    GameAnswer Commit(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                      const SavedGameBytes& bytes) override;
    CopyAnswer Preserve(const std::string& filename, const std::string& label) override;

private:
    LocalSavedGameStore store_;
};

}  // namespace engine
