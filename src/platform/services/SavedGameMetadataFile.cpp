#include "platform/services/SavedGameMetadataFile.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Json = nlohmann::json;

// About 285 years from 1970 either way: further out does not fit the clock's nanoseconds.
constexpr std::int64_t kLatestMs = 9'000'000'000'000;

bool IsInteger(const Json& object, const char* key) {
    auto found = object.find(key);
    return found != object.end() && found->is_number_integer();
}

}  // namespace

std::string SavedGameMetadataFile::Text(const SavedGameMetadata& game) {
    Json object = Json::object();
    object["format"] = kFormat;
    object["description"] = game.description;
    object["totalTimePlayedMs"] = static_cast<std::int64_t>(game.totalTimePlayed.count());
    object["lastModifiedUnixMs"] = static_cast<std::int64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(game.lastModifiedTimestamp.time_since_epoch()).count());
    // Invalid UTF-8 in a description is replaced rather than thrown on.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<SavedGameMetadata> SavedGameMetadataFile::Parse(std::span<const std::uint8_t> bytes,
                                                              const std::string& filename) {
    Json object = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (object.is_discarded() || !object.is_object()) return std::nullopt;
    if (!IsInteger(object, "format") || object["format"].get<std::int64_t>() != kFormat) return std::nullopt;
    auto description = object.find("description");
    if (description == object.end() || !description->is_string()) return std::nullopt;
    if (!IsInteger(object, "totalTimePlayedMs") || !IsInteger(object, "lastModifiedUnixMs")) return std::nullopt;
    const std::int64_t played = object["totalTimePlayedMs"].get<std::int64_t>();
    if (played < 0) return std::nullopt;
    const std::int64_t modified = object["lastModifiedUnixMs"].get<std::int64_t>();
    if (modified < -kLatestMs || modified > kLatestMs) return std::nullopt;

    SavedGameMetadata game;
    game.filename = filename;
    game.description = description->get<std::string>();
    game.totalTimePlayed = std::chrono::milliseconds(played);
    game.lastModifiedTimestamp = std::chrono::system_clock::time_point(
        std::chrono::milliseconds(modified));
    return game;
}

}  // namespace engine
