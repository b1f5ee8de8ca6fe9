/*
 * Pins the exact text that JsonValue and JsonObject write for numbers and strings. Plain number
 * cases run through a parameterised suite that compares ToString with a literal. Separate tests
 * take the harder ground: widened floats, values JSON cannot express, the top of the double range,
 * a decimal-comma locale, escapes and ill-formed UTF-8. Where the output has to survive a round
 * trip, the value is put in an object and its text is handed to JsonObject::Parse.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "platform/json/JsonObject.h"
#include "platform/json/JsonValue.h"
#include "support/CaseName.h"

using engine::JsonObject;
using engine::JsonValue;

namespace {

struct NumberCase {
    const char* name;
    double value;
    const char* text;
};

class JsonNumberForm : public ::testing::TestWithParam<NumberCase> {};

TEST_P(JsonNumberForm, WritesTheGeneralFifteenDigitForm) {
    EXPECT_EQ(JsonValue(GetParam().value).ToString(), GetParam().text);
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NumberCase. A failing case then prints its expected text instead of the raw bytes of the struct.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.text; }

INSTANTIATE_TEST_SUITE_P(
    SaveDocumentNumbers, JsonNumberForm,
    ::testing::Values(NumberCase{"FloatPoint15", static_cast<double>(0.15f), "0.150000005960464"},
                      NumberCase{"FloatPoint7", static_cast<double>(0.7f), "0.699999988079071"},
                      NumberCase{"FloatPoint6", static_cast<double>(0.6f), "0.600000023841858"},
                      NumberCase{"FloatJustUnderPoint1", static_cast<double>(0.0999999046f), "0.0999999046325684"},
                      NumberCase{"TwoAndAHalf", 2.5, "2.5"}, NumberCase{"FiveHundred", 500, "500"},
                      NumberCase{"MinusTwenty", -20, "-20"}, NumberCase{"Zero", 0, "0"}, NumberCase{"Forty", 40, "40"},
                      NumberCase{"FloatTwoToTheMinus26", static_cast<double>(0x1p-26f), "1.49011611938477e-08"},
                      NumberCase{"OneTenThousandth", 0.0001, "0.0001"},
                      NumberCase{"OneHundredThousandthAsExponent", 0.00001, "1e-05"},
                      NumberCase{"FifteenDigitsWhole", 123456789012345.0, "123456789012345"},
                      NumberCase{"TenToTheFifteenAsExponent", 1e15, "1e+15"},
                      NumberCase{"LargestInt32", 2147483647, "2147483647"},
                      NumberCase{"SmallestInt32", -2147483648.0, "-2147483648"},
                      NumberCase{"PointOnePlusPointTwo", 0.1 + 0.2, "0.3"}),
    CaseName());

TEST(JsonWriter, FloatsAreWidenedToDoubleBeforeWriting) {
    // The nearest float to 0.15 is about 0.15000000596, and widening keeps that error, so it shows
    // within 15 digits. The double 0.15 would be written as 0.15.
    EXPECT_EQ(JsonValue(0.15f).ToString(), "0.150000005960464");
    EXPECT_EQ(JsonValue(0.18f).ToString(), "0.180000007152557");
}

TEST(JsonWriter, NumbersJsonCannotHoldAreWrittenNull) {
    EXPECT_EQ(JsonValue(std::numeric_limits<double>::quiet_NaN()).ToString(), "null");
    EXPECT_EQ(JsonValue(std::numeric_limits<double>::infinity()).ToString(), "null");
}

TEST(JsonWriter, TheLargestNumbersAreWrittenSoTheyReadBack) {
    // Rounded to 15 digits they would read as 1.79769313486232e+308, beyond the double range.
    const double largest = std::numeric_limits<double>::max();
    // All four values must come out as the greatest 15-digit number that still fits a double, with
    // the last digit held at 1 instead of rounded up to 2. The sign does not change this.
    for (double value : {largest, std::nextafter(largest, 0.0), 1.797693134862315e308, -largest}) {
        JsonObject object;
        object.Set("n", value);
        const std::string text = object.ToString();
        EXPECT_EQ(text, value > 0 ? "{\"n\":1.79769313486231e+308}" : "{\"n\":-1.79769313486231e+308}");
        const auto back = JsonObject::Parse(text);
        ASSERT_TRUE(back.has_value()) << text;
        // The texts are compared, not the numbers, because the value read back is slightly smaller
        // in magnitude than the one written. Writing it a second time must change nothing.
        EXPECT_EQ(back->ToString(), text);
    }
    // These already fit in 15 and 14 digits, so the special handling at the top of the range must
    // leave them alone.
    EXPECT_EQ(JsonValue(1.79769313486231e308).ToString(), "1.79769313486231e+308");
    EXPECT_EQ(JsonValue(1.7976931348623e308).ToString(), "1.7976931348623e+308");
}

TEST(JsonWriter, ThePointStaysWhateverTheLocale) {
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8"};
    const char* chosen = nullptr;
    for (const char* name : names) {
        // Systems spell the same locale differently, so the names are tried in turn. setlocale
        // returns null for one that is not installed and leaves the current locale as it was.
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    }
    if (!chosen) GTEST_SKIP() << "no locale with a decimal comma installed";
    const std::string text = JsonValue(0.15f).ToString();
    // The locale belongs to the whole process. It is put back after the text is taken and before
    // the check, so later tests do not run under it.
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
    // In these cases each bad byte gets its own U+FFFD: the three bytes ED A0 80 become three
    // replacements, not one. The first literal is split before the b because a hex escape would
    // otherwise take it in as another digit.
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
