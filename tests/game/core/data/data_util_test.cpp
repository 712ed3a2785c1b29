/*
 * Checks how loosely typed values are turned into numbers, texts, enumerations, vectors, lists and
 * integer-keyed maps. Input comes from dictionaries or from plain text, and each test pins down
 * what happens when it is missing, null or malformed. Single-value readers fall back to a default,
 * vector parsing logs an error and gives zeros, and filling a table can throw partway. LogCapture
 * counts the errors, which separates a silent fallback from a reported one. A capture accumulates
 * entries, so it is cleared or made anew before a fresh count.
 */
#include "game/core/data/data_util.h"

#include "engine/base/enum_types.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "game/core/extensions/dictionary_extensions.h"

#include <gtest/gtest.h>

#include <map>

using engine::LogCapture;
using engine::LogLevel;
using engine::Value;
using engine::ValueDict;
using engine::Vector3;
using Zarn::DataUtil;
namespace Ext = Zarn::Extensions;

namespace {

// Both is Left and Right combined (1 | 2 = 3), which lets the text "left, right" be checked
// against a named value.
enum class Sides : std::int32_t { None = 0, Left = 1, Right = 2, Both = 3 };

Value List(std::initializer_list<Value> items) {
    return Value(std::make_shared<engine::ValueList>(items));
}

} // namespace

TEST(DataUtil, ScalarsReadThroughTheirTextForm) {
    struct Case {
        Value stored;
        std::int32_t expected;
    };
    // The value is turned into text and that text is read as an integer. 7.0 becomes "7" and
    // passes, while 7.5 and true do not read as integers and give the default -1. 1 << 40 is a
    // whole number but does not fit in 32 bits, so it gives the default too.
    const Case cases[] = {
        {Value(std::int64_t{7}), 7},
        {Value(7.0), 7},
        {Value(7.5), -1},
        {Value("7"), 7},
        {Value(" 7 "), 7},
        {Value(true), -1},
        {List({}), -1},
        {Value(), -1},
        {Value(std::int64_t{1} << 40), -1},
    };
    for (const Case& c : cases) {
        const ValueDict dict{{"k", c.stored}};
        EXPECT_EQ(DataUtil::TryGetInt(dict, "k", -1), c.expected) << c.stored.ToString();
    }
    const ValueDict dict{{"big", Value(std::int64_t{1} << 40)},
                         {"f", Value(1.25f)},
                         {"d", Value("1,5")},
                         {"n", Value(12)},
                         {"b", Value(true)}};
    EXPECT_EQ(DataUtil::TryGetLong(dict, "big"), std::int64_t{1} << 40);
    EXPECT_EQ(DataUtil::TryGetFloat(dict, "f"), 1.25f);
    // The comma counts as a digit group separator, not as a decimal mark, so "1,5" reads as 15.
    EXPECT_EQ(DataUtil::TryGetDouble(dict, "d"), 15.0);
    EXPECT_EQ(DataUtil::TryGetDouble(dict, "missing", 2.0), 2.0);
    EXPECT_EQ(DataUtil::TryGetString(dict, "missing", "d"), "d");
    EXPECT_EQ(DataUtil::TryGetString(dict, "n"), "12");
    EXPECT_EQ(DataUtil::TryGetString(dict, "b"), "True");
}

TEST(DataUtil, ThreeReadersDisagreeOnPurpose) {
    // One row as a reply delivers it, read by the strict, lenient and default-giving readers.
    const Value row = engine::Json::Parse(R"({"int": 7, "real": 7.5, "whole": 7.0, "text": "7", "none": null})");
    // The reference points into row's data, so row has to outlive it.
    const ValueDict& dict = *row.AsDict();
    struct Case {
        const char* key;
        const char* strict; // the value, or "throws"
        std::int32_t lenient;
        std::int32_t defaulting;
    };
    // 7.5 separates all three readers: the strict one throws because the stored value is no
    // integer, the lenient one rounds to 8, and the last returns its default since "7.5" is not
    // integer text. A null gives 0 in the first two but the default in the third, whereas a
    // missing key gives the default in all of them.
    const Case cases[] = {
        {"int", "7", 7, 7},       {"real", "throws", 8, -1}, {"whole", "throws", 7, 7},
        {"text", "throws", 7, 7}, {"none", "0", 0, -1},      {"missing", "-1", -1, -1},
    };
    for (const Case& c : cases) {
        // The strict result is kept as text so that a number and a throw can be compared with the
        // same column.
        std::string strict;
        try {
            strict = std::to_string(Ext::Get<std::int32_t>(dict, c.key, -1));
        } catch (const engine::InvalidCastError&) {
            strict = "throws";
        }
        EXPECT_EQ(strict, c.strict) << c.key;
        EXPECT_EQ(Ext::GetInt(dict, c.key, -1), c.lenient) << c.key;
        EXPECT_EQ(DataUtil::TryGetInt(dict, c.key, -1), c.defaulting) << c.key;
    }
}

