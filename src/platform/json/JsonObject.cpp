/*
 * Keeps the entries in a vector in insertion order and, from nine entries on, a hash index of
 * their positions beside it. Set and Find both go through PositionOf, which scans while there is
 * no index and probes once there is one. Entries are never removed, so stored positions stay right
 * and a free slot reliably ends a probe.
 */
#include "platform/json/JsonObject.h"

#include <functional>

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

namespace engine {

void JsonObject::Set(std::string_view key, JsonValue value) {
    const std::size_t position = PositionOf(key);
    if (position != kNone) {
        entries_[position].second = std::move(value);
        return;
    }
    entries_.emplace_back(std::string(key), std::move(value));
    // The new entry is already counted here. The ninth key builds 64 slots, the first power of two
    // not below 36; these serve up to 32 entries, and the 33rd key rebuilds to 256.
    if (entries_.size() * 2 <= slots_.size()) AddToIndex(entries_.size() - 1);
    else if (entries_.size() >= kIndexedFrom) RebuildIndex();
}

const JsonValue* JsonObject::Find(std::string_view key) const {
    const std::size_t position = PositionOf(key);
    return position == kNone ? nullptr : &entries_[position].second;
}

std::size_t JsonObject::PositionOf(std::string_view key) const {
    if (slots_.empty()) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].first == key) return i;
        }
        return kNone;
    }
    const std::size_t mask = slots_.size() - 1;
    // Stops because at least half the slots are free; the mask wraps the probe from the last slot
    // to the first.
    for (std::size_t slot = FirstSlot(key);; slot = (slot + 1) & mask) {
        const std::size_t held = slots_[slot];
        if (held == 0) return kNone;
        if (entries_[held - 1].first == key) return held - 1;
    }
}

std::size_t JsonObject::FirstSlot(std::string_view key) const {
    // Masking equals a modulo only for a power-of-two size.
    return std::hash<std::string_view>{}(key) & (slots_.size() - 1);
}

void JsonObject::AddToIndex(std::size_t position) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = FirstSlot(entries_[position].first);
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = position + 1;
}

void JsonObject::RebuildIndex() {
    // Four slots per entry, so the index is rebuilt only after the object has doubled.
    std::size_t size = 16;
    while (size < entries_.size() * 4) size *= 2;
    slots_.assign(size, 0);
    for (std::size_t i = 0; i < entries_.size(); ++i) AddToIndex(i);
}

std::string JsonObject::ToString() const {
    std::string out;
    AppendTo(out);
    return out;
}

void JsonObject::AppendTo(std::string& out) const { JsonWriter::Append(out, *this); }

std::optional<JsonObject> JsonObject::Parse(std::string_view text) { return JsonReader::ParseObject(text, MaxDepth); }

std::optional<JsonObject> JsonObject::ParseReplacingIllFormed(std::string_view bytes) {
    return JsonReader::ParseObjectReplacingIllFormed(bytes, MaxDepth);
}

}  // namespace engine
