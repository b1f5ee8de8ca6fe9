#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/JsonValue.h"

namespace engine {

// A JSON object that keeps its keys in the order they were first added. Setting and finding a key
// take constant time on average, so a document is read and written in time linear in its size.
class JsonObject {
public:
    using Entry = std::pair<std::string, JsonValue>;

    // Replaces the value of an existing key where it stands; a new key goes last.
    void Set(std::string_view key, JsonValue value);
    // The value under the key, or null when there is none.
    const JsonValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    // The compact text form: no spaces, no line breaks, numbers in the general 15-digit form.
    std::string ToString() const;
    void AppendTo(std::string& out) const;

    // A text holding exactly one JSON object, or nothing: any other JSON value, malformed text,
    // ill-formed UTF-8 or nesting deeper than MaxDepth. A leading byte-order mark is skipped.
    static std::optional<JsonObject> Parse(std::string_view text);
    // The same on bytes read from outside (a stored game): ill-formed UTF-8 reads as U+FFFD.
    static std::optional<JsonObject> ParseReplacingIllFormed(std::string_view bytes);
    static constexpr int MaxDepth = 64;

    friend bool operator==(const JsonObject& a, const JsonObject& b) { return a.entries_ == b.entries_; }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    // Objects this small are searched in order; larger ones keep an index of their keys.
    static constexpr std::size_t kIndexedFrom = 9;

    std::size_t PositionOf(std::string_view key) const;
    std::size_t FirstSlot(std::string_view key) const;
    void AddToIndex(std::size_t position);
    void RebuildIndex();

    std::vector<Entry> entries_;
    // Open addressing over the keys of entries_: each slot holds a position in entries_ plus one,
    // or 0 when free. Its size is a power of two, at least twice the number of entries.
    std::vector<std::size_t> slots_;
};

}  // namespace engine
