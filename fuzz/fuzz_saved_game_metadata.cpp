// Any metadata file the reader accepts is written again and reads back to the same description,
// play time and time of last change.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/services/SavedGameMetadataFile.h"

using engine::SavedGameMetadataFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto game = SavedGameMetadataFile::Parse(std::span<const std::uint8_t>(data, size), "game_save_name");
    if (!game) return 0;
    if (game->filename != "game_save_name") std::abort();
    const std::string text = SavedGameMetadataFile::Text(*game);
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    const auto again = SavedGameMetadataFile::Parse(bytes, game->filename);
    if (!again) std::abort();
    if (again->description != game->description || again->totalTimePlayed != game->totalTimePlayed ||
        again->lastModifiedTimestamp != game->lastModifiedTimestamp) {
        std::abort();
    }
    return 0;
}
