/*
 * Checks the JSON object: insertion order, replacing keys, strict parsing, number and string
 * forms, and writing text that parses back. Objects are built with Set or Parse and often compared
 * through ToString, which makes order and number format visible at once. Parse yields an empty
 * optional on failure, so tests assert that there is a value before reading from it. Parameterized
 * suites repeat the key lookups over several sizes and the sign of zero over its written forms.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/json/JsonObject.h"

using engine::JsonObject;
using engine::JsonValue;

namespace {

// Each key is followed by a comma, the last one too, so expected strings end in a comma.
std::string Keys(const JsonObject& object) {
    std::string keys;
    for (const auto& entry : object) keys += entry.first + ",";
    return keys;
}

TEST(JsonObject, KeepsInsertionOrderAndReplacesAKeyWhereItStands) {
    JsonObject object;
    object.Set("Range", 500);
    object.Set("FireRate", 0.15f);
    object.Set("BuyWeapon", false);
    object.Set("FireRate", 0.14f);
    object.Set("Name", "M4");
    EXPECT_EQ(Keys(object), "Range,FireRate,BuyWeapon,Name,");
    // 0.14f widened to double is about 0.14000000059604645; written with fifteen significant
    // digits it becomes 0.140000000596046.
    EXPECT_EQ(object.ToString(), "{\"Range\":500,\"FireRate\":0.140000000596046,\"BuyWeapon\":false,\"Name\":\"M4\"}");
}

TEST(JsonObject, AReplacedValueMayChangeItsKind) {
    JsonObject inner;
    inner.Set("0", 0);
    JsonObject object;
    object.Set("a", 1);
    object.Set("b", 2);
    // The number 1 becomes an object, yet a stays ahead of b.
    object.Set("a", inner);
    EXPECT_EQ(object.ToString(), "{\"a\":{\"0\":0},\"b\":2}");
}

TEST(JsonObject, WritesNestedObjectsCompactly) {
    JsonObject section;
    section.Set("Damage", 40);
    section.Set("BuyWeapon", true);
    JsonObject document;
    document.Set("AK47_Data", section);
    document.Set("Empty", JsonObject());
    EXPECT_EQ(document.ToString(), "{\"AK47_Data\":{\"Damage\":40,\"BuyWeapon\":true},\"Empty\":{}}");
}

TEST(JsonObject, FindReadsEachKind) {
    auto parsed = JsonObject::Parse(R"({"n":-2.5,"s":"x","b":true,"o":{"k":1},"a":[1,"two"],"z":null})");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->Find("n")->AsNumber(), -2.5);
    EXPECT_EQ(parsed->Find("s")->AsString(), "x");
    EXPECT_TRUE(parsed->Find("b")->AsBoolean());
    EXPECT_EQ(parsed->Find("o")->AsObject().Find("k")->AsNumber(), 1);
    ASSERT_EQ(parsed->Find("a")->AsArray().size(), 2u);
    // A key holding null is found and has a value; only an absent key gives a null pointer.
    EXPECT_TRUE(parsed->Find("z")->IsNull());
    EXPECT_EQ(parsed->Find("missing"), nullptr);
}

TEST(JsonObject, ParseKeepsDocumentOrder) {
    auto parsed = JsonObject::Parse(R"({"z":1, "a":2, "m":{"y":1,"b":2}})");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(Keys(*parsed), "z,a,m,");
    EXPECT_EQ(Keys(parsed->Find("m")->AsObject()), "y,b,");
}

TEST(JsonObject, ARepeatedKeyKeepsItsFirstPlaceAndTheLastValue) {
    // Parsing a repeated key acts like Set: a keeps place 0 and takes 3.
    auto parsed = JsonObject::Parse(R"({"a":1,"b":2,"a":3})");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->ToString(), "{\"a\":3,\"b\":2}");
}

TEST(JsonObject, TextThatIsNotOneObjectParsesToNothing) {
    // The texts fail through a top level that is not exactly one object, through syntax outside
    // JSON such as trailing commas, leading zeros, NaN or comments, or through strings holding
    // ill-formed UTF-8 or a raw control character. C3 opens a two-byte sequence that is never
    // finished, and FF occurs nowhere in UTF-8.
    const char* texts[] = {
        "", "   ", "not json", "[]", "[{}]", "\"x\"", "5", "true", "null", "{", "}", "{\"a\":}", "{\"a\" 1}",
        "{\"a\":1,}", "{\"a\":1}x", "{}{}", "{'a':1}", "{\"a\":01}", "{\"a\":NaN}", "{\"a\":Infinity}",
        "{\"a\":\"\xC3\"}", "{\"a\":\"\xFF\"}", "{\"a\":\"tab\there\"}", "{\"a\":1} // note",
    };
    for (const char* text : texts) EXPECT_FALSE(JsonObject::Parse(text).has_value()) << text;
}

TEST(JsonObject, DeepNestingIsRefusedWithoutACrash) {
    // A parser that recurses once per level could run out of stack at this depth, so nesting is
    // capped; objects and arrays both run into the cap.
    const int depth = 10000;
    std::string deepObjects, deepArrays = "{\"a\":";
    for (int i = 0; i < depth; ++i) deepObjects += "{\"a\":";
    deepObjects += "1";
    for (int i = 0; i < depth; ++i) deepObjects += "}";
    deepArrays += std::string(depth, '[') + std::string(depth, ']') + "}";
    EXPECT_FALSE(JsonObject::Parse(deepObjects).has_value());
    EXPECT_FALSE(JsonObject::Parse(deepArrays).has_value());

    std::string allowed;
    // Exactly MaxDepth objects around a number still parse, as the number adds no level. One more
    // object around them is refused.
    for (int i = 0; i < JsonObject::MaxDepth; ++i) allowed += "{\"a\":";
    allowed += "1" + std::string(JsonObject::MaxDepth, '}');
    EXPECT_TRUE(JsonObject::Parse(allowed).has_value());
    EXPECT_FALSE(JsonObject::Parse("{\"a\":" + allowed + "}").has_value());
}

TEST(JsonObject, ParseSkipsALeadingByteOrderMarkAndSurroundingSpace) {
    auto parsed = JsonObject::Parse("\xEF\xBB\xBF \n{\"a\":1}\r\n");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->ToString(), "{\"a\":1}");
}

TEST(JsonObject, ParseReadsEscapesAndNumberForms) {
    auto parsed = JsonObject::Parse(R"({"s":"q\"b\\n\n\u00e9\ud83e\udddf","e":1.49011611938477e-08,"E":1E3,"i":-7,"u":18446744073709551615})");
    ASSERT_TRUE(parsed.has_value());
    // The escape 00e9 becomes the two bytes C3 A9, and the surrogate pair d83e dddf joins into
    // U+1F9DF, four bytes in UTF-8.
    EXPECT_EQ(parsed->Find("s")->AsString(), "q\"b\\n\n\xC3\xA9\xF0\x9F\xA7\x9F");
    EXPECT_EQ(static_cast<float>(parsed->Find("e")->AsNumber()), 0x1p-26f);
    EXPECT_EQ(parsed->Find("E")->AsNumber(), 1000);
    EXPECT_EQ(parsed->Find("i")->AsNumber(), -7);
    // 2^64 - 1 needs 64 bits but a double has 53, so it rounds to 2^64 and is written with fifteen
    // digits.
    EXPECT_EQ(parsed->Find("u")->ToString(), "1.84467440737096e+19");
}

TEST(JsonObject, WrittenTextParsesBackToTheSameObject) {
    JsonObject inner;
    inner.Set("FireRate", 0x1p-26f);
    inner.Set("Recoil", 0.0999999046f);
    // Quote, backslash, newline and the control byte 01 must all be escaped, as JSON allows none
    // of them bare in a string.
    inner.Set("Name", "say \"hi\"\\\n\x01");
    inner.Set("List", JsonValue::Array({JsonValue(1), JsonValue(), JsonValue("x")}));
    JsonObject document;
    document.Set("M4_Data", inner);
    document.Set("Owned", true);
    const std::string text = document.ToString();
    auto parsed = JsonObject::Parse(text);
    ASSERT_TRUE(parsed.has_value());
    // Fifteen digits identify every float, though not every double widened from one.
    EXPECT_EQ(parsed->ToString(), text);
    const JsonObject& back = parsed->Find("M4_Data")->AsObject();
    // Casting back to float removes the difference between the fifteen digits and the widened
    // value.
    EXPECT_EQ(static_cast<float>(back.Find("FireRate")->AsNumber()), 0x1p-26f);
    EXPECT_EQ(static_cast<float>(back.Find("Recoil")->AsNumber()), 0.0999999046f);
    EXPECT_EQ(back.Find("Name")->AsString(), "say \"hi\"\\\n\x01");
    EXPECT_TRUE(back.Find("List")->AsArray()[1].IsNull());
}

TEST(JsonObject, CopiesAreIndependent) {
    JsonObject inner;
    inner.Set("k", 1);
    // The value holds its own copy of inner, so the later Set reaches neither original nor copy.
    JsonValue original(inner);
    JsonValue copy = original;
    inner.Set("k", 2);
    EXPECT_EQ(copy.ToString(), "{\"k\":1}");
    copy = JsonValue(inner);
    EXPECT_EQ(original.ToString(), "{\"k\":1}");
    EXPECT_EQ(copy.ToString(), "{\"k\":2}");
}

// Objects past a few keys are indexed; these sizes sit on both sides of that and well beyond.
class JsonObjectOfSize : public ::testing::TestWithParam<int> {};

TEST_P(JsonObjectOfSize, FindsEveryKeyAndReplacesInPlace) {
    const int size = GetParam();
    JsonObject object;
    for (int i = 0; i < size; ++i) object.Set("k" + std::to_string(i), i);
    // Every other key again, in reverse: each keeps its place and takes the new value.
    for (int i = size - 1; i >= 0; i -= 2) object.Set("k" + std::to_string(i), -i);
    ASSERT_EQ(object.size(), static_cast<std::size_t>(size));
    int position = 0;
    for (const auto& [key, value] : object) {
        EXPECT_EQ(key, "k" + std::to_string(position));
        // The reverse pass starts at size - 1 and steps by 2, so it hits the positions with the
        // same parity as the last. With 8 keys those are 7, 5, 3 and 1; with 9 keys, 8 down to 0.
        const bool replaced = (size - 1 - position) % 2 == 0;
        EXPECT_EQ(value.AsNumber(), replaced ? -position : position) << key;
        ++position;
    }
    for (int i = 0; i < size; ++i) ASSERT_NE(object.Find("k" + std::to_string(i)), nullptr) << i;
    // Names run up to size - 1, so this one is the nearest key that was never set.
    EXPECT_EQ(object.Find("k" + std::to_string(size)), nullptr);
    EXPECT_EQ(object.Find(""), nullptr);

    // A copy finds its keys through its own index, and changes apart from the original.
    JsonObject copy = object;
    copy.Set("k0", "changed");
    copy.Set("new", true);
    EXPECT_EQ(object.Find("new"), nullptr);
    ASSERT_NE(object.Find("k0"), nullptr);
    EXPECT_TRUE(object.Find("k0")->IsNumber());
    EXPECT_EQ(copy.Find("k0")->AsString(), "changed");
    // In the copy k0 was replaced in place, and only the new key adds to the count.
    EXPECT_EQ(copy.size(), object.size() + 1);

    // The written text parses back in the same order, repeated keys and all.
    auto parsed = JsonObject::Parse(object.ToString());
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, object);
}

INSTANTIATE_TEST_SUITE_P(Sizes, JsonObjectOfSize, ::testing::Values(1, 8, 9, 10, 17, 33, 1000, 20000),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Keys" + std::to_string(info.param);
                         });

TEST(JsonObject, ARepeatedKeyInALargeObjectKeepsItsFirstPlaceAndTheLastValue) {
    std::string text = "{";
    for (int i = 0; i < 100; ++i) text += "\"" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // Both keys already stand at places 5 and 50, so the count stays at 100.
    text += "\"5\":\"again\",\"50\":null}";
    auto parsed = JsonObject::Parse(text);
    ASSERT_TRUE(parsed.has_value());
    ASSERT_EQ(parsed->size(), 100u);
    EXPECT_EQ(std::next(parsed->begin(), 5)->second.AsString(), "again");
    EXPECT_TRUE(std::next(parsed->begin(), 50)->second.IsNull());
    EXPECT_EQ(parsed->Find("99")->AsNumber(), 99);
}

struct ZeroCase {
    const char* name;
    const char* text;
    bool negative;
};

class JsonZero : public ::testing::TestWithParam<ZeroCase> {};

// -0.0 is written "-0"; it must read back with its sign, in every form JSON has for it.
TEST_P(JsonZero, ReadsBackWithItsSign) {
    auto parsed = JsonObject::Parse(std::string("{\"z\":") + GetParam().text + "}");
    ASSERT_TRUE(parsed.has_value());
    const double value = parsed->Find("z")->AsNumber();
    // -0.0 compares equal to 0.0, so this checks the magnitude alone; signbit is what tells the
    // two apart.
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(std::signbit(value), GetParam().negative);
}

INSTANTIATE_TEST_SUITE_P(Forms, JsonZero,
                         ::testing::Values(ZeroCase{"MinusZero", "-0", true}, ZeroCase{"MinusZeroPointZero", "-0.0", true},
                                           ZeroCase{"MinusZeroExponent", "-0e0", true}, ZeroCase{"Zero", "0", false},
                                           ZeroCase{"ZeroPointZero", "0.0", false}),
                         [](const ::testing::TestParamInfo<ZeroCase>& info) { return std::string(info.param.name); });

TEST(JsonObject, NegativeZeroIsWrittenAsMinusZeroAndReadsBackTheSame) {
    JsonObject object;
    object.Set("z", -0.0);
    EXPECT_EQ(object.ToString(), "{\"z\":-0}");
    auto parsed = JsonObject::Parse(object.ToString());
    ASSERT_TRUE(parsed.has_value());
    EXPECT_TRUE(std::signbit(parsed->Find("z")->AsNumber()));
    EXPECT_EQ(parsed->ToString(), object.ToString());
}

TEST(JsonObject, BytesFromOutsideReadIllFormedUtf8AsReplacementCharacters) {
    // FF and C0 can never occur in UTF-8, so each becomes U+FFFD, the bytes EF BF BD. The pair C3
    // A4 between them is well formed and must come through unchanged.
    auto parsed = JsonObject::ParseReplacingIllFormed("{\"name\":\"Gr\xFF\xC3\xA4\xC0\"}");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->Find("name")->AsString(), "Gr\xEF\xBF\xBD\xC3\xA4\xEF\xBF\xBD");
    // Outside a string a replaced byte is as wrong as any other character.
    EXPECT_FALSE(JsonObject::ParseReplacingIllFormed("\xFF{\"a\":1}").has_value());
    // Replacement turns each of these 65536 bytes into three, and the longer text is still no
    // object.
    EXPECT_FALSE(JsonObject::ParseReplacingIllFormed(std::string(1 << 16, '\xFF')).has_value());
    // Well-formed text reads as it does strictly, byte-order mark, escapes and all.
    const std::string text = "\xEF\xBB\xBF{\"s\":\"q\\u00e9\xF0\x9F\xA7\x9F\",\"n\":[-0,1.5]}";
    // Without this check two failed parses would compare equal, as empty optionals do, and the
    // next line would prove nothing.
    ASSERT_TRUE(JsonObject::Parse(text).has_value());
    EXPECT_EQ(JsonObject::ParseReplacingIllFormed(text), JsonObject::Parse(text));
}

}  // namespace
