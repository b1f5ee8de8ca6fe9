#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/SavedGameClient.h"

namespace engine {

// A saved-game client for tests: games held in memory, any request refusable with
// a status, every request kept in a list. Answers wait for Pump like the real ones.
class ScriptedSavedGameClient : public SavedGameClient {
public:
    using Kind = SavedGameRequest::Kind;

    using SavedGameClient::SavedGameClient;

    // The next `count` requests of `kind` answer `status` and change nothing.
    void Refuse(Kind kind, SavedGameStatus status, int count = 1);
    // Every request of `kind` from now on answers `status`, until Accept.
    void RefuseAll(Kind kind, SavedGameStatus status);
    void Accept(Kind kind);

    // What a read answers: the bytes, or no data at all (nullopt). A game never set
    // nor committed holds zero bytes, as in the local store.
    void SetStoredData(const std::string& filename, std::optional<SavedGameBytes> data);
    std::optional<SavedGameBytes> StoredData(const std::string& filename) const;

    // Every request made, refused ones included, in order.
    const std::vector<SavedGameRequest>& Requests() const { return requests_; }
    std::size_t CountOf(Kind kind) const;
    // Copies kept by PreserveCurrentVersion, by copy name.
    const std::map<std::string, SavedGameBytes>& PreservedCopies() const { return copies_; }

protected:
    void Requested(const SavedGameRequest& request) override { requests_.push_back(request); }
    GameAnswer Open(const std::string& filename, DataSource source, ConflictResolutionStrategy strategy) override;
    DataAnswer Read(const SavedGameMetadata& game) override;
    GameAnswer Commit(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                      const SavedGameBytes& bytes) override;
    CopyAnswer Preserve(const std::string& filename, const std::string& label) override;

private:
    struct Refusal {
        SavedGameStatus status;
        int remaining;  // negative: every request
    };
    struct Game {
        std::optional<SavedGameBytes> data = SavedGameBytes{};
        SavedGameMetadata metadata;
    };

    std::optional<SavedGameStatus> TakeRefusal(Kind kind);
    Game& GameNamed(const std::string& filename);

    std::map<std::string, Game> games_;
    std::map<Kind, Refusal> refusals_;
    std::vector<SavedGameRequest> requests_;
    std::map<std::string, SavedGameBytes> copies_;
};

}  // namespace engine
