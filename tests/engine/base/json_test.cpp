/*
 * Checks the JSON reader and writer: the value types chosen for numbers, the order of members,
 * escapes, the texts that are refused, and that written values read back equal. Parse reports
 * malformed text by a FormatError that names the offset, and TryParse by an empty result. The
 * writer is also given engine values that JSON cannot express, some of which it replaces and some
 * of which it refuses.
 */
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Json;
using engine::Value;
using engine::ValueType;

TEST(Json, ReadsTypesAndKeepsMemberOrder) {
    const Value v = Json::Parse(R"({"z":1,"a":-2.5,"m":[true,null,"x"],"big":18446744073709551615,
                                    "e":1e2,"neg":-9223372036854775808,"f":2.0})");
    const auto& d = v.Get<engine::ValueDict>();
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"z", "a", "m", "big", "e", "neg", "f"}));
    // A number with a fraction or an exponent is a Double even when it is whole, like 1e2 and 2.0.
    // Other integers are Int64, and one too large for that but within 64 bits stays exact as
    // unsigned.
    EXPECT_EQ(d.At("z").Type(), ValueType::Int64);
    EXPECT_EQ(d.At("a").Type(), ValueType::Double);
    EXPECT_EQ(d.At("e").Type(), ValueType::Double);
    EXPECT_EQ(d.At("f").Type(), ValueType::Double);
    EXPECT_EQ(d.At("big"), Value(std::uint64_t{18446744073709551615u}));
    // The lowest Int64 has no positive counterpart, so its digits cannot be read as an Int64 first
    // and negated later.
    EXPECT_EQ(d.At("neg").Get<std::int64_t>(), std::numeric_limits<std::int64_t>::min());
    const auto& list = d.At("m").Get<engine::ValueList>();
    EXPECT_EQ(list[0], Value(true));
    EXPECT_TRUE(list[1].IsNone());
    EXPECT_EQ(list[2], Value("x"));
}

TEST(Json, UnescapesStringsFully) {
    // The expected texts are UTF-8. The one with a zero byte needs its length, or it would end
    // after "a".
    const std::pair<const char*, std::string> cases[] = {
        {R"("a\"b\\c\/d")", "a\"b\\c/d"},
        {R"("\b\f\n\r\t")", "\b\f\n\r\t"},
        {R"("\u00e9\u4e2d")", "\xC3\xA9\xE4\xB8\xAD"},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"}, // a surrogate pair is one emoji
        {R"("a\u0000b")", std::string("a\0b", 3)},
    };
    for (const auto& [json, text] : cases)
        EXPECT_EQ(Json::Parse(json), Value(text)) << json;
}

