/*
 * Checks the Value variant: which type tag each C++ type gets, how values are read back, compared
 * and converted, and how they print. Reading with Get demands the exact stored type, while the To
 * and TryTo calls convert between types and either throw or return an empty optional on failure.
 * Lists and dictionaries are held by reference, so copies of a Value share one container.
 * Enumerations take their names from a registry that has to be filled before they are printed or
 * parsed by name.
 */
#include "engine/base/enum_types.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/base/value_list.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Value;
using engine::ValueType;

namespace {

// Both is 1 + 2 and is not registered under a name below, so its text has to be put together from
// the other two.
enum class Wing : std::uint8_t { Left = 1, Right = 2, Both = 3 };
enum class Stance : int { Idle, Climb, Dive };

struct Marker {
    int id = 0;
    std::string ToString() const { return "Marker#" + std::to_string(id); }
    friend bool operator==(const Marker&, const Marker&) = default;
};

// The virtual destructor makes this polymorphic, so the dynamic type of an object can be told at
// run time.
struct Airframe {
    virtual ~Airframe() = default;
};
struct Fighter : Airframe {
    int guns = 2;
};

} // namespace

TEST(Value, KeepsExactTypes) {
    EXPECT_EQ(Value(std::int8_t{1}).Type(), ValueType::Int8);
    EXPECT_EQ(Value(std::uint8_t{1}).Type(), ValueType::UInt8);
    EXPECT_EQ(Value(short{1}).Type(), ValueType::Int16);
    EXPECT_EQ(Value(1).Type(), ValueType::Int32);
    EXPECT_EQ(Value(1LL).Type(), ValueType::Int64);
    // Holds where unsigned long has 64 bits, as on 64-bit Linux.
    EXPECT_EQ(Value(1UL).Type(), ValueType::UInt64);
    EXPECT_EQ(Value(1.0f).Type(), ValueType::Float);
    EXPECT_EQ(Value('a').Type(), ValueType::Char);
    EXPECT_EQ(Value("text").Type(), ValueType::String);
    EXPECT_EQ(Value(Stance::Dive).Type(), ValueType::Enum);

    const Value v(std::int64_t{5});
    EXPECT_TRUE(v.Is<std::int64_t>());
    // Where std::int64_t is long, long long is a distinct C++ type of the same width; both must
    // map to Int64.
    EXPECT_TRUE(v.Is<long long>());
    EXPECT_FALSE(v.Is<int>());
    EXPECT_EQ(v.Get<std::int64_t>(), 5);
    EXPECT_THROW(v.Get<int>(), engine::InvalidCastError);
    EXPECT_EQ(v.TryGet<int>(), std::nullopt);
    EXPECT_NE(Value(1), Value(1LL)); // a different type is a different value
}

TEST(Value, EnumerationsKeepTheirTypeAndName) {
    // Has to come before the texts and parses below, which look names up by type.
    engine::EnumTypes::Register<Wing>("Wing", {{"Left", 1}, {"Right", 2}}, true);
    const Value v(Wing::Right);
    EXPECT_TRUE(v.Is<Wing>());
    EXPECT_FALSE(v.Is<Stance>());
    EXPECT_EQ(v.Get<Wing>(), Wing::Right);
    EXPECT_EQ(v.Enum()->underlying, ValueType::UInt8);
    EXPECT_EQ(v.ToString(), "Right");
    EXPECT_EQ(Value(Wing::Both).ToString(), "Left, Right");
    EXPECT_EQ(Value(Stance::Climb).ToString(), "1"); // not registered
    // Names are trimmed and combined: Left is 1 and Right is 2, which gives 3. The last argument
    // ignores case, so with false "left" is not found. A plain number needs no registered name.
    EXPECT_EQ(engine::EnumTypes::Parse(typeid(Wing), " left , Right", true), 3);
    EXPECT_EQ(engine::EnumTypes::Parse(typeid(Wing), "left", false), std::nullopt);
    EXPECT_EQ(engine::EnumTypes::Parse(typeid(Wing), "-7", false), -7);
    EXPECT_EQ(v.TypeName(), "Wing");
    EXPECT_EQ(v.ToInt32(), 2);
}

TEST(Value, ContainersAreShared) {
    Value list = Value::NewList();
    Value copy = list;
    copy.Get<engine::ValueList>().Add(7);
    EXPECT_EQ(list.Get<engine::ValueList>().Count(), 1u);
    EXPECT_TRUE(list.SameReference(copy));

    Value dict = Value::NewDict();
    auto& d = dict.Get<engine::ValueDict>();
    d.Set("z", 1);
    d.Set("a", 2);
    d.Set("m", 3);
    d.Set("z", 4); // replacing keeps the place
    d.Remove("a");
    // Keys keep the order of insertion, not of the alphabet.
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"z", "m"}));
    EXPECT_EQ(d.At("z"), Value(4));
    // Find answers a missing key with null where At throws, and Add refuses a key that is present
    // where Set replaces it.
    EXPECT_EQ(d.Find("a"), nullptr);
    EXPECT_THROW(d.At("a"), engine::IndexError);
    EXPECT_THROW(d.Add("m", 0), engine::ArgumentError);
    EXPECT_THROW(list.Get<engine::ValueList>()[3], engine::IndexError);

    // Equal contents compare equal without being the same dictionary.
    Value other = Value::NewDict();
    other.Get<engine::ValueDict>().Set("z", 4);
    other.Get<engine::ValueDict>().Set("m", 3);
    EXPECT_EQ(dict, other);
    EXPECT_FALSE(dict.SameReference(other));
    EXPECT_EQ(dict.ToString(), "Dictionary");
}

