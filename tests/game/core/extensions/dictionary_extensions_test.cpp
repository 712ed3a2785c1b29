/*
 * Tests three ways of reading a dictionary of loosely typed values, which differ in how they treat
 * a value of another type. Get throws a cast error, the GetInt family converts or returns the
 * fallback, and SafeGet gives the default unless the value already is of the wanted type. A stored
 * None and a missing key are separate cases, and the readers disagree on None. Merging, iteration
 * and the 0 and 1 flag tests follow at the end.
 */
#include "game/core/extensions/dictionary_extensions.h"

#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "game/core/data/coord.h"

#include <gtest/gtest.h>

#include <map>
#include <unordered_map>

using engine::ByteDict;
using engine::Value;
using engine::ValueDict;
namespace Ext = Zarn::Extensions;

namespace {

enum class Mode : std::int32_t { None = 0, Campaign = 301 };
// Team and Side share a byte as their underlying type, which lets a test read one as the other;
// Mode is 32 bits wide.
enum class Team : std::uint8_t { Red = 1, Blue = 2 };
enum class Side : std::uint8_t { Left = 1 };

struct Unit {
    virtual ~Unit() = default;
    int hp = 10;
};
struct Plane : Unit {};

/// What a strict read of one stored value gives: the value, or the cast error's message.
template <typename T>
std::string StrictText(const Value& stored) {
    // The key is present in each call, so the result shows how the stored value was treated and
    // not a default. Exceptions other than the cast error pass through and fail the test.
    const ValueDict dict{{"k", stored}};
    try {
        return Value(Ext::Get<T>(dict, "k")).ToString();
    } catch (const engine::InvalidCastError& e) {
        return std::string("cast: ") + e.what();
    }
}

// Relies on the prefix StrictText adds; none of the stored test values begins with it.
bool Throws(const std::string& text) {
    return text.starts_with("cast: ");
}

} // namespace

// The narrowings are 64 to 32 bits, 64 bits to a byte and 32 bits to a byte, and they check the
// range: 2147483648 is one too many for 32 bits, while -2147483648 just fits. The messages call
// the three types long, int and byte.
TEST(StrictGet, TakesExactTypesAndThreeNarrowings) {
    EXPECT_EQ(StrictText<std::int32_t>(Value(std::int64_t{5})), "5");
    EXPECT_EQ(StrictText<std::int32_t>(Value(std::int64_t{2147483648})), "cast: Can not Cast from long to int");
    EXPECT_EQ(StrictText<std::int32_t>(Value(std::int64_t{-2147483648LL})), "-2147483648");
    EXPECT_EQ(StrictText<std::uint8_t>(Value(std::int32_t{-1})), "cast: Can not Cast from int to byte");
    EXPECT_EQ(StrictText<std::uint8_t>(Value(std::int32_t{255})), "255");
    EXPECT_EQ(StrictText<std::uint8_t>(Value(std::int64_t{256})), "cast: Can not Cast from long to byte");
    EXPECT_EQ(StrictText<std::uint8_t>(Value(std::int64_t{-1})), "cast: Can not Cast from long to byte");
    EXPECT_EQ(StrictText<float>(Value(1.5f)), "1.5");
    EXPECT_EQ(StrictText<std::string>(Value("abc")), "abc");

    // No other conversion: each of these must fail rather than guess.
    EXPECT_TRUE(Throws(StrictText<std::int32_t>(Value(5.0))));
    EXPECT_TRUE(Throws(StrictText<float>(Value(std::int64_t{3}))));
    // 1.5 without a suffix is a double, and even a value that a float holds exactly is refused.
    EXPECT_TRUE(Throws(StrictText<float>(Value(1.5))));
    EXPECT_TRUE(Throws(StrictText<std::int16_t>(Value(std::int32_t{3}))));
    EXPECT_TRUE(Throws(StrictText<std::string>(Value(std::int32_t{3}))));
    EXPECT_TRUE(Throws(StrictText<std::int32_t>(Value("3"))));
    EXPECT_TRUE(Throws(StrictText<engine::Vector3>(Value("(1, 2, 3)"))));
    EXPECT_TRUE(Throws(StrictText<engine::Vector3>(
        Value(std::make_shared<engine::ValueList>(engine::ValueList{Value(1), Value(2), Value(3)})))));
}

