#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/services/SavedGameMetadata.h"

namespace engine {

// The metadata file beside a saved game's bytes, a small JSON object:
// {"format":1,"description":"...","totalTimePlayedMs":0,"lastModifiedUnixMs":0,
//  "dataBytes":12,"dataChecksum":"0123456789abcdef"}
// The last two describe the bytes written with it, so a document that was cut short,
// emptied or changed is told from a good one. Files written before they existed lack them.
class SavedGameMetadataFile {
public:
    static constexpr int kFormat = 1;

    // What the data file should hold.
    struct DataCheck {
        std::uint64_t bytes = 0;
        std::uint64_t checksum = 0;
    };
    struct Contents {
        SavedGameMetadata game;
        std::optional<DataCheck> data;
    };

    static std::string Text(const SavedGameMetadata& game, std::span<const std::uint8_t> data);
    // Nothing when the file is not such an object (damaged, of another format, a key twice).
    static std::optional<Contents> Read(std::span<const std::uint8_t> bytes, const std::string& filename);
    static std::optional<SavedGameMetadata> Parse(std::span<const std::uint8_t> bytes, const std::string& filename);

    static DataCheck CheckOf(std::span<const std::uint8_t> data);
    // Whether `data` is what `contents` describes; true when it describes nothing.
    static bool Describes(const Contents& contents, std::span<const std::uint8_t> data);
};

}  // namespace engine
