/*
 * Checks how texts and loosely typed values turn into concrete types, and the small text, format
 * and number helpers beside them. The vector and colour readers replace bad input with defaults.
 * ConvertToBaseType instead gives its input back and logs, so its tests compare the result and the
 * captured log together. Its enumeration cases depend on the names the fixture registers before
 * the first of them runs.
 */
#include "game/core/extensions/conversion_extensions.h"

#include "engine/base/enum_types.h"
#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "engine/math/animation_curve.h"
#include "game/core/extensions/cast_helper.h"
#include "game/core/extensions/extension_static.h"
#include "game/core/extensions/misc_ext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::Value;
using engine::Vector3;
namespace Ext = Zarn::Extensions;

namespace {

enum class Quality : std::int32_t { Low = 0, High = 2 };
// The members are single bits, so Wings and Tail together make 3, a value with no name of its own.
enum class Parts : std::uint8_t { None = 0, Wings = 1, Tail = 2 };

// Stands for a target type that ConvertToBaseType has no conversion for.
struct NotConvertible {
    int x = 0;
};

class ConvertToBaseType : public ::testing::Test {
protected:
    // Runs once for the suite; the cases that read High or Wings by name rely on it.
    static void SetUpTestSuite() {
        engine::EnumTypes::Register<Quality>("Quality", {{"Low", 0}, {"High", 2}});
        engine::EnumTypes::Register<Parts>("Parts", {{"None", 0}, {"Wings", 1}, {"Tail", 2}}, true);
    }
};

} // namespace

