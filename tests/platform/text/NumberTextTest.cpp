/*
 * Pins down which texts NumberText accepts, how it writes numbers, and how IntMath wraps at 32
 * bits. The parsers run through tables in which {} means the text must be refused. The writers are
 * compared with printf, with fixed strings, or by reading their text back through the parser.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "platform/math/IntMath.h"
#include "platform/text/NumberText.h"

using engine::IntMath;
using engine::NumberText;

namespace {

TEST(NumberText, ParseInt32TakesASignAndDigitsWithin32Bits) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // The rows sit on both sides of the range: 2147483647 is read and 2147483648 is refused, not
    // clamped. Spaces are not trimmed. The lowest int is written as -2147483647 - 1 because
    // 2147483648 does not fit an int literal.
    const Case cases[] = {
        {"12", 12},          {"-20", -20},          {"+7", 7},         {"0", 0},
        {"-0", 0},           {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"2147483648", {}},  {"3000000000", {}},    {"-2147483649", {}}, {"12.5", {}},
        {"1e3", {}},         {"\"900\"", {}},       {"null", {}},      {"", {}},
        {"+", {}},           {"-", {}},             {" 5", {}},        {"5 ", {}},
        {"0x10", {}},        {"++5", {}},           {"true", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::ParseInt32(c.text), c.value) << c.text;
}

TEST(NumberText, ParseFloatTakesDecimalAndExponentFormsAndOnlyFiniteValues) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // The long decimals must land on the exact float: 1.49011611938477e-08 has to give 2 to the
    // power -26. Hex is fine in the C++ literal but refused as input text, and 1e999 is refused
    // instead of becoming infinity.
    const Case cases[] = {
        {"0.150000005960464", 0.15f},
        {"1.49011611938477e-08", 0x1p-26f},
        {"1.49011611938477E-08", 0x1p-26f},
        {"2.5", 2.5f},
        {"-20", -20.0f},
        {"500", 500.0f},
        {"1e3", 1000.0f},
        {"+1.5", 1.5f},
        {".5", 0.5f},
        {"0.0999999046325684", 0.0999999046f},
        {"nan", {}},
        {"NaN", {}},
        {"inf", {}},
        {"-infinity", {}},
        {"1e999", {}},
        {"\"1.5\"", {}},
        {"1.5x", {}},
        {"", {}},
        {"0x1p-26", {}},
        {"true", {}},
        {"1,5", {}},
    };
    for (const auto& c : cases) {
        auto parsed = NumberText::ParseFloat(c.text);
        // Stops the test on a mismatch, so the code below never reads an empty expected value.
        ASSERT_EQ(parsed.has_value(), c.value.has_value()) << c.text;
        if (parsed) {
            // Comparing the bytes rejects even a neighbouring float, and would also tell -0 from
            // 0, which == does not.
            EXPECT_EQ(std::memcmp(&*parsed, &*c.value, sizeof(float)), 0) << c.text;
        }
    }
}

TEST(NumberText, EveryFloatWrittenInTheFifteenDigitFormReadsBackBitForBit) {
    // Includes the largest float and the smallest normal one. Nine significant digits are enough
    // to identify a float, so fifteen leave room to spare.
    const float samples[] = {0.15f, 0.7f, 0.6f, 0x1p-26f, 0.0100000147f, 2.49999976f, 2.59999967f, 1510.0f,
                             0.0500000678f, 3.4028235e38f, 1.17549435e-38f, -0.0999998f, 123456.789f};
    for (float f : samples) {
        auto back = NumberText::ParseFloat(NumberText::General15(static_cast<double>(f)));
        ASSERT_TRUE(back.has_value()) << f;
        EXPECT_EQ(*back, f);
    }
}

TEST(NumberText, General15IsPrintfsFifteenDigitGeneralForm) {
    // Many samples surround the points where %g changes form: 1e-4 prints as 0.0001 but 1e-5 as
    // 1e-05, and 999999999999999 stays plain while 1e15 becomes 1e+15. Negative zero keeps its
    // sign and prints as -0.
    const double samples[] = {0.0, -0.0, 1.0, -1.0, 40.0, 500.0, -20.0, 0.5, 2.5, 1e-4, 9.99999999999999e-5,
                              1e-5, 999999999999999.0, 1e15, -1e15, 123456789012345.6, 4294967296.0,
                              -2147483648.0, 1.0 / 3.0, 2.0 / 3.0, 0x1p-26, 1e300, -1e-300, 5e-324,
                              static_cast<double>(0.15f), static_cast<double>(0.0999999046f), 0.1 + 0.2};
    for (double v : samples) {
        char expected[40];
        std::snprintf(expected, sizeof expected, "%.15g", v);  // the tests run in the C locale
        EXPECT_EQ(NumberText::General15(v), expected);
    }
    // These are whole numbers of at most ten digits, so the text has neither a point nor an
    // exponent.
    for (long long i = -1000; i <= 1000; i += 7) {
        const double v = static_cast<double>(i) * 1234567.0;
        char expected[40];
        std::snprintf(expected, sizeof expected, "%.15g", v);
        EXPECT_EQ(NumberText::General15(v), expected);
    }
}

TEST(NumberText, ParseBoolTakesAnyLetterCase) {
    EXPECT_EQ(NumberText::ParseBool("true"), true);
    EXPECT_EQ(NumberText::ParseBool("TRUE"), true);
    EXPECT_EQ(NumberText::ParseBool("False"), false);
    EXPECT_EQ(NumberText::ParseBool("\"true\""), std::nullopt);
    EXPECT_EQ(NumberText::ParseBool("1"), std::nullopt);
    EXPECT_EQ(NumberText::ParseBool("truex"), std::nullopt);
}

TEST(NumberText, ShortestGivesTheBoardsStepText) {
    // 0.05f is slightly more than 0.05 and would read 0.0500000007450581 with fifteen digits; the
    // shortest form stops at 0.05.
    EXPECT_EQ(NumberText::Shortest(0.05f), "0.05");
    EXPECT_EQ(NumberText::Shortest(0.01f), "0.01");
    EXPECT_EQ(NumberText::Shortest(25.0f), "25");
    EXPECT_EQ(NumberText::Shortest(0.1f), "0.1");
}

TEST(IntMath, WrapsAsTwosComplement) {
    EXPECT_EQ(IntMath::WrapAdd(2147483647, 1), -2147483647 - 1);
    EXPECT_EQ(IntMath::WrapSub(-2147483647 - 1, 1), 2147483647);
    EXPECT_EQ(IntMath::WrapAdd(-5, 3), -2);
    // 65536 times 65536 is 2 to the power 32, whose low 32 bits are all zero. Plain int arithmetic
    // would overflow here, which C++ leaves undefined.
    EXPECT_EQ(IntMath::WrapMul(65536, 65536), 0);
    EXPECT_EQ(IntMath::Wrap(4294967296LL + 12), 12);
}

}  // namespace
