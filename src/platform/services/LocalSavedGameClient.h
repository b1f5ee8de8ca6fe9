#pragma once

#include "platform/services/LocalSavedGameStore.h"
#include "platform/services/RequestWorker.h"
#include "platform/services/SavedGameClient.h"

namespace engine {

// The saved-game client over the local store of the signed-in account. The store
// works on a thread of its own (it may wait seconds for another copy of the game to
// finish writing); the answers wait for Pump on the main thread.
class LocalSavedGameClient : public SavedGameClient {
public:
    LocalSavedGameClient(AnswerQueue& answers, const LocalUser& user, LocalSavedGameStore store)
        : SavedGameClient(answers, user), store_(std::move(store)) {}
    // Carries out every request made, so the last write is on disk.
    ~LocalSavedGameClient() override { worker_.WaitUntilIdle(); }

    void WaitUntilCarriedOut(std::chrono::microseconds limit) override { worker_.WaitUntilIdle(limit); }

protected:
    void Carry(std::function<void()> work) override { worker_.Add(std::move(work)); }
    GameAnswer Open(const std::string& filename, DataSource source, ConflictResolutionStrategy strategy) override;
    DataAnswer Read(const SavedGameMetadata& game) override;
    GameAnswer Commit(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                      const SavedGameBytes& bytes) override;
    CopyAnswer Preserve(const std::string& filename, const std::string& label) override;

private:
    // Only the worker's thread touches the store; declared first, it outlives the worker.
    LocalSavedGameStore store_;
    RequestWorker worker_;
};

}  // namespace engine
