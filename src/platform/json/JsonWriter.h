#pragma once

#include <string>
#include <string_view>

namespace engine {

class JsonObject;
class JsonValue;

// Writes the compact text form: no spaces or line breaks, numbers in the general 15-digit form,
// strings with the escapes JSON requires and other characters as raw UTF-8.
class JsonWriter {
public:
    static void Append(std::string& out, const JsonValue& value);
    static void Append(std::string& out, const JsonObject& object);
    // A number that JSON cannot hold (NaN, infinities) is written null, so the text stays valid.
    static void AppendNumber(std::string& out, double value);
    // Ill-formed UTF-8 is written as U+FFFD, so the text always reads back.
    static void AppendString(std::string& out, std::string_view text);
};

}  // namespace engine
