/*
 * Turns saved-game metadata into JSON and back, together with the length and checksum of the bytes
 * it belongs to. Text computes that check while writing; Read accepts a file whole or not at all,
 * and Describes later compares the check with the bytes actually found. The filename is not in the
 * JSON, so readers must supply it. Parse is Read with the check dropped, for callers that need
 * only the metadata.
 */
#include "platform/services/SavedGameMetadataFile.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <set>

namespace engine {

namespace {

using Json = nlohmann::json;

// About 285 years from 1970 either way: further out does not fit the clock's nanoseconds.
constexpr std::int64_t kLatestMs = 9'000'000'000'000;

// Tested before each object["..."] below, because on a missing key that operator would insert a
// null. A number written as 1.0 counts as a float and fails.
bool IsInteger(const Json& object, const char* key) {
    auto found = object.find(key);
    return found != object.end() && found->is_number_integer();
}

// Zero-padded to the 16 digits FromHex insists on: 255 gives "00000000000000ff". The 17th char
// holds the terminator.
std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// Accepts just what Hex writes: 16 lowercase digits, with no prefix or capitals.
std::optional<std::uint64_t> FromHex(const std::string& text) {
    if (text.size() != 16) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) return std::nullopt;
        // Four bits a digit, so 16 digits fill the value exactly and nothing is shifted out. A
        // text ending in "1f" after zeros gives 1, then 1 * 16 + 15 = 31.
        value = value << 4 | static_cast<std::uint64_t>(digit);
    }
    return value;
}

// Parses one object and refuses a key given twice at its top: which of two values held would be a guess.
Json ParseWithoutDuplicates(std::span<const std::uint8_t> bytes) {
    std::set<std::string> keys;
    bool duplicate = false;
    Json::parser_callback_t noteKeys = [&](int depth, Json::parse_event_t event, Json& parsed) {
        // Depth 1 means the keys of the outermost object; the same key inside nested objects is
        // not counted. In {"format":1,"format":2} the second insert fails and marks the duplicate.
        if (event == Json::parse_event_t::key && depth == 1 && !keys.insert(parsed.get<std::string>()).second) {
            duplicate = true;
        }
        return true;
    };
    // The final false turns off exceptions: malformed text comes back as a discarded value, which
    // is also how a duplicate is reported, so Read needs one test for both.
    Json object = Json::parse(bytes.begin(), bytes.end(), noteKeys, false);
    return duplicate ? Json(Json::value_t::discarded) : object;
}

// Nothing returned has two meanings, told apart by `valid`: left alone when both keys are absent,
// cleared when one is missing or malformed. It is never set to true here, so the caller must start
// it so.
std::optional<SavedGameMetadataFile::DataCheck> DataCheckOf(const Json& object, bool& valid) {
    auto bytes = object.find("dataBytes");
    auto checksum = object.find("dataChecksum");
    if (bytes == object.end() && checksum == object.end()) return std::nullopt;
    if (bytes == object.end() || !bytes->is_number_unsigned() || checksum == object.end() || !checksum->is_string()) {
        valid = false;
        return std::nullopt;
    }
    std::optional<std::uint64_t> sum = FromHex(checksum->get<std::string>());
    if (!sum) {
        valid = false;
        return std::nullopt;
    }
    return SavedGameMetadataFile::DataCheck{bytes->get<std::uint64_t>(), *sum};
}

}  // namespace

SavedGameMetadataFile::DataCheck SavedGameMetadataFile::CheckOf(std::span<const std::uint8_t> data) {
    // 64-bit FNV-1a: finds a changed or cut document, not meant against tampering.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (std::uint8_t byte : data) {
        hash ^= byte;
        // Unsigned overflow wraps, as the hash needs. The constants and the order of the two steps
        // must stay, or checksums already on disk stop matching. Empty data gives length 0 and the
        // starting value.
        hash *= 0x100000001b3ull;
    }
    return {data.size(), hash};
}

bool SavedGameMetadataFile::Describes(const Contents& contents, std::span<const std::uint8_t> data) {
    if (!contents.data) return true;
    const DataCheck actual = CheckOf(data);
    return actual.bytes == contents.data->bytes && actual.checksum == contents.data->checksum;
}

std::string SavedGameMetadataFile::Text(const SavedGameMetadata& game, std::span<const std::uint8_t> data) {
    const DataCheck check = CheckOf(data);
    Json object = Json::object();
    object["format"] = kFormat;
    object["description"] = game.description;
    object["totalTimePlayedMs"] = static_cast<std::int64_t>(game.totalTimePlayed.count());
    // Whole milliseconds only: a finer part of the timestamp is lost on the way through the file.
    object["lastModifiedUnixMs"] = static_cast<std::int64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(game.lastModifiedTimestamp.time_since_epoch()).count());
    object["dataBytes"] = check.bytes;
    object["dataChecksum"] = Hex(check.checksum);
    // Invalid UTF-8 in a description is replaced rather than thrown on.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<SavedGameMetadataFile::Contents> SavedGameMetadataFile::Read(std::span<const std::uint8_t> bytes,
                                                                           const std::string& filename) {
    Json object = ParseWithoutDuplicates(bytes);
    if (object.is_discarded() || !object.is_object()) return std::nullopt;
    if (!IsInteger(object, "format") || object["format"].get<std::int64_t>() != kFormat) return std::nullopt;
    auto description = object.find("description");
    if (description == object.end() || !description->is_string()) return std::nullopt;
    if (!IsInteger(object, "totalTimePlayedMs") || !IsInteger(object, "lastModifiedUnixMs")) return std::nullopt;
    const std::int64_t played = object["totalTimePlayedMs"].get<std::int64_t>();
    // An unsigned value too large for int64 turns negative in the conversion and is refused here
    // as well.
    if (played < 0) return std::nullopt;
    const std::int64_t modified = object["lastModifiedUnixMs"].get<std::int64_t>();
    // Must precede the conversion to the clock's ticks: 9e12 ms is 9e18 ns, just under the int64
    // limit of about 9.22e18.
    if (modified < -kLatestMs || modified > kLatestMs) return std::nullopt;
    bool valid = true;
    std::optional<DataCheck> data = DataCheckOf(object, valid);
    if (!valid) return std::nullopt;

    Contents contents;
    SavedGameMetadata& game = contents.game;
    game.filename = filename;
    game.description = description->get<std::string>();
    game.totalTimePlayed = std::chrono::milliseconds(played);
    game.lastModifiedTimestamp = std::chrono::system_clock::time_point(std::chrono::milliseconds(modified));
    contents.data = data;
    return contents;
}

std::optional<SavedGameMetadata> SavedGameMetadataFile::Parse(std::span<const std::uint8_t> bytes,
                                                              const std::string& filename) {
    std::optional<Contents> contents = Read(bytes, filename);
    if (!contents) return std::nullopt;
    // The move is needed to avoid a copy, since a member of a local is not moved implicitly.
    return std::move(contents->game);
}

}  // namespace engine