TEST(DataUtil, NestedObjectsAndIntLists) {
    auto inner = std::make_shared<ValueDict>();
    const ValueDict dict{{"d", Value(inner)},
                         {"l", List({Value(1), Value("2"), Value(3.5), Value("x"), Value(5)})},
                         {"ok", List({Value(std::int64_t{1}), Value(2.5), Value(true), Value()})}};
    // This compares pointers, so the nested dictionary itself must come back and not a copy.
    EXPECT_EQ(DataUtil::TryGetDictionary(&dict, "d"), inner);
    EXPECT_EQ(DataUtil::TryGetDictionary(&dict, "l"), nullptr);
    EXPECT_EQ(DataUtil::TryGetDictionary(nullptr, "d"), nullptr);
    EXPECT_EQ(DataUtil::TryGetList(&dict, "d"), nullptr);

    LogCapture log;
    // Halves round to the even neighbour, so 3.5 becomes 4. "x" does not convert, which logs one
    // error and ends the reading: the items before it are kept and the 5 after it is never
    // reached.
    EXPECT_EQ(DataUtil::TryGetIntList(&dict, "l"), (std::vector<std::int32_t>{1, 2, 4}));
    EXPECT_EQ(log.Errors(), 1);
    log.Clear();
    // Here 2.5 rounds to the even 2, true becomes 1 and null becomes 0, all without an error.
    EXPECT_EQ(DataUtil::TryGetIntList(&dict, "ok"), (std::vector<std::int32_t>{1, 2, 1, 0}));
    EXPECT_TRUE(DataUtil::TryGetIntList(&dict, "missing").empty());
    EXPECT_TRUE(DataUtil::TryGetIntList(nullptr, "l").empty());
    EXPECT_EQ(log.Errors(), 0);
}

TEST(DataUtil, EnumerationsIgnoreCase) {
    // Supplies the names and numbers that the texts below are matched against.
    engine::EnumTypes::Register<Sides>("Sides", {{"None", 0}, {"Left", 1}, {"Right", 2}, {"Both", 3}}, true);
    const ValueDict dict{{"b", Value("both")},           {"n", Value("7")},    {"i", Value(std::int64_t{2})},
                         {"pair", Value("left, right")}, {"bad", Value("up")}, {"none", Value()}};
    LogCapture log;
    EXPECT_EQ(DataUtil::TryGetEnum<Sides>(&dict, "b"), Sides::Both);
    // A numeric text is accepted even when no name has that number, so the caller can receive a
    // value outside the declared ones.
    EXPECT_EQ(DataUtil::TryGetEnum<Sides>(&dict, "n"), static_cast<Sides>(7));
    EXPECT_EQ(DataUtil::TryGetEnum<Sides>(&dict, "i"), Sides::Right);
    EXPECT_EQ(DataUtil::TryGetEnum<Sides>(&dict, "pair"), Sides::Both);
    // A missing key gives the zero value silently, so the error count is still 0 after this line.
    EXPECT_EQ(DataUtil::TryGetEnum<Sides>(&dict, "missing"), Sides::None);
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_EQ(DataUtil::TryGetEnum<Sides>(&dict, "bad"), Sides::None);
    EXPECT_EQ(DataUtil::TryGetEnum<Sides>(&dict, "none"), Sides::None);
    EXPECT_EQ(DataUtil::TryGetEnum<Sides>(nullptr, "b"), Sides::None);
    // One error each for the unknown name, the null value and the null dictionary.
    EXPECT_EQ(log.Errors(), 3);
}

