/*
 * Pins down the exact text the JSON writer produces for numbers and strings. Number cases compare
 * against the fifteen-digit general form, including floats widened to double, values JSON has no
 * form for and a locale with a decimal comma. String cases cover the required escapes and
 * malformed UTF-8, where the written text must also parse again.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "platform/json/JsonObject.h"
#include "platform/json/JsonValue.h"

using engine::JsonObject;
using engine::JsonValue;

namespace {

struct NumberCase {
    double value;
    const char* text;
};

class JsonNumberForm : public ::testing::TestWithParam<NumberCase> {};

// Fifteen significant digits turn 0.1 + 0.2 into "0.3", hiding the rounding error. The exponent
// form starts below 0.0001 and at 1e15, which would need sixteen digits.
TEST_P(JsonNumberForm, WritesTheGeneralFifteenDigitForm) {
    EXPECT_EQ(JsonValue(GetParam().value).ToString(), GetParam().text);
}

// GoogleTest finds this by argument type and shows the expected text for a failing case instead of
// the struct's raw bytes.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.text; }

INSTANTIATE_TEST_SUITE_P(
    SaveDocumentNumbers, JsonNumberForm,
    ::testing::Values(NumberCase{static_cast<double>(0.15f), "0.150000005960464"},
                      NumberCase{static_cast<double>(0.7f), "0.699999988079071"},
                      NumberCase{static_cast<double>(0.6f), "0.600000023841858"},
                      NumberCase{static_cast<double>(0.0999999046f), "0.0999999046325684"},
                      NumberCase{2.5, "2.5"}, NumberCase{500, "500"}, NumberCase{-20, "-20"}, NumberCase{0, "0"},
                      NumberCase{40, "40"}, NumberCase{static_cast<double>(0x1p-26f), "1.49011611938477e-08"},
                      NumberCase{0.0001, "0.0001"}, NumberCase{0.00001, "1e-05"},
                      NumberCase{123456789012345.0, "123456789012345"}, NumberCase{1e15, "1e+15"},
                      NumberCase{2147483647, "2147483647"}, NumberCase{-2147483648.0, "-2147483648"},
                      NumberCase{0.1 + 0.2, "0.3"}));

TEST(JsonWriter, FloatsAreWidenedToDoubleBeforeWriting) {
    // The nearest float to 0.15 is slightly above it, and the double keeps that difference, so the
    // text is not "0.15".
    EXPECT_EQ(JsonValue(0.15f).ToString(), "0.150000005960464");
    EXPECT_EQ(JsonValue(0.18f).ToString(), "0.180000007152557");
}

TEST(JsonWriter, NumbersJsonCannotHoldAreWrittenNull) {
    EXPECT_EQ(JsonValue(std::numeric_limits<double>::quiet_NaN()).ToString(), "null");
    EXPECT_EQ(JsonValue(std::numeric_limits<double>::infinity()).ToString(), "null");
}

TEST(JsonWriter, ThePointStaysWhateverTheLocale) {
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8"};
    const char* chosen = nullptr;
    for (const char* name : names) {
        // A null result means the locale is not installed and leaves the current one unchanged, so
        // the loop can simply try the next name.
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    }
    if (!chosen) GTEST_SKIP() << "no locale with a decimal comma installed";
    const std::string text = JsonValue(0.15f).ToString();
    // The locale belongs to the whole process, so it is put back before the check and later tests
    // run with a decimal point.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(text, "0.150000005960464");
}

TEST(JsonWriter, EscapesWhatJsonRequiresAndKeepsOtherCharactersRaw) {
    struct Case {
        std::string in;
        const char* out;
    };
    const Case cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"line\nbreak\ttab\rret\bbs\fff", "\"line\\nbreak\\ttab\\rret\\bbs\\fff\""},
        {std::string("nul\0one\x01unit\x1f", 13), "\"nul\\u0000one\\u0001unit\\u001f\""},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\xA7\x9F", "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\xA7\x9F\""},
        {"slash/ and del\x7F", "\"slash/ and del\x7F\""},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonValue(c.in).ToString(), c.out) << c.in;
}

TEST(JsonWriter, IllFormedUtf8IsReplacedSoTheTextReadsBack) {
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        std::string in;
        std::string out;
    };
    // Each rejected byte here gives its own U+FFFD: the three bytes of the surrogate become three
    // replacements, not one. The literal "a\xFF" "b" is split because b would otherwise be read as
    // another hex digit.
    const Case cases[] = {
        {"a\xFF" "b", "a" + replacement + "b"},  // never a UTF-8 byte
        {"a\xC3", "a" + replacement},                         // cut short at the end
        {"\xC0\xAF", replacement + replacement},             // overlong '/'
        {"\xED\xA0\x80", replacement + replacement + replacement},  // a surrogate
        {"\xF4\x90\x80\x80", replacement + replacement + replacement + replacement},  // above U+10FFFF
    };
    for (const auto& c : cases) {
        JsonObject object;
        object.Set("name", c.in);
        const std::string text = object.ToString();
        EXPECT_EQ(text, "{\"name\":\"" + c.out + "\"}");
        EXPECT_TRUE(JsonObject::Parse(text).has_value()) << text;
    }
}

}  // namespace
