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
};

}  // namespace engine
