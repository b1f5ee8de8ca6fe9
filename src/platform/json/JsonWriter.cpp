/*
 * Walks a value tree depth first and appends its text to one string, so nested values need no
 * temporary strings. The two Append overloads call each other: one chooses by kind, the other
 * writes an object's keys and hands its values back. The recursion goes as deep as the tree, with
 * no limit of its own.
 */
#include "platform/json/JsonWriter.h"

#include <cmath>

#include "platform/json/JsonObject.h"
#include "platform/json/JsonValue.h"
#include "platform/text/NumberText.h"
#include "platform/text/Utf8.h"

namespace engine {

namespace {

// The three UTF-8 bytes of U+FFFD.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
// The 15-digit form rounds the doubles above this up past the double range (1.79769313486232e+308),
// a text no reader takes back; they are written as this instead.
constexpr double kLargestFifteenDigits = 1.79769313486231e308;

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
    // Must come before the clamp below, which would otherwise turn an infinity into the largest
    // finite number.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The sign is kept, so a huge negative value stays negative.
    if (std::fabs(value) > kLargestFifteenDigits) value = std::copysign(kLargestFifteenDigits, value);
    NumberText::AppendGeneral15(out, value);
}

void JsonWriter::AppendString(std::string& out, std::string_view text) {
    out += '"';
    // Characters that need nothing are copied in runs.
    std::size_t runStart = 0;
    std::size_t i = 0;
    // Copies the bytes from runStart up to i but does not move runStart; the loop does that once
    // the special byte is dealt with.
    const auto flush = [&] { out.append(text.substr(runStart, i - runStart)); };
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // A length of 0 marks a byte that starts no well-formed sequence. Only that byte is
            // replaced, so two such bytes in a row give two replacement characters.
            const std::size_t length = Utf8::SequenceLength(text, i);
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
        // Reached only after a byte was escaped or replaced: skips it and starts the next run
        // behind it.
        runStart = ++i;
    }
    // Writes the run still open at the end, which is the whole text when nothing needed escaping.
    flush();
    out += '"';
}

}  // namespace engine
