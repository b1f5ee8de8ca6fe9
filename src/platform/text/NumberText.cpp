/*
 * Converts numbers to and from text through to_chars and from_chars, which ignore the locale.
 * Writers fill a stack buffer and use the returned end pointer, since no terminator is written.
 * Parsers accept a text only when it is used up to its last character, and report failure as an
 * empty optional.
 */
#include "platform/text/NumberText.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

// Folds only the first argument, so the second must already be lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerWord[i]) return false;
    }
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void NumberText::AppendGeneral15(std::string& out, double value) {
    // The longest result at 15 digits, such as -1.23456789012345e-308, takes 22 characters.
    char buffer[32];
    std::to_chars_result result;
    // Whole numbers below 10^15 come out of %.15g as plain digits; writing them as integers is quicker.
    if (std::fabs(value) < 1e15 && value == std::trunc(value) && !(value == 0.0 && std::signbit(value))) {
        // The cast is exact in this range. Negative zero goes the other way because an integer
        // would lose its sign.
        result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
    } else {
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    }
    out.append(buffer, result.ptr);
}

std::string NumberText::General15(double value) {
    std::string out;
    AppendGeneral15(out, value);
    return out;
}

std::string NumberText::Shortest(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<int> NumberText::ParseInt32(std::string_view text) {
    // from_chars takes a minus but no plus.
    if (text.size() >= 2 && text[0] == '+' && IsDigit(text[1])) text.remove_prefix(1);
    int value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use: "12a" yields 12 with the pointer at
    // 'a', so it is refused. 2147483648 sets ec instead.
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> NumberText::ParseFloat(std::string_view text) {
    // Only what a number can look like: from_chars alone would also take "nan" and "inf".
    for (char c : text) {
        if (!IsDigit(c) && c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E') return std::nullopt;
    }
    // The plus goes only before a digit or point, so "+.5" parses and "+-5" does not.
    if (text.size() >= 2 && text[0] == '+' && (IsDigit(text[1]) || text[1] == '.')) text.remove_prefix(1);
    float value = 0.0f;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<bool> NumberText::ParseBool(std::string_view text) {
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace engine
