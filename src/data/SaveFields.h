#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/json/JsonObject.h"

// Moves a class's saved fields to and from its section of the save document.
class SaveFields {
public:
    // A number, a flag, or (for a text field) the value's JSON text, quotes included.
    using Target = std::variant<int*, float*, bool*, std::string*>;
    struct Field {
        std::string_view key;
        Target target;
    };

    // Writes each field under its key, in the order given; a key already there keeps its place.
    static void Write(engine::JsonObject& section, std::span<const Field> fields);

    // For each entry of the section, in document order, whose key names a field: the value's JSON
    // text is parsed for the field's kind and stored, or 0 / false when it does not parse (a value
    // of the wrong kind or out of range; noted under sectionKey for TakeUnparsed).
    // Other keys are ignored; a missing key leaves its field as it was.
    static void Read(const engine::JsonObject& section, std::string_view sectionKey, std::span<const Field> fields);

    // The object held under key. Null when there is none, and also when the value is not an
    // object: then the error is logged and readable turns false.
    static const engine::JsonObject* Section(const engine::JsonObject& holder, std::string_view key, bool& readable);

    // A stored integer, or 0 (noted like Read's) when its text is not one.
    static int ReadInt(std::string_view sectionKey, std::string_view key, const engine::JsonValue& value,
                       std::string& scratch);

    // The values stored as 0 / false since the last call, as "section.key" joined by ", "; empty when
    // every value read. A load names them in one warning.
    static std::string TakeUnparsed();

private:
    static void NoteUnparsed(std::string_view sectionKey, std::string_view key);

    static inline std::string unparsed;
};