TEST(Json, MalformedInputThrowsWithOffset) {
    const char* cases[] =
        {
            "",           "{",       "[1,]",    R"({"a" 1})",  "[1] 2",    "tru",
            "01",         "1.",      R"("\x")", R"("\ud83d")", "NaN",      "1e999",
            "[\"a\nb\"]", "{'a':1}", "\xFF",    "\"\xF0\x9F",  "{\"a\xEA", // texts that end inside a character
        };
    for (const char* text : cases)
        EXPECT_THROW(Json::Parse(text), engine::FormatError) << text;
    // The length of 4 takes in the zero byte after the bracket, which counts as unwanted trailing
    // text.
    EXPECT_THROW(Json::Parse(std::string_view("[1]\0", 4)), engine::FormatError);
    try {
        Json::Parse("[1, 2, x]");
        FAIL();
    } catch (const engine::FormatError& e) {
        // Offsets count from zero: the x in "[1, 2, x]" is the eighth character.
        EXPECT_NE(std::string(e.what()).find("offset 7"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Json::TryParse("{"), std::nullopt);
    // Hostile nesting is refused instead of exhausting the stack.
    EXPECT_THROW(Json::Parse(std::string(100000, '[')), engine::FormatError);
}

TEST(Json, ReadsNumbersExactly) {
    // A zero with an exponent once tripped the reader's own number code; reals are read to the
    // nearest double, what is below the smallest one is zero, and integers past 64 bits are reals.
    const std::pair<const char*, double> reals[] = {
        {"0e300", 0.0},
        {"-0e-5", -0.0},
        {"1e-400", 0.0},
        {"0.1", 0.1},
        {"2.2250738585072011e-308", 2.2250738585072011e-308},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"18446744073709551616", 18446744073709551616.0},
    };
    for (const auto& [text, expected] : reals) {
        const Value v = Json::Parse(text);
        ASSERT_EQ(v.Type(), ValueType::Double) << text;
        EXPECT_EQ(v.Get<double>(), expected) << text;
        // Zero and minus zero compare equal, so the sign needs its own check.
        EXPECT_EQ(std::signbit(v.Get<double>()), std::signbit(expected)) << text;
    }
    // Without a fraction or exponent this is an integer, and the minus sign is lost.
    EXPECT_EQ(Json::Parse("-0").Type(), ValueType::Int64);
    EXPECT_THROW(Json::Parse("1e400"), engine::FormatError);
    EXPECT_THROW(Json::Parse("-1.8e308"), engine::FormatError);
}

TEST(Json, RoundTrips) {
    // These cover the edges: minus zero, the smallest double, the limits of both 64-bit integer
    // types and a control character.
    const char* cases[] = {
        R"({"b":1,"a":[1.5,-0.0,1e+300,5e-324,0.1,123456789012345680.0],"c":{"d":null,"e":"\u00e9"}})",
        R"([9223372036854775807,-9223372036854775808,18446744073709551615,1.0,0])",
        R"(["tab\tquote\"nl\n\u0001"])",
    };
    for (const char* text : cases) {
        const Value first = Json::Parse(text);
        const std::string written = Json::Write(first);
        // Values are compared and not texts, because the spelling may change: 1e21 is written as
        // 1E+21.
        EXPECT_EQ(Json::Parse(written), first) << written;
        EXPECT_EQ(Json::Parse(Json::Write(first, true)), first);
    }
    // The writer keeps the ".0" so that 1.0 reads back as a Double and not as an integer.
    EXPECT_EQ(Json::Write(Json::Parse("[1.0,2,0.1,1e21]")), "[1.0,2,0.1,1E+21]");
    EXPECT_EQ(Json::Write(Json::Parse(R"({"a":[]})"), true), "{\n  \"a\": []\n}");
}

TEST(Json, WritesEngineValuesSanely) {
    Value dict = Value::NewDict();
    auto& d = dict.Get<engine::ValueDict>();
    // Written with the float's own short digits; widening it to a double first would show
    // 0.10000000149011612.
    d.Set("f", 0.1f);
    // JSON has no form for NaN or infinity, so both become null.
    d.Set("nan", std::nan(""));
    d.Set("inf", HUGE_VAL);
    d.Set("v", engine::Vector2{1, 2});
    d.Set("c", u'x');
    d.Set("i8", std::int8_t{-3});
    EXPECT_EQ(Json::Write(dict), R"({"f":0.1,"nan":null,"inf":null,"v":{"x":1.0,"y":2.0},"c":"x","i8":-3})");

    Value list = Value::NewList();
    // The list now contains itself, and writing it would never end, so the writer must notice the
    // cycle and throw.
    list.Get<engine::ValueList>().Add(list); // a list inside itself
    EXPECT_THROW(Json::Write(list), engine::InvalidOperationError);
    list.Get<engine::ValueList>().Clear();
    EXPECT_THROW(Json::Write(Value(std::make_shared<int>(1))), engine::InvalidOperationError);
    // A byte that is not valid UTF-8 is replaced by U+FFFD, the bytes EF BF BD, which keeps the
    // output valid.
    EXPECT_EQ(Json::Write(Value("bad\xFFutf8")), "\"bad\xEF\xBF\xBDutf8\"");
}