TEST(StrictGet, EnumerationsShareTheirIntegerType) {
    const ValueDict dict{{"i32", Value(std::int32_t{301})},
                         {"i64", Value(std::int64_t{301})},
                         {"team", Value(Team::Blue)},
                         {"byte", Value(std::uint8_t{1})}};
    EXPECT_EQ(Ext::Get<Mode>(dict, "i32"), Mode::Campaign);
    // The 64 to 32 bit narrowing that plain integers get does not extend to enumerations, even for
    // a value that fits.
    EXPECT_THROW(Ext::Get<Mode>(dict, "i64"), engine::InvalidCastError);
    EXPECT_EQ(Ext::Get<Team>(dict, "byte"), Team::Red);
    // Blue is 2, which Side has no member for; the value is carried over without a check.
    EXPECT_EQ(Ext::Get<Side>(dict, "team"), static_cast<Side>(2));
    EXPECT_EQ(Ext::Get<std::uint8_t>(dict, "team"), 2);
    // A byte is not widened to the 32 bits of Mode either.
    EXPECT_THROW(Ext::Get<Mode>(dict, "team"), engine::InvalidCastError);
}

TEST(StrictGet, MissingGivesTheDefaultAndNoneTheZeroValue) {
    const ValueDict dict{{"none", Value()}};
    EXPECT_EQ(Ext::Get<std::int32_t>(dict, "missing", 7), 7);
    // The default is for a missing key only. A key that holds None gives the type's zero value, so
    // the result is 0 and not 7.
    EXPECT_EQ(Ext::Get<std::int32_t>(dict, "none", 7), 0);
    // The default differs from zero on purpose, so that returning it by mistake would show.
    const Zarn::Coord zero = Ext::Get<Zarn::Coord>(dict, "none", Zarn::Coord{{1, 1, 1}, {}});
    EXPECT_EQ(zero, Zarn::Coord{});
    EXPECT_EQ(Ext::Get<std::shared_ptr<Unit>>(dict, "none"), nullptr);

    const ByteDict bytes{{3, Value(true)}};
    EXPECT_TRUE(Ext::Get<bool>(bytes, 3));
    EXPECT_FALSE(Ext::Get<bool>(bytes, 4, false));
}

TEST(StrictGet, ObjectsReadAsTheirClassOrABase) {
    auto plane = std::make_shared<Plane>();
    const Zarn::Coord coord{{1, 2, 3}, {0, 90, 0}};
    const ValueDict dict{{"plane", Value(plane)}, {"coord", Value(coord)}, {"list", Value::NewList()}};
    EXPECT_EQ(Ext::Get<std::shared_ptr<Unit>>(dict, "plane"), plane);
    EXPECT_EQ(Ext::Get<std::shared_ptr<Plane>>(dict, "plane"), plane);
    EXPECT_EQ(Ext::Get<Zarn::Coord>(dict, "coord"), coord);
    EXPECT_NE(Ext::Get<std::shared_ptr<engine::ValueList>>(dict, "list"), nullptr);
    // Asking for Value returns what is stored, still holding the same object.
    EXPECT_EQ(Ext::Get<Value>(dict, "plane").AsObject<Plane>(), plane);
    EXPECT_THROW(Ext::Get<std::shared_ptr<engine::ValueDict>>(dict, "list"), engine::InvalidCastError);
}

TEST(StrictGet, OtherMapsHaveNoNarrowingAndNoNullRule) {
    const std::map<int, Value> untyped{{1, Value()}, {2, Value(std::int64_t{5})}, {3, Value(std::int32_t{5})}};
    // For a dictionary type other than the engine's own, None is an error when a number is wanted.
    EXPECT_THROW(Ext::Get<std::int32_t>(untyped, 1), engine::NullReferenceError);
    // A string does accept None, and here too the default "x" is not used.
    EXPECT_EQ(Ext::Get<std::string>(untyped, 1, "x"), "");
    // 5 would fit 32 bits, but these maps take the exact type.
    EXPECT_THROW(Ext::Get<std::int32_t>(untyped, 2), engine::InvalidCastError);
    EXPECT_EQ(Ext::Get<std::int32_t>(untyped, 3), 5);
    EXPECT_EQ(Ext::Get<std::int32_t>(untyped, 9, 4), 4);

    const std::unordered_map<std::uint8_t, float> typed{{1, 2.5f}};
    EXPECT_EQ(Ext::Get(typed, 1, 0.0f), 2.5f);
    EXPECT_EQ(Ext::Get(typed, 2, 9.0f), 9.0f);
}

