/*
 * Turns each saved-game request into one store call and repacks the answer as a status and a
 * value. It keeps no state of its own between calls, and a game is found again by its filename
 * alone.
 */
#include "platform/services/LocalSavedGameClient.h"

#include <utility>

namespace engine {

SavedGameClient::GameAnswer LocalSavedGameClient::Open(const std::string& filename, DataSource,
                                                       ConflictResolutionStrategy) {
    // One version per game: there is never a conflict to resolve.
    StoreAnswer<SavedGameMetadata> opened = store_.Open(filename);
    // The metadata goes along even when the status is a failure.
    return {opened.status, std::move(opened.value)};
}

SavedGameClient::DataAnswer LocalSavedGameClient::Read(const SavedGameMetadata& game) {
    StoreAnswer<SavedGameBytes> read = store_.Read(game.filename);
    // A failed read carries no value at all, because zero bytes with Success already mean a game
    // that was never written.
    if (read.status != SavedGameStatus::Success) return {read.status, std::nullopt};
    return {SavedGameStatus::Success, std::move(read.value)};
}

SavedGameClient::GameAnswer LocalSavedGameClient::Commit(const SavedGameMetadata& game,
                                                         const SavedGameMetadataUpdate& update,
                                                         const SavedGameBytes& bytes) {
    StoreAnswer<SavedGameMetadata> committed = store_.Commit(game.filename, update, bytes);
    return {committed.status, std::move(committed.value)};
}

SavedGameClient::CopyAnswer LocalSavedGameClient::Preserve(const std::string& filename, const std::string& label) {
    StoreAnswer<std::string> preserved = store_.PreserveCurrentVersion(filename, label);
    return {preserved.status, std::move(preserved.value)};
}

}  // namespace engine