TEST(VectorTexts, ReadBracketedCommaSeparatedParts) {
    struct Case {
        const char* text;
        Vector3 expected;
    };
    // A wrong number of parts gives the zero vector, while a part that is not a number becomes 0
    // and leaves the others alone. Brackets come off in pairs: in "(1,2,3" the lone one stays on
    // the first part, which then reads as 0.
    const Case cases[] = {
        {"(1.5, 2, 3)", {1.5f, 2, 3}},
        {"((1,2,3))", {1, 2, 3}},
        {"1,2,3", {1, 2, 3}},
        {"1,2", {0, 0, 0}},
        {"1,x,3", {1, 0, 3}},
        {"(1,2,3", {0, 2, 3}},
        {"", {0, 0, 0}},
        {"1,2,3,4", {0, 0, 0}},
        {"(1.0, 2.5, 0.0)", {1, 2.5f, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ext::ToVector3(c.text), c.expected) << c.text;

    EXPECT_EQ(Ext::ToVector2("(3, 4)"), (engine::Vector2{3, 4}));
    EXPECT_EQ(Ext::ToVector4("1,2,3,4"), (engine::Vector4{1, 2, 3, 4}));
    EXPECT_EQ(Ext::ToColor(""), engine::Color::White());
    // Three parts are too few for a colour, so the whole text falls back to white; alpha is not
    // filled in.
    EXPECT_EQ(Ext::ToColor("1,0.5,0"), engine::Color::White());
    EXPECT_EQ(Ext::ToColor("(1,0.5,0,0.25)"), (engine::Color{1, 0.5f, 0, 0.25f}));
    // 256 does not fit a byte and comes out as 0, while the other parts are kept.
    EXPECT_EQ(Ext::ToColor32("256,0,0,255"), (engine::Color32{0, 0, 0, 255}));
    EXPECT_EQ(Ext::ToColor32(""), (engine::Color32{255, 255, 255, 255}));
    EXPECT_EQ(Ext::ToQuaternion(""), engine::Quaternion::Identity());
    // Going through a Vector4 and back must keep the order of the four components.
    EXPECT_EQ(Ext::ToQuaternion(Ext::ToVector4(engine::Quaternion{1, 2, 3, 4})), (engine::Quaternion{1, 2, 3, 4}));
}

TEST_F(ConvertToBaseType, ConvertsToEachSupportedTarget) {
    engine::LogCapture log;
    EXPECT_EQ(Ext::ConvertToBaseType<Quality>(Value(std::int64_t{2})), Value(Quality::High));
    EXPECT_EQ(Ext::ConvertToBaseType(Value(std::int64_t{2}), typeid(Quality)), Value(Quality::High));
    EXPECT_EQ(Ext::ConvertToBaseType<Quality>(Value(" High ")), Value(Quality::High));
    // A number in text is taken even where the enumeration has no member for it.
    EXPECT_EQ(Ext::ConvertToBaseType<Quality>(Value("7")), Value(static_cast<Quality>(7)));
    EXPECT_EQ(Ext::ConvertToBaseType<Parts>(Value("Wings,Tail")), Value(static_cast<Parts>(3)));
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(Ext::ConvertToBaseType<std::int32_t>(Value(2.5)), Value(2));
    EXPECT_EQ(Ext::ConvertToBaseType<std::int32_t>(Value(3.5)), Value(4));
    EXPECT_EQ(Ext::ConvertToBaseType<std::int16_t>(Value("-12")), Value(std::int16_t{-12}));
    EXPECT_EQ(Ext::ConvertToBaseType<std::uint8_t>(Value(true)), Value(std::uint8_t{1}));
    // The comma is read as a group separator, not a decimal point, so "1,5" is 15.
    EXPECT_EQ(Ext::ConvertToBaseType<float>(Value("1,5")), Value(15.0f));
    EXPECT_EQ(Ext::ConvertToBaseType<bool>(Value(" true ")), Value(true));
    EXPECT_EQ(Ext::ConvertToBaseType<bool>(Value(0.0)), Value(false));
    EXPECT_EQ(Ext::ConvertToBaseType<char16_t>(Value("A")), Value(u'A'));
    EXPECT_EQ(Ext::ConvertToBaseType<char16_t>(Value(66)), Value(u'B'));
    EXPECT_EQ(Ext::ConvertToBaseType<std::string>(Value(1.5)), Value("1.5"));
    EXPECT_EQ(Ext::ConvertToBaseType<Vector3>(Value("1,2,3")), Value(Vector3{1, 2, 3}));
    EXPECT_EQ(Ext::ConvertToBaseType<engine::Quaternion>(Value("(0,0,0,1)")), Value(engine::Quaternion::Identity()));
    // A JSON list's text form names its type, not its elements.
    const Value list(std::make_shared<engine::ValueList>(engine::ValueList{Value(1), Value(2), Value(3)}));
    EXPECT_EQ(Ext::ConvertToBaseType<Vector3>(list), Value(Vector3{}));
    const Value curve =
        Ext::ConvertToBaseType<engine::AnimationCurve>(Value(R"([{"time":0,"value":1,"inTangent":0,"outTangent":0}])"));
    ASSERT_TRUE(curve.Is<engine::AnimationCurve>());
    EXPECT_EQ(curve.Get<engine::AnimationCurve>().Evaluate(0.0f), 1.0f);
    // None stays None instead of turning into 0, and it logs no error.
    EXPECT_TRUE(Ext::ConvertToBaseType<std::int32_t>(Value()).IsNone());
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(ConvertToBaseType, GivesBackWhatDoesNotConvert) {
    struct Case {
        Value obj;
        std::type_index type;
        engine::LogLevel logged;
    };
    // Exception marks a conversion that was tried and failed, Warning a target type that has none.
    // Text is stricter than numbers: "12.5" is refused for an integer although the number 2.5 is
    // rounded. Names are case-sensitive, so "high" does not find High.
    const Case cases[] = {
        {Value("abc"), typeid(std::int32_t), engine::LogLevel::Exception},
        {Value("12.5"), typeid(std::int32_t), engine::LogLevel::Exception},
        {Value(-1), typeid(std::uint32_t), engine::LogLevel::Exception},
        {Value(std::int64_t{1} << 40), typeid(std::int32_t), engine::LogLevel::Exception},
        {Value("maybe"), typeid(bool), engine::LogLevel::Exception},
        {Value(1.5), typeid(char16_t), engine::LogLevel::Exception},
        {Value("AB"), typeid(char16_t), engine::LogLevel::Exception},
        {Value("Medium"), typeid(Quality), engine::LogLevel::Exception},
        {Value("high"), typeid(Quality), engine::LogLevel::Exception},
        {Value("{}"), typeid(engine::AnimationCurve), engine::LogLevel::Exception},
        {Value(3), typeid(std::int8_t), engine::LogLevel::Warning},
        {Value(3), typeid(NotConvertible), engine::LogLevel::Warning},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the count of 1 from including earlier messages.
        engine::LogCapture log;
        EXPECT_EQ(Ext::ConvertToBaseType(c.obj, c.type), c.obj) << c.obj.ToString() << " to " << c.type.name();
        EXPECT_EQ(log.Count(c.logged), 1) << c.obj.ToString();
    }
    engine::LogCapture log;
    Ext::ConvertToBaseType<NotConvertible>(Value(3));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "NotConvertible not support "));
}

TEST(TextHelpers, WhiteSpaceHexAndIndexes) {
    EXPECT_TRUE(Ext::IsNullOrWhiteSpace(""));
    EXPECT_TRUE(Ext::IsNullOrWhiteSpace("  \t"));
    // The wide U+3000 space and the no-break space U+00A0 count as white space too.
    EXPECT_TRUE(Ext::IsNullOrWhiteSpace("\u3000\u00A0\n"));
    EXPECT_FALSE(Ext::IsNullOrWhiteSpace(" a "));

    EXPECT_EQ(Ext::ToHexString({}), "");
    const std::uint8_t bytes[] = {10, 255, 0};
    EXPECT_EQ(Ext::ToHexString(bytes), "0AFF00");

    auto positions = [](std::string_view str, std::string_view value) {
        std::vector<int> out;
        for (int i : Ext::AllIndexesOf(str, value))
            out.push_back(i);
        return out;
    };
    EXPECT_EQ(positions("abcabc", "bc"), (std::vector<int>{1, 4}));
    // The search goes on after the end of a match, so the overlapping "aa" at 1 is not reported.
    EXPECT_EQ(positions("aaaa", "aa"), (std::vector<int>{0, 2}));
    // Indexes count UTF-16 units: the first letter takes one and the emoji two, which puts "bc" at
    // 3. Bytes would give 6 and code points 2.
    EXPECT_EQ(positions("é😀bc", "bc"), (std::vector<int>{3}));
    EXPECT_EQ(positions("abc", "x"), (std::vector<int>{}));
    const auto sequence = Ext::AllIndexesOf("abc", ""); // nothing fails until it is walked
    // Caught by hand because the message is checked as well; reaching ADD_FAILURE means begin()
    // did not throw.
    try {
        (void)sequence.begin();
        ADD_FAILURE();
    } catch (const engine::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "the string to find may not be empty");
    }
}

