/*
 * Implements the parts of JsonValue that need the full JsonObject type, which the header only
 * declares because the two types contain each other. Each kind has its own member, kind_ tells
 * which one counts, and copies are deep.
 */
#include "platform/json/JsonValue.h"

#include "platform/json/JsonObject.h"
#include "platform/json/JsonWriter.h"

namespace engine {

namespace {
// Gives AsObject something lasting to refer to when the value holds no object.
const JsonObject& EmptyObject() {
    static const JsonObject empty;
    return empty;
}
}  // namespace

JsonValue::JsonValue(JsonObject value)
    : kind_(Kind::Object), object_(std::make_unique<JsonObject>(std::move(value))) {}

JsonValue JsonValue::Array(std::vector<JsonValue> items) {
    JsonValue value;
    value.kind_ = Kind::Array;
    value.array_ = std::move(items);
    return value;
}

JsonValue::JsonValue(const JsonValue& other)
    : kind_(other.kind_),
      boolean_(other.boolean_),
      number_(other.number_),
      string_(other.string_),
      array_(other.array_),
      object_(other.object_ ? std::make_unique<JsonObject>(*other.object_) : nullptr) {}

JsonValue::JsonValue(JsonValue&& other) noexcept = default;

JsonValue& JsonValue::operator=(const JsonValue& other) {
    // Copying first leaves this value untouched if the copy throws, and lets a value be assigned
    // from one nested inside itself.
    if (this != &other) *this = JsonValue(other);
    return *this;
}

JsonValue& JsonValue::operator=(JsonValue&& other) noexcept = default;

JsonValue::~JsonValue() = default;

// Tests the pointer and not kind_, because a moved-from object value keeps its kind but has lost
// its object.
const JsonObject& JsonValue::AsObject() const { return object_ ? *object_ : EmptyObject(); }

std::string JsonValue::ToString() const {
    std::string out;
    AppendTo(out);
    return out;
}

void JsonValue::AppendTo(std::string& out) const { JsonWriter::Append(out, *this); }

bool operator==(const JsonValue& a, const JsonValue& b) {
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
        case JsonValue::Kind::Null: return true;
        case JsonValue::Kind::Boolean: return a.boolean_ == b.boolean_;
        case JsonValue::Kind::Number: return a.number_ == b.number_;
        case JsonValue::Kind::String: return a.string_ == b.string_;
        case JsonValue::Kind::Array: return a.array_ == b.array_;
        // Entries are compared in order, so the same keys added in a different order make unequal
        // objects.
        case JsonValue::Kind::Object: return a.AsObject() == b.AsObject();
    }
    return false;
}

}  // namespace engine
