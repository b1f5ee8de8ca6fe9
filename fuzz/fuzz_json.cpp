// Any text the JSON reader accepts is written, read again and written again: the second reading
// has the first one's shape, keys, strings and (to 15 digits) numbers, and the text settles.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/json/JsonObject.h"

using engine::JsonObject;
using engine::JsonValue;

namespace {

// The written form keeps 15 significant digits.
bool SameNumber(double a, double b) { return std::fabs(a - b) <= 1e-14 * std::fabs(a); }

bool SameShape(const JsonValue& a, const JsonValue& b);

bool SameShape(const JsonObject& a, const JsonObject& b) {
    if (a.size() != b.size()) return false;
    auto other = b.begin();
    for (const auto& [key, value] : a) {
        if (key != other->first || !SameShape(value, other->second)) return false;
        ++other;
    }
    return true;
}

bool SameShape(const JsonValue& a, const JsonValue& b) {
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case JsonValue::Kind::Null: return true;
        case JsonValue::Kind::Boolean: return a.AsBoolean() == b.AsBoolean();
        case JsonValue::Kind::Number: return SameNumber(a.AsNumber(), b.AsNumber());
        case JsonValue::Kind::String: return a.AsString() == b.AsString();
        case JsonValue::Kind::Array: {
            if (a.AsArray().size() != b.AsArray().size()) return false;
            for (std::size_t i = 0; i < a.AsArray().size(); ++i) {
                if (!SameShape(a.AsArray()[i], b.AsArray()[i])) return false;
            }
            return true;
        }
        case JsonValue::Kind::Object: return SameShape(a.AsObject(), b.AsObject());
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto first = JsonObject::Parse(text);
    if (!first) return 0;
    const std::string written = first->ToString();
    const auto second = JsonObject::Parse(written);
    if (!second || !SameShape(*first, *second)) std::abort();
    // From the second writing on the text stays as it is ("-0" is read back as the integer 0 first).
    const std::string rewritten = second->ToString();
    const auto third = JsonObject::Parse(rewritten);
    if (!third || third->ToString() != rewritten) std::abort();
    return 0;
}
