#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/AnswerQueue.h"
#include "platform/services/LocalUser.h"
#include "platform/services/SavedGameMetadata.h"
#include "platform/services/SavedGameMetadataUpdate.h"
#include "platform/services/SavedGameRequest.h"
#include "platform/services/SavedGameStatus.h"

namespace engine {

// The saved games of the signed-in account. Every request is carried out in the
// order made and answers exactly once, through its callback, from the services'
// Pump on a later frame: never inside the request. A client may carry requests
// out on a thread of its own; their answers still come from Pump on the main thread. A callback that may outlive
// its receiver must hold the receiver through a handle and check it.
class SavedGameClient {
public:
    using GameCallback = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;
    // No data at all (nullopt) differs from a game holding zero bytes.
    using DataCallback = std::function<void(SavedGameStatus, const std::optional<SavedGameBytes>&)>;
    using CopyCallback = std::function<void(SavedGameStatus, const std::string& copyName)>;

    // What a request answers, as handed to its callback.
    struct GameAnswer {
        SavedGameStatus status = SavedGameStatus::InternalError;
        SavedGameMetadata game;
    };
    struct DataAnswer {
        SavedGameStatus status = SavedGameStatus::InternalError;
        std::optional<SavedGameBytes> data;
    };
    struct CopyAnswer {
        SavedGameStatus status = SavedGameStatus::InternalError;
        std::string copyName;
    };

    SavedGameClient(AnswerQueue& answers, const LocalUser& user) : answers_(answers), user_(user) {}
    virtual ~SavedGameClient() = default;
    SavedGameClient(const SavedGameClient&) = delete;
    SavedGameClient& operator=(const SavedGameClient&) = delete;

    // Answers the open game's metadata; a game never written opens as an empty one.
    void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                             ConflictResolutionStrategy strategy, GameCallback callback);
    void ReadBinaryData(const SavedGameMetadata& game, DataCallback callback);
    // Replaces the game's bytes and applies the update; answers the new metadata, closed.
    void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update, SavedGameBytes bytes,
                      GameCallback callback);
    // Keeps the game's current version under a new name ("<filename>.<label>-<time>")
    // that later commits never replace; answers that name.
    void PreserveCurrentVersion(const std::string& filename, const std::string& label, CopyCallback callback);

    // Blocks until every request made so far has been carried out and its answer waits
    // for Pump, or at most `limit`.
    virtual void WaitUntilCarriedOut(std::chrono::microseconds limit) { (void)limit; }

protected:
    // Carries out one request's work: at once by default. Works run one at a time, in the order given.
    virtual void Carry(std::function<void()> work) { work(); }
    // Every request, refused or not, before it is carried out.
    virtual void Requested(const SavedGameRequest&) {}
    // Carry out a request that passed the common checks (signed in, valid names, game open).
    virtual GameAnswer Open(const std::string& filename, DataSource source, ConflictResolutionStrategy strategy) = 0;
    virtual DataAnswer Read(const SavedGameMetadata& game) = 0;
    virtual GameAnswer Commit(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                              const SavedGameBytes& bytes) = 0;
    virtual CopyAnswer Preserve(const std::string& filename, const std::string& label) = 0;

    const LocalUser& User() const { return user_; }

private:
    // Carries `work` out and posts the delivery it returns, with the log lines the work wrote.
    void Answer(std::function<std::function<void()>()> work);
    std::optional<SavedGameStatus> Refusal(std::string_view filename, std::string_view label = "name") const;
    std::optional<SavedGameStatus> Refusal(const SavedGameMetadata& game) const;

    AnswerQueue& answers_;
    const LocalUser& user_;
};

}  // namespace engine