TEST(Value, ObjectsAreTypedAndBoxed) {
    const Value boxed = Marker{7};
    EXPECT_TRUE(boxed.Is<Marker>());
    EXPECT_EQ(boxed.Get<Marker>().id, 7);
    EXPECT_EQ(boxed.ToString(), "Marker#7");
    EXPECT_EQ(boxed, Value(Marker{7}));
    EXPECT_EQ(boxed.TypeName(), "Marker");

    auto fighter = std::make_shared<Fighter>();
    const Value held(fighter);
    EXPECT_TRUE(held.Is<std::shared_ptr<Fighter>>());
    EXPECT_FALSE(held.Is<std::shared_ptr<Airframe>>());        // exact type only
    EXPECT_EQ(held.AsObject<Airframe>().get(), fighter.get()); // but readable as its base
    EXPECT_EQ(held.AsObject<Marker>(), nullptr);
    // A null pointer is stored as None, not as an object.
    EXPECT_EQ(Value(std::shared_ptr<Fighter>()).Type(), ValueType::None);
    EXPECT_EQ(held.RuntimeType(), std::type_index(typeid(Fighter)));
}

TEST(Value, ConvertsNumbersWithHalfToEven) {
    struct Case {
        Value value;
        std::optional<std::int32_t> expected;
    };
    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. For the same reason
    // -2147483648.5 rounds to the least int and fits, while 2147483648.0 is one too large. Numbers
    // are rounded, but text has to be an integer already, so "12.5" is refused.
    const Case cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {2.4999, 2},
        {Value(0.5f), 0},
        {1.5f, 2},
        {true, 1},
        {Value(), 0},
        {"12", 12},
        {" -7 ", -7},
        {"12.5", {}},
        {"1e3", {}},
        {"abc", {}},
        {2147483648.0, {}},
        {-2147483648.5, -2147483648},
        {Value(std::int64_t{1} << 40), {}},
        {Value(u'A'), 65},
        {std::nan(""), {}},
        {engine::Vector3{}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.TryToInt32(), c.expected) << c.value.ToString();

    // The exception tells the cause: FormatError for unreadable text, OverflowError for a number
    // out of range, also when given as text, and InvalidCastError for a type that has no such
    // conversion.
    EXPECT_THROW(Value("abc").ToInt32(), engine::FormatError);
    EXPECT_THROW(Value(1e10).ToInt32(), engine::OverflowError);
    EXPECT_THROW(Value(engine::Vector2{}).ToInt32(), engine::InvalidCastError);
    EXPECT_THROW(Value(-1).ToUInt8(), engine::OverflowError);
    EXPECT_THROW(Value("99999999999").ToInt32(), engine::OverflowError);
    EXPECT_EQ(Value(255).ToUInt8(), 255);
    EXPECT_EQ(Value(1e300).ToSingle(), INFINITY); // a double beyond float range is an infinity
    EXPECT_EQ(Value("1,5").ToDouble(), 15.0);     // "," groups digits
    EXPECT_THROW(Value(u'x').ToDouble(), engine::InvalidCastError);
    EXPECT_EQ(Value(" TRUE ").ToBool(), true);
    EXPECT_EQ(Value(0.0).ToBool(), false);
    EXPECT_THROW(Value("yes").ToBool(), engine::FormatError);
    // Two bytes of UTF-8 but one UTF-16 unit, so it fits a Char; "ab" is two units.
    EXPECT_EQ(Value("\xC3\xA9").ToChar(), u'\u00E9');
    EXPECT_THROW(Value("ab").ToChar(), engine::FormatError);
    // The largest 64-bit value has no exact double and rounds up to 2 to the power of 64.
    EXPECT_EQ(Value(std::numeric_limits<std::uint64_t>::max()).ToDouble(), 18446744073709551616.0);
}

TEST(Value, TextForms) {
    // Doubles print with up to 15 significant digits and floats with 7, so 123456789 ends in 4568.
    // Vector parts have one decimal, and there -3.25 becomes -3.3: the half goes away from zero,
    // unlike in the conversion to integers.
    const std::pair<Value, std::string> cases[] = {
        {Value(), ""},
        {true, "True"},
        {-12, "-12"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {0.1f, "0.1"},
        {1e20, "1E+20"},
        {1.5e-7, "1.5E-07"},
        {123456789.0f, "1.234568E+08"},
        {engine::Vector3{1.5f, 2, -3.25f}, "(1.5, 2.0, -3.3)"},
        {engine::Quaternion{}, "(0.0, 0.0, 0.0, 1.0)"},
        {Value(u'\u00E9'), "\xC3\xA9"},
        {Value::NewList(), "List"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(value.ToString(), text);
}
