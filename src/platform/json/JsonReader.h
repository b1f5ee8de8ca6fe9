#pragma once

#include <optional>
#include <string_view>

#include "platform/json/JsonObject.h"

namespace engine {

// Strict JSON text to a JsonObject, on nlohmann-json's parser. Never throws.
class JsonReader {
public:
    // Nothing unless the whole text is one JSON object nested at most maxDepth deep.
    static std::optional<JsonObject> ParseObject(std::string_view text, int maxDepth);
    // The same on bytes that may hold ill-formed UTF-8: each byte that starts no well-formed
    // sequence reads as U+FFFD, as Utf8::Decode gives it, but no decoded copy is made.
    static std::optional<JsonObject> ParseObjectReplacingIllFormed(std::string_view bytes, int maxDepth);
};

}  // namespace engine
