/*
 * Moves class fields to and from a JSON section through a table that pairs each key with a typed
 * pointer. Writing goes by the table, reading goes by the section's entries and looks each key up
 * in the table. A value is first rendered as JSON text and then parsed for the type of its target.
 * Failed keys gather in one static string shared by all sections, and TakeUnparsed hands it over
 * and empties it.
 */
#include "data/SaveFields.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/text/NumberText.h"

using engine::NumberText;

namespace {

// The result refers to scratch itself, so it holds only until the next call with the same buffer.
const std::string& TextOf(const engine::JsonValue& value, std::string& scratch) {
    scratch.clear();
    value.AppendTo(scratch);
    return scratch;
}

// Stores the parsed value, or 0 / false; false when the text did not parse.
struct StoreParsed {
    const std::string& text;
    template <class T>
    static bool Store(T* target, std::optional<T> parsed) {
        *target = parsed.value_or(T{});
        return parsed.has_value();
    }
    bool operator()(int* target) const { return Store(target, NumberText::ParseInt32(text)); }
    bool operator()(float* target) const { return Store(target, NumberText::ParseFloat(text)); }
    bool operator()(bool* target) const { return Store(target, NumberText::ParseBool(text)); }
    bool operator()(std::string* target) const {
        *target = text;
        return true;
    }
};

}  // namespace

void SaveFields::Write(engine::JsonObject& section, std::span<const Field> fields) {
    for (const Field& field : fields) {
        std::visit([&](auto* target) { section.Set(field.key, engine::JsonValue(*target)); }, field.target);
    }
}

void SaveFields::Read(const engine::JsonObject& section, std::string_view sectionKey, std::span<const Field> fields) {
    std::string scratch;
    for (const auto& [key, value] : section) {
        for (const Field& field : fields) {
            // The first field with the key takes the value; a second field of the same key in the
            // table would stay untouched.
            if (field.key == key) {
                if (!std::visit(StoreParsed{TextOf(value, scratch)}, field.target)) NoteUnparsed(sectionKey, key);
                break;
            }
        }
    }
}

const engine::JsonObject* SaveFields::Section(const engine::JsonObject& holder, std::string_view key,
                                              bool& readable) {
    const engine::JsonValue* value = holder.Find(key);
    // A missing section leaves readable as the caller set it, so the caller must start it at true.
    if (value == nullptr) return nullptr;
    if (!value->IsObject()) {
        engine::Log::Error("Save document: section \"" + std::string(key) + "\" is not an object; skipped");
        readable = false;
        return nullptr;
    }
    return &value->AsObject();
}

int SaveFields::ReadInt(std::string_view sectionKey, std::string_view key, const engine::JsonValue& value,
                        std::string& scratch) {
    const std::optional<int> parsed = NumberText::ParseInt32(TextOf(value, scratch));
    if (!parsed) NoteUnparsed(sectionKey, key);
    return parsed.value_or(0);
}

// The exchange leaves an empty string behind, so the next load starts its own list.
std::string SaveFields::TakeUnparsed() { return std::exchange(unparsed, std::string()); }

void SaveFields::NoteUnparsed(std::string_view sectionKey, std::string_view key) {
    // A key comes from the stored text: a control character could forge log lines, and a long
    // key would bury the others.
    constexpr std::size_t kLongestKey = 40;
    if (!unparsed.empty()) unparsed += ", ";
    unparsed.append(sectionKey).append(".");
    for (char c : key.substr(0, kLongestKey)) {
        // Where char is signed, bytes from 0x80 up are negative; without the cast they would test
        // below 0x20 and every non-ASCII letter would turn into '?'.
        const bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
        unparsed += control ? '?' : c;
    }
    if (key.size() > kLongestKey) unparsed += "...";
}
