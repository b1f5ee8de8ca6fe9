#include "platform/json/JsonObject.h"

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

namespace engine {

void JsonObject::Set(std::string_view key, JsonValue value) {
    for (auto& entry : entries_) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::string(key), std::move(value));
}

const JsonValue* JsonObject::Find(std::string_view key) const {
    for (const auto& entry : entries_) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

std::string JsonObject::ToString() const {
    std::string out;
    AppendTo(out);
    return out;
}

void JsonObject::AppendTo(std::string& out) const { JsonWriter::Append(out, *this); }

std::optional<JsonObject> JsonObject::Parse(std::string_view text) { return JsonReader::ParseObject(text, MaxDepth); }

}  // namespace engine
