#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/services/SavedGameMetadata.h"

namespace engine {

// The metadata changes that go with a commit; an empty field keeps what is stored.
struct SavedGameMetadataUpdate {
    std::optional<std::string> updatedDescription;
    std::optional<std::chrono::milliseconds> updatedPlayedTime;

    static SavedGameMetadataUpdate NoChange() { return {}; }
    bool IsChange() const { return updatedDescription.has_value() || updatedPlayedTime.has_value(); }

    // The stored metadata after a commit made at `now`.
    SavedGameMetadata AppliedTo(SavedGameMetadata game, std::chrono::system_clock::time_point now) const {
        if (updatedDescription) game.description = *updatedDescription;
        if (updatedPlayedTime) game.totalTimePlayed = *updatedPlayedTime;
        game.lastModifiedTimestamp = now;
        game.isOpen = false;
        return game;
    }
};

}  // namespace engine
