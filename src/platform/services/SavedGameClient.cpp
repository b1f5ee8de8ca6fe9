#include "platform/services/SavedGameClient.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/services/StoreNames.h"

namespace engine {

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
    if (auto refusal = Refusal(game.filename)) return refusal;
    if (!game.isOpen) {
        Log::Warning("Saved games: \"" + game.filename + "\" is not open");
        return SavedGameStatus::BadInputError;
    }
    return std::nullopt;
}

void SavedGameClient::OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                                          ConflictResolutionStrategy strategy,
                                                          GameCallback callback) {
    SavedGameRequest request = SavedGameRequest::Of(SavedGameRequest::Kind::Open, filename);
    request.source = source;
    request.strategy = strategy;
    Requested(request);
    GameAnswer answer{SavedGameStatus::Success, SavedGameMetadata::Named(filename)};
    if (auto refusal = Refusal(filename)) answer.status = *refusal;
    else answer = Open(filename, source, strategy);
    if (!callback) return;
    answers_.Post([callback = std::move(callback), answer = std::move(answer)] { callback(answer.status, answer.game); });
}

void SavedGameClient::ReadBinaryData(const SavedGameMetadata& game, DataCallback callback) {
    Requested(SavedGameRequest::Of(SavedGameRequest::Kind::Read, game.filename));
    DataAnswer answer;
    if (auto refusal = Refusal(game)) answer.status = *refusal;
    else answer = Read(game);
    if (!callback) return;
    answers_.Post([callback = std::move(callback), answer = std::move(answer)] { callback(answer.status, answer.data); });
}

void SavedGameClient::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                                   SavedGameBytes bytes, GameCallback callback) {
    SavedGameRequest request = SavedGameRequest::Of(SavedGameRequest::Kind::Commit, game.filename);
    request.update = update;
    request.bytes = bytes;
    Requested(request);
    GameAnswer answer{SavedGameStatus::Success, game};
    answer.game.isOpen = false;
    if (auto refusal = Refusal(game)) answer.status = *refusal;
    else answer = Commit(game, update, bytes);
    if (!callback) return;
    answers_.Post([callback = std::move(callback), answer = std::move(answer)] { callback(answer.status, answer.game); });
}

void SavedGameClient::PreserveCurrentVersion(const std::string& filename, const std::string& label,
                                             CopyCallback callback) {
    SavedGameRequest request = SavedGameRequest::Of(SavedGameRequest::Kind::Preserve, filename);
    request.label = label;
    Requested(request);
    CopyAnswer answer;
    if (auto refusal = Refusal(filename, label)) answer.status = *refusal;
    else answer = Preserve(filename, label);
    if (!callback) return;
    answers_.Post(
        [callback = std::move(callback), answer = std::move(answer)] { callback(answer.status, answer.copyName); });
}

}  // namespace engine