TEST(DataUtil, VectorTexts) {
    struct Case {
        const char* text;
        Vector3 expected;
        const char* logged; // the error's text, or null when it parses
    };
    // Parentheses around the text are removed, even doubled ones, but a lone closing one stays and
    // spoils the last number. Components after the third are ignored, while fewer than three fail.
    // Any failure gives the zero vector and logs the text as it stood after the removal, so
    // "((1,x,3))" is reported as 1,x,3.
    const Case cases[] = {
        {"1,2,3", {1, 2, 3}, nullptr},
        {"(1,2,3)", {1, 2, 3}, nullptr},
        {"(1.5, -2, 3e2)", {1.5f, -2, 300}, nullptr},
        {"(1.0, 2.5, 0.0)", {1, 2.5f, 0}, nullptr},
        {"1,2,3,4", {1, 2, 3}, nullptr},
        {"", {}, "ParseVector3 error :"},
        {"1,2", {}, "ParseVector3 error :1,2"},
        {"1,2,3)", {}, "ParseVector3 error :1,2,3)"},
        {"((1,x,3))", {}, "ParseVector3 error :1,x,3"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps one text's errors out of the next one's count.
        LogCapture log;
        EXPECT_EQ(DataUtil::ParseVector3(c.text), c.expected) << c.text;
        if (c.logged)
            EXPECT_TRUE(log.Entries().size() == 1 && log.Entries()[0].message == c.logged) << c.text;
        else
            EXPECT_EQ(log.Errors(), 0) << c.text;
    }
    LogCapture log;
    EXPECT_EQ(DataUtil::ParseVector2("(4,5)"), (engine::Vector2{4, 5}));
    EXPECT_EQ(DataUtil::ParseVector2("4"), (engine::Vector2{}));
    EXPECT_TRUE(log.Has(LogLevel::Error, "ParseVector2 error :4"));

    const ValueDict dict{{"v", Value(Vector3{1, 2, 3})}, {"t", Value("7,8")}, {"none", Value()}};
    EXPECT_EQ(DataUtil::TryGetVector3(dict, "v"), (Vector3{1, 2, 3}));
    // A null value counts as absent here and gives the caller's default, with no attempt to parse
    // it.
    EXPECT_EQ(DataUtil::TryGetVector3(dict, "none", {9, 9, 9}), (Vector3{9, 9, 9}));
    // The two-component reader returns a three-component vector whose z is 0.
    EXPECT_EQ(DataUtil::TryGetVector2(dict, "t"), (Vector3{7, 8, 0}));
    EXPECT_EQ(DataUtil::TryGetVector2(dict, "missing", {1, 2}), (Vector3{1, 2, 0}));
}

TEST(DataUtil, SeparatedLists) {
    // Empty and unreadable parts become 0 instead of being dropped, so later numbers keep their
    // positions.
    EXPECT_EQ(DataUtil::ParseIntList("1|2||x|5"), (std::vector<std::int32_t>{1, 2, 0, 0, 5}));
    EXPECT_TRUE(DataUtil::ParseIntList("").empty());
    EXPECT_EQ(DataUtil::ParseIntList("3;4", ';'), (std::vector<std::int32_t>{3, 4}));
    // The default separator is '|', so the comma belongs to the number and the list has the single
    // element 15.
    EXPECT_EQ(DataUtil::ParseFloatList("1,5"), (std::vector<float>{15}));
    EXPECT_EQ(DataUtil::ParseFloatList("0.5|y"), (std::vector<float>{0.5f, 0}));
    // Unlike the number lists, an empty text gives one empty string and not an empty list.
    EXPECT_EQ(DataUtil::ParseStringList(""), (std::vector<std::string>{""}));
    EXPECT_EQ(DataUtil::ParseStringList("a,,b,"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(DataUtil::CombineList(std::vector<int>{1, 2, 3}, ','), "1,2,3");
    EXPECT_EQ(DataUtil::CombineList(std::vector<int>{}, ','), "");
    // A null value is written as empty text but still gets its separator, so the number of parts
    // is unchanged.
    EXPECT_EQ(DataUtil::CombineList(std::vector<Value>{Value(1), Value(), Value(true)}, '|'), "1||True");
}

TEST(DataUtil, IntegerKeyedTables) {
    const ValueDict raw{{"1", Value(5)}, {"x", Value(6)}, {"2", Value("7")}, {" 3 ", Value(2.5)}};
    // The 99 already stored under key 2 must give way to the 7 from raw.
    std::map<std::int32_t, std::int32_t> ints{{2, 99}};
    DataUtil::ParserIntIntDic(&raw, &ints);
    // The key "x" is no integer and is skipped, the spaces around " 3 " are ignored, and 2.5
    // rounds to the even 2.
    EXPECT_EQ(ints, (std::map<std::int32_t, std::int32_t>{{1, 5}, {2, 7}, {3, 2}}));

    std::map<std::int32_t, std::string> texts;
    DataUtil::ParseIntStringDic(&raw, &texts);
    EXPECT_EQ(texts.at(3), "2.5");

    const ValueDict vectors{{"1", Value("(0,0,5)")}, {"2", Value("bad")}};
    std::map<std::int32_t, Vector3> points;
    LogCapture log;
    DataUtil::ParserIntVector3Dic(&vectors, &points);
    EXPECT_EQ(points.at(1), (Vector3{0, 0, 5}));
    // An unreadable vector still gets an entry, holding zeros, whereas an unreadable key gets
    // none.
    EXPECT_EQ(points.at(2), (Vector3{}));
    EXPECT_TRUE(log.Has(LogLevel::Error, "ParseVector3 error :bad"));

    // A value that does not convert ends the fill; what came before it stays.
    const ValueDict broken{{"1", Value("1.5")}, {"2", Value("x")}, {"3", Value("3")}};
    std::map<std::int32_t, float> floats;
    EXPECT_THROW(DataUtil::ParseIntFloatDic(&broken, &floats), engine::FormatError);
    // Key 3 would convert, but the throw on key 2 comes before it is reached.
    EXPECT_EQ(floats, (std::map<std::int32_t, float>{{1, 1.5f}}));
    const ValueDict missing{{"1", Value()}};
    // Null has no text form to store and throws, while the integer fill below turns the same null
    // into 0 and overwrites the 5 under key 1.
    EXPECT_THROW(DataUtil::ParseIntStringDic(&missing, &texts), engine::NullReferenceError);
    DataUtil::ParserIntIntDic(&missing, &ints);
    EXPECT_EQ(ints.at(1), 0);

    log.Clear();
    DataUtil::ParserIntIntDic(nullptr, &ints);
    // The map type is spelled out because a null pointer gives the template nothing to deduce it
    // from. A null source and a null target each log one error.
    DataUtil::ParseIntFloatDic<std::map<std::int32_t, float>>(&raw, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "参数不能为空!"), 2);
}
