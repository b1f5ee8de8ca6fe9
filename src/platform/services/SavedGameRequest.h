#pragma once

#include <string>
#include <utility>

#include "platform/services/SavedGameMetadata.h"
#include "platform/services/SavedGameMetadataUpdate.h"

namespace engine {

// Where an open may take the game from. The local store has one copy, so both read the same.
enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };

// Which version an open keeps when the account holds two. The local store keeps
// a single version per game, so it never has to choose.
enum class ConflictResolutionStrategy { UseLongestPlaytime, UseMostRecentlySaved };

// One request as the game made it; the scripted client keeps a list of them.
struct SavedGameRequest {
    enum class Kind { Open, Read, Commit, Preserve };

    Kind kind = Kind::Open;
    std::string filename;
    DataSource source = DataSource::ReadCacheOrNetwork;
    ConflictResolutionStrategy strategy = ConflictResolutionStrategy::UseLongestPlaytime;
    SavedGameMetadataUpdate update;
    SavedGameBytes bytes;  // a commit's new bytes
    std::string label;     // a preserve's label

    static SavedGameRequest Of(Kind kind, std::string filename) {
        SavedGameRequest request;
        request.kind = kind;
        request.filename = std::move(filename);
        return request;
    }
};

}  // namespace engine
