/*
 * Each public request follows one path: it is noted through Requested, checked by Refusal, then
 * handed to Answer as work that calls the matching virtual method and returns a delivery. The
 * check runs while the request is being made, so the work carries a finished verdict and reads no
 * sign-in state, even on another thread. The work does hold the client itself, so the client must
 * outlive any work still waiting in Carry.
 */
#include "platform/services/SavedGameClient.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/services/StoreLog.h"
#include "platform/services/StoreNames.h"

namespace engine {

// Sign-in is tested first: with nobody signed in, a bad name answers AuthenticationError and logs
// nothing.
std::optional<SavedGameStatus> SavedGameClient::Refusal(std::string_view filename, std::string_view label) const {
    if (!user_.signedIn) return SavedGameStatus::AuthenticationError;
    if (!IsValidSavedGameName(filename) || !IsValidSavedGameName(label)) {
        Log::Warning("Saved games: refused the name \"" + std::string(filename) + "\" / \"" + std::string(label) +
                     "\" (1 to 64 letters, digits, '-' or '_')");
        return SavedGameStatus::BadInputError;
    }
    return std::nullopt;
}

std::optional<SavedGameStatus> SavedGameClient::Refusal(const SavedGameMetadata& game) const {
    // The default label fits the naming rule, so here the filename alone decides.
    if (auto refusal = Refusal(game.filename)) return refusal;
    if (!game.isOpen) {
        Log::Warning("Saved games: \"" + game.filename + "\" is not open");
        return SavedGameStatus::BadInputError;
    }
    return std::nullopt;
}

void SavedGameClient::Answer(std::function<std::function<void()>()> work) {
    Carry([this, work = std::move(work)] {
        // Must exist before the work runs, since it gathers the lines the work logs.
        StoreLog keeping;
        std::function<void()> deliver = work();
        answers_.Post([lines = keeping.Take(), deliver = std::move(deliver)] {
            // Replayed ahead of the callback, so the store's lines come before whatever the
            // callback logs.
            StoreLog::Replay(lines);
            deliver();
        });
    });
}

void SavedGameClient::OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                                          ConflictResolutionStrategy strategy,
                                                          GameCallback callback) {
    SavedGameRequest request = SavedGameRequest::Of(SavedGameRequest::Kind::Open, filename);
    request.source = source;
    request.strategy = strategy;
    // Noted before the check, so refused requests are seen too.
    Requested(request);
    Answer([this, refusal = Refusal(filename), filename, source, strategy, callback = std::move(callback)] {
        GameAnswer answer{refusal.value_or(SavedGameStatus::Success), SavedGameMetadata::Named(filename)};
        if (!refusal) answer = Open(filename, source, strategy);
        // The delivery owns copies of the callback and the answer and does not hold the client.
        return std::function<void()>([callback, answer] {
            if (callback) callback(answer.status, answer.game);
        });
    });
}

void SavedGameClient::ReadBinaryData(const SavedGameMetadata& game, DataCallback callback) {
    Requested(SavedGameRequest::Of(SavedGameRequest::Kind::Read, game.filename));
    Answer([this, refusal = Refusal(game), game, callback = std::move(callback)] {
        DataAnswer answer;
        // A refused read leaves the data at nullopt, not at zero bytes.
        if (refusal) answer.status = *refusal;
        else answer = Read(game);
        return std::function<void()>([callback, answer] {
            if (callback) callback(answer.status, answer.data);
        });
    });
}

void SavedGameClient::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                                   SavedGameBytes bytes, GameCallback callback) {
    SavedGameRequest request = SavedGameRequest::Of(SavedGameRequest::Kind::Commit, game.filename);
    request.update = update;
    // A copy, because the work below takes over the original bytes.
    request.bytes = bytes;
    Requested(request);
    Answer([this, refusal = Refusal(game), game, update, bytes = std::move(bytes), callback = std::move(callback)] {
        GameAnswer answer{refusal.value_or(SavedGameStatus::Success), game};
        // Even a refused commit answers closed metadata; the caller's own object keeps its isOpen
        // flag.
        answer.game.isOpen = false;
        if (!refusal) answer = Commit(game, update, bytes);
        return std::function<void()>([callback, answer] {
            if (callback) callback(answer.status, answer.game);
        });
    });
}

void SavedGameClient::PreserveCurrentVersion(const std::string& filename, const std::string& label,
                                             CopyCallback callback) {
    SavedGameRequest request = SavedGameRequest::Of(SavedGameRequest::Kind::Preserve, filename);
    request.label = label;
    Requested(request);
    Answer([this, refusal = Refusal(filename, label), filename, label, callback = std::move(callback)] {
        CopyAnswer answer;
        if (refusal) answer.status = *refusal;
        else answer = Preserve(filename, label);
        return std::function<void()>([callback, answer] {
            if (callback) callback(answer.status, answer.copyName);
        });
    });
}

}  // namespace engine