TEST(ScriptHelpers, SplitFormatAndCast) {
    EXPECT_EQ(Zarn::MiscExt::Split("a,b,,c", ","), (std::vector<std::string>{"a", "b", "", "c"}));
    // The separator is one character, not one byte, so a multi-byte comma works while "ab" below
    // is refused.
    EXPECT_EQ(Zarn::MiscExt::Split("a、b", "、"), (std::vector<std::string>{"a", "b"}));
    EXPECT_THROW(Zarn::MiscExt::Split("a,b", "ab"), engine::FormatError);
    EXPECT_THROW(Zarn::MiscExt::Split("a,b", std::nullopt), engine::ArgumentError);

    const Value args[] = {Value(3), Value(255)};
    // Doubled braces print as single ones, and X2 writes 255 as two hexadecimal digits.
    EXPECT_EQ(Zarn::MiscExt::StringFormat("{0} {{x}} {1:X2}", args), "3 {x} FF");
    EXPECT_EQ(Zarn::Extensionstatic::StringFormat("{1}", args), "255");
    EXPECT_THROW(Zarn::MiscExt::StringFormat("{2}", args), engine::FormatError);

    // These casts cut toward zero, unlike the rounding in ConvertToBaseType. Too large a number
    // stops at the limit, and NaN gives 0.
    EXPECT_EQ(Zarn::CastHelper::Float2Int(-2.9f), -2);
    EXPECT_EQ(Zarn::CastHelper::Double2Int(2.9), 2);
    EXPECT_EQ(Zarn::CastHelper::Double2Int(1e20), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Zarn::CastHelper::Float2Int(std::nanf("")), 0);
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold; a double keeps it.
    EXPECT_EQ(Zarn::CastHelper::Int2Float(16777217), 16777216.0f);
    EXPECT_EQ(Zarn::CastHelper::Int2Double(16777217), 16777217.0);
}
