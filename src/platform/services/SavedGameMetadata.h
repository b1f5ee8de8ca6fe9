#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using SavedGameBytes = std::vector<std::uint8_t>;

// What the services know about one saved game. A game handed back by an open is
// open: it may be read or committed to. A commit closes it again.
struct SavedGameMetadata {
    std::string filename;
    std::string description;
    std::chrono::milliseconds totalTimePlayed{0};
    std::chrono::system_clock::time_point lastModifiedTimestamp{};
    bool isOpen = false;

    static SavedGameMetadata Named(std::string filename, std::string description = {}) {
        SavedGameMetadata game;
        game.filename = std::move(filename);
        game.description = std::move(description);
        return game;
    }
};

}  // namespace engine
