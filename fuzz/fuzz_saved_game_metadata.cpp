// Any metadata file the reader accepts is written again (describing some saved-game bytes) and reads
// back to the same description, play time and time of last change, with a check of those bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/services/SavedGameMetadataFile.h"

using engine::SavedGameMetadataFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = std::span<const std::uint8_t>(data, size);
    const auto contents = SavedGameMetadataFile::Read(input, "game_save_name");
    if (!contents) return 0;
    const auto& game = contents->game;
    if (game.filename != "game_save_name") std::abort();
    // The file's own bytes stand in for the saved game it describes.
    const std::string text = SavedGameMetadataFile::Text(game, input);
    const auto again = SavedGameMetadataFile::Read(
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), game.filename);
    if (!again || !again->data || !SavedGameMetadataFile::Describes(*again, input)) std::abort();
    if (again->game.description != game.description || again->game.totalTimePlayed != game.totalTimePlayed ||
        again->game.lastModifiedTimestamp != game.lastModifiedTimestamp) {
        std::abort();
    }
    return 0;
}