TEST(LenientGet, ConvertsOrFallsBack) {
    struct Case {
        Value stored;
        std::int32_t expected;
    };
    // An expected -1 means the fallback was used. Numbers are rounded with halves to even, so 12.5
    // gives 12 and 13.5 gives 14, while 2.5000001 is past the half and gives 3. Text has to be a
    // whole number already. None gives 0, not the fallback.
    const Case cases[] = {
        {Value("12"), 12},
        {Value(" -7 "), -7},
        {Value("12.5"), -1},
        {Value("abc"), -1},
        {Value(12.5), 12},
        {Value(13.5), 14},
        {Value(-2.5), -2},
        {Value(2.5000001), 3},
        {Value(std::int64_t{1} << 40), -1},
        {Value(true), 1},
        {Value(), 0},
        {Value(Mode::Campaign), 301},
        {Value(engine::Vector3{1, 2, 3}), -1},
        {Value::NewList(), -1},
    };
    for (const Case& c : cases) {
        const ValueDict dict{{"k", c.stored}};
        EXPECT_EQ(Ext::GetInt(dict, "k", -1), c.expected) << c.stored.TypeName() << " " << c.stored.ToString();
    }
    const ValueDict dict{{"i", Value(std::int64_t{3})},
                         {"t", Value("1.25")},
                         {"l", Value::NewList()},
                         {"big", Value(1e300)},
                         {"b", Value(std::int32_t{300})}};
    EXPECT_EQ(Ext::GetFloat(dict, "i"), 3.0f);
    EXPECT_EQ(Ext::GetFloat(dict, "t"), 1.25f);
    EXPECT_EQ(Ext::GetFloat(dict, "l", -1.0f), -1.0f);
    // A double too large for a float becomes infinity instead of the fallback.
    EXPECT_TRUE(std::isinf(Ext::GetFloat(dict, "big")));
    EXPECT_EQ(Ext::GetDouble(dict, "t"), 1.25);
    EXPECT_EQ(Ext::GetLong(dict, "i"), 3);
    // An integer out of range does use the fallback: 300 is more than a byte's 255.
    EXPECT_EQ(Ext::GetByte(dict, "b", 7), 7);
    EXPECT_EQ(Ext::GetInt(dict, "missing", 9), 9);

    const ByteDict bytes{{1, Value("8")}};
    EXPECT_EQ(Ext::GetInt(bytes, std::uint8_t{1}), 8);
}

TEST(SafeGet, TakesOnlyInstances) {
    auto plane = std::make_shared<Plane>();
    const ValueDict dict{{"n", Value(3)}, {"s", Value("x")}, {"p", Value(plane)}, {"none", Value()}};
    EXPECT_EQ(Ext::SafeGet<std::string>(dict, "n", "d"), "d");
    EXPECT_EQ(Ext::SafeGet<std::string>(dict, "s", "d"), "x");
    // None is not a string, so the default comes back, where the strict read would give a zero
    // value.
    EXPECT_EQ(Ext::SafeGet<std::string>(dict, "none", "d"), "d");
    EXPECT_EQ(Ext::SafeGet<std::shared_ptr<Unit>>(dict, "p"), plane);
    // With no default passed, a mismatch gives a null pointer.
    EXPECT_EQ(Ext::SafeGet<std::shared_ptr<Unit>>(dict, "s"), nullptr);
}

TEST(Merge, FirstWinsUnlessReplacingAndWarnsEitherWay) {
    // For the shared key b, replacing takes 3 from the second dictionary and otherwise the first
    // keeps its 2. The second is left as it was, and the one duplicate gives one warning in both
    // modes.
    for (bool replace : {false, true}) {
        engine::LogCapture log;
        ValueDict first{{"a", Value(1)}, {"b", Value(2)}};
        const ValueDict second{{"b", Value(3)}, {"c", Value(4)}};
        Ext::Merge(first, second, replace);
        const ValueDict expected{{"a", Value(1)}, {"b", Value(replace ? 3 : 2)}, {"c", Value(4)}};
        EXPECT_EQ(first, expected);
        EXPECT_EQ(second.Count(), 2u);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "duplicate key : b"));
    }
    // Standard maps merge by the same rule: key 1 is replaced and key 2 added.
    std::map<int, int> a{{1, 1}}, b{{1, 2}, {2, 2}};
    Ext::Merge(a, b, true);
    EXPECT_EQ(a, (std::map<int, int>{{1, 2}, {2, 2}}));
}

TEST(ForEach, StopsAtTheFirstFailure) {
    std::vector<int> seen;
    const std::vector<int> items{1, 2, 3};
    EXPECT_THROW(Ext::ForEach(items,
                              [&](int i) {
                                  // Recorded before the throw, so 2 appears in the list and 3,
                                  // which is never visited, does not.
                                  seen.push_back(i);
                                  if (i == 2)
                                      throw engine::ArgumentError("stop");
                              }),
                 engine::ArgumentError);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

// 2 is neither true nor false here, so IsFalse cannot stand in for a negated IsTrue.
TEST(Flags, OnlyOneAndZeroCount) {
    EXPECT_TRUE(Ext::IsTrue(1));
    EXPECT_TRUE(Ext::IsFalse(std::uint8_t{0}));
    EXPECT_FALSE(Ext::IsTrue(2));
    EXPECT_FALSE(Ext::IsFalse(2));
    EXPECT_FALSE(Ext::IsTrue(std::uint8_t{2}));
}
