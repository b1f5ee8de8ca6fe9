/*
 * Plays the saved-game store in memory. Each operation first asks TakeRefusal and returns before
 * touching any game if a refusal is scripted; otherwise it works on the entry from GameNamed,
 * which creates games on first use. These operations run only after the base class's checks, so a
 * request with a bad name is listed but uses up no scripted refusal.
 */
#include "platform/services/ScriptedSavedGameClient.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace engine {

void ScriptedSavedGameClient::Refuse(Kind kind, SavedGameStatus status, int count) {
    // A count of zero or less is ignored, as a negative one would refuse forever. A new script
    // replaces the earlier one for that kind.
    if (count > 0) refusals_[kind] = {status, count};
}

void ScriptedSavedGameClient::RefuseAll(Kind kind, SavedGameStatus status) { refusals_[kind] = {status, -1}; }

void ScriptedSavedGameClient::Accept(Kind kind) { refusals_.erase(kind); }

void ScriptedSavedGameClient::SetStoredData(const std::string& filename, std::optional<SavedGameBytes> data) {
    GameNamed(filename).data = std::move(data);
}

std::optional<SavedGameBytes> ScriptedSavedGameClient::StoredData(const std::string& filename) const {
    auto found = games_.find(filename);
    // Answers as a new game would, without creating it.
    if (found == games_.end()) return SavedGameBytes{};
    return found->second.data;
}

std::size_t ScriptedSavedGameClient::CountOf(Kind kind) const {
    return static_cast<std::size_t>(std::count_if(requests_.begin(), requests_.end(),
                                                  [kind](const SavedGameRequest& r) { return r.kind == kind; }));
}

std::optional<SavedGameStatus> ScriptedSavedGameClient::TakeRefusal(Kind kind) {
    auto found = refusals_.find(kind);
    if (found == refusals_.end()) return std::nullopt;
    SavedGameStatus status = found->second.status;
    // With a count of 2, the first request leaves 1 and the second reaches 0 and erases the entry.
    // A negative count is never lowered. The status is copied beforehand because erasing
    // invalidates `found`.
    if (found->second.remaining > 0 && --found->second.remaining == 0) refusals_.erase(found);
    return status;
}

ScriptedSavedGameClient::Game& ScriptedSavedGameClient::GameNamed(const std::string& filename) {
    // An existing game is left untouched; a new one gets its filename as description too. Map
    // entries do not move, so the returned reference survives later insertions.
    auto [found, added] = games_.try_emplace(filename);
    if (added) found->second.metadata = SavedGameMetadata::Named(filename, filename);
    return found->second;
}

SavedGameClient::GameAnswer ScriptedSavedGameClient::Open(const std::string& filename, DataSource,
                                                          ConflictResolutionStrategy) {
    if (auto refusal = TakeRefusal(Kind::Open)) return {*refusal, SavedGameMetadata::Named(filename)};
    // A copy is opened; the stored metadata stays closed.
    SavedGameMetadata game = GameNamed(filename).metadata;
    game.isOpen = true;
    return {SavedGameStatus::Success, std::move(game)};
}

SavedGameClient::DataAnswer ScriptedSavedGameClient::Read(const SavedGameMetadata& game) {
    if (auto refusal = TakeRefusal(Kind::Read)) return {*refusal, std::nullopt};
    return {SavedGameStatus::Success, GameNamed(game.filename).data};
}

SavedGameClient::GameAnswer ScriptedSavedGameClient::Commit(const SavedGameMetadata& game,
                                                            const SavedGameMetadataUpdate& update,
                                                            const SavedGameBytes& bytes) {
    SavedGameMetadata closed = game;
    closed.isOpen = false;
    if (auto refusal = TakeRefusal(Kind::Commit)) return {*refusal, std::move(closed)};
    Game& stored = GameNamed(game.filename);
    stored.data = bytes;
    // Built on the stored metadata, not the caller's, so fields without an update keep their
    // stored values.
    stored.metadata = update.AppliedTo(stored.metadata, std::chrono::system_clock::now());
    return {SavedGameStatus::Success, stored.metadata};
}

SavedGameClient::CopyAnswer ScriptedSavedGameClient::Preserve(const std::string& filename,
                                                              const std::string& label) {
    if (auto refusal = TakeRefusal(Kind::Preserve)) return {*refusal, {}};
    const std::optional<SavedGameBytes>& data = GameNamed(filename).data;
    // No data cannot be preserved, while zero bytes can.
    if (!data) return {SavedGameStatus::BadInputError, {}};
    // The number counts copies of all games, which keeps names distinct: "slot.old-1", then
    // "other.old-2".
    std::string copyName = filename + "." + label + "-" + std::to_string(copies_.size() + 1);
    copies_[copyName] = *data;
    return {SavedGameStatus::Success, std::move(copyName)};
}

}  // namespace engine
