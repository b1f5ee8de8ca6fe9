#include "platform/json/JsonWriter.h"

#include <cmath>

#include "platform/json/JsonObject.h"
#include "platform/json/JsonValue.h"
#include "platform/text/NumberText.h"

namespace engine {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 sequence starting at text[i], or 0 when it is ill-formed.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;        // no overlong forms
        else if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        else if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (!IsContinuation(byte(k))) return 0;
    }
    return length;
}

void AppendEscapedControl(std::string& out, unsigned char c) {
    switch (c) {
        case '\b': out += "\\b"; return;
        case '\f': out += "\\f"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default: break;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u00";
    out += kHex[c >> 4];
    out += kHex[c & 0x0F];
}

}  // namespace

void JsonWriter::Append(std::string& out, const JsonValue& value) {
    switch (value.kind()) {
        case JsonValue::Kind::Null: out += "null"; return;
        case JsonValue::Kind::Boolean: out += value.AsBoolean() ? "true" : "false"; return;
        case JsonValue::Kind::Number: AppendNumber(out, value.AsNumber()); return;
        case JsonValue::Kind::String: AppendString(out, value.AsString()); return;
        case JsonValue::Kind::Array: {
            out += '[';
            bool first = true;
            for (const auto& item : value.AsArray()) {
                if (!first) out += ',';
                first = false;
                Append(out, item);
            }
            out += ']';
            return;
        }
        case JsonValue::Kind::Object: Append(out, value.AsObject()); return;
    }
}

void JsonWriter::Append(std::string& out, const JsonObject& object) {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : object) {
        if (!first) out += ',';
        first = false;
        AppendString(out, key);
        out += ':';
        Append(out, value);
    }
    out += '}';
}

void JsonWriter::AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    NumberText::AppendGeneral15(out, value);
}

void JsonWriter::AppendString(std::string& out, std::string_view text) {
    out += '"';
    // Characters that need nothing are copied in runs.
    std::size_t runStart = 0;
    std::size_t i = 0;
    const auto flush = [&] { out.append(text.substr(runStart, i - runStart)); };
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = SequenceLength(text, i);
            if (length != 0) {
                i += length;
                continue;
            }
            flush();
            out += kReplacement;
        } else if (c == '"' || c == '\\' || c < 0x20) {
            flush();
            if (c == '"') out += "\\\"";
            else if (c == '\\') out += "\\\\";
            else AppendEscapedControl(out, c);
        } else {
            ++i;
            continue;
        }
        runStart = ++i;
    }
    flush();
    out += '"';
}

}  // namespace engine
