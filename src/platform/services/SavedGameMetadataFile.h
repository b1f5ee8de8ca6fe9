#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/services/SavedGameMetadata.h"

namespace engine {

// The metadata file beside a saved game's bytes, a small JSON object:
// {"format":1,"description":"...","totalTimePlayedMs":0,"lastModifiedUnixMs":0}
class SavedGameMetadataFile {
public:
    static constexpr int kFormat = 1;

    static std::string Text(const SavedGameMetadata& game);
    // Nothing when the file is not such an object (damaged, or of another format).
    static std::optional<SavedGameMetadata> Parse(std::span<const std::uint8_t> bytes, const std::string& filename);
};

}  // namespace engine
