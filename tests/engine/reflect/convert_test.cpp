/*
 * Checks the conversions between C++ data and Value, mostly through the fields of a FlightLog
 * reached by name. Reading a field gives a value of its exact kind; writing converts the value to
 * the field's type or throws and leaves the field alone. Class objects are either borrowed, so
 * that changes reach the original, or owned by the value itself.
 */
#include "engine/base/enum_types.h"
#include "engine/base/errors.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "engine/reflect/convert.h"
#include "engine/reflect/members.h"
#include "tests/engine/reflect/flight_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

// Keeps the dictionary's own order, so a test can check the order as well as the keys.
std::vector<std::string> KeysOf(const Value& dict) {
    std::vector<std::string> keys;
    for (const auto& entry : *dict.AsDict())
        keys.push_back(entry.key);
    return keys;
}

TEST(ConvertTest, FieldsKeepTheirExactKind) {
    FlightLog log;
    // Borrows the log: writes through the view land in it, and it has to outlive the view.
    const Value view(BorrowAs(&log));
    // One row for each field of FlightLog; a field added there needs its row here.
    const struct {
        const char* field;
        ValueType kind;
    } cases[] = {
        {"landed", ValueType::Bool},      {"tilt", ValueType::Int8},           {"altitude", ValueType::Int16},
        {"minutes", ValueType::Int32},    {"distance", ValueType::Int64},      {"wings", ValueType::UInt8},
        {"seats", ValueType::UInt16},     {"flights", ValueType::UInt32},      {"serial", ValueType::UInt64},
        {"fuel", ValueType::Float},       {"heading", ValueType::Double},      {"grade", ValueType::Char},
        {"livery", ValueType::Enum},      {"cargo", ValueType::Enum},          {"stick", ValueType::Vector2},
        {"position", ValueType::Vector3}, {"attitude", ValueType::Quaternion}, {"pilot", ValueType::String},
        {"legs", ValueType::List},        {"crew", ValueType::Dict},           {"rates", ValueType::Dict},
        {"spare", ValueType::Object},
    };
    for (const auto& c : cases) {
        Value value = Members::Get(view, c.field);
        EXPECT_EQ(value.Type(), c.kind) << c.field;
        // What a field gives, it takes back unchanged (an object is changed through its own fields).
        if (c.kind == ValueType::Object)
            continue;
        Members::Set(view, c.field, value);
        EXPECT_EQ(Members::Get(view, c.field), value) << c.field;
    }
    // The number is above the signed 64-bit maximum of about 9.22e18, so it would not survive a
    // detour through std::int64_t.
    EXPECT_EQ(Members::Get(view, "serial").Get<std::uint64_t>(), 18'000'000'000'000'000'000u);
    // A character prints as its letter, not as its code 66.
    EXPECT_EQ(Members::Get(view, "grade").ToString(), "B");
}

TEST(ConvertTest, SettingConvertsBetweenKindsAndRefusesWhatDoesNotFit) {
    FlightLog log;
    const Value view(BorrowAs(&log));
    // The value is wider than the field, which is fine as long as the number fits.
    Members::Set(view, "altitude", Value(std::int64_t{900}));
    Members::Set(view, "fuel", Value(0.75));
    Members::Set(view, "minutes", Value(2.5)); // rounds half to even
    Members::Set(view, "grade", Value("C"));
    Members::Set(view, "livery", Value("Arctic"));
    // 6 is Fuel | Crew. No single member has that value, and it is taken all the same.
    Members::Set(view, "cargo", Value(std::int64_t{6}));
    EXPECT_EQ(log.altitude, 900);
    EXPECT_EQ(log.fuel, 0.75f);
    EXPECT_EQ(log.minutes, 2);
    EXPECT_EQ(log.grade, u'C');
    EXPECT_EQ(log.livery, Livery::Arctic);
    EXPECT_EQ(log.cargo, static_cast<Cargo>(6));
    // 500 is beyond the 127 an std::int8_t can hold. A number out of range, a wrong kind and an
    // unknown name each have their own error.
    EXPECT_THROW(Members::Set(view, "tilt", Value(500)), OverflowError);
    // Text is turned into characters and enumeration members, but not parsed as a number.
    EXPECT_THROW(Members::Set(view, "minutes", Value("12")), InvalidCastError);
    EXPECT_THROW(Members::Set(view, "landed", Value(1)), InvalidCastError);
    EXPECT_THROW(Members::Set(view, "livery", Value(Cargo::Mail)), InvalidCastError);
    EXPECT_THROW(Members::Set(view, "livery", Value("Jungle")), FormatError);
    EXPECT_THROW(Members::Set(view, "legs", Value(5)), InvalidCastError);
    // Still the 2 from above: the refused write did not touch the field.
    EXPECT_EQ(log.minutes, 2);
}

TEST(ConvertTest, EnumerationsAreNamedThroughTheRegistry) {
    EXPECT_EQ(Value(Livery::Arctic).ToString(), "Arctic");
    EXPECT_EQ(Value(Livery::Arctic).TypeName(), "Livery");
    // A flags enumeration (declared flag_enum) names each member it combines.
    EXPECT_EQ(Value(static_cast<Cargo>(5)).ToString(), "Mail, Crew");
    // The names are combined: Fuel is 2 and Crew is 4, which gives 6. The last argument, true on
    // the next line, makes the parser ignore case.
    EXPECT_EQ(EnumTypes::Parse(typeid(Cargo), "Fuel, Crew", false), 6);
    EXPECT_EQ(EnumTypes::Parse(typeid(Livery), "desert", true), 3);
}

TEST(ConvertTest, ContainersBecomeListsAndDictionaries) {
    FlightLog log;
    Value legs = ToValue(log.legs);
    ASSERT_EQ(legs.AsList()->Count(), 3u);
    EXPECT_EQ((*legs.AsList())[0], Value(3));
    EXPECT_EQ(KeysOf(ToValue(log.crew)), (std::vector<std::string>{"gunner", "navigator"}));
    // An unordered map is written in key order.
    EXPECT_EQ(KeysOf(ToValue(log.rates)), (std::vector<std::string>{"a", "b"}));

    // The elements are converted one by one, so a list may mix integer widths.
    auto list = std::make_shared<ValueList>(ValueList{Value(7), Value(std::int64_t{8})});
    EXPECT_EQ(FromValue<std::vector<int>>(Value(list)), (std::vector<int>{7, 8}));
    auto dict = std::make_shared<ValueDict>();
    // A double becomes an int on the way out, here 4.0 to 4.
    dict->Set("gunner", Value(4.0));
    EXPECT_EQ((FromValue<std::map<std::string, int>>(Value(dict))), (std::map<std::string, int>{{"gunner", 4}}));
    // An empty list stands for an empty dictionary (an empty Lua table is both).
    EXPECT_TRUE((FromValue<std::map<std::string, int>>(Value::NewList())).empty());

    // Results of methods go through the same conversions, both ways.
    Value stops = Members::Invoke(Value(BorrowAs(&log)), "Stops",
                                  std::vector<Value>{Value(std::make_shared<ValueList>(ValueList{Value("Oslo")}))});
    // Stops puts the log's pilot, Ada, before the names it is given.
    EXPECT_EQ(FromValue<std::vector<std::string>>(stops), (std::vector<std::string>{"Ada", "Oslo"}));
}

TEST(ConvertTest, ObjectsAreBorrowedOrOwned) {
    FlightLog log;
    // A class-typed field is the object itself, not a copy.
    Value spare = Members::Get(Value(BorrowAs(&log)), "spare");
    Members::Set(spare, "thrust", Value(55));
    EXPECT_EQ(log.spare.thrust, 55);
    // A borrowed pointer has no owner, so its use count is 0; an owned one, as below, counts 1.
    EXPECT_EQ(spare.Object()->pointer.use_count(), 0);
    // A polymorphic object is seen as its own class through a base pointer.
    Plane plane(10);
    Aircraft* aircraft = &plane;
    Value seen = ToValue(aircraft);
    EXPECT_EQ(seen.TypeName(), "Plane");
    EXPECT_EQ(FromValue<Plane*>(seen), &plane);
    // The two values were made separately and are equal because they refer to the same object.
    EXPECT_EQ(seen, Value(BorrowAs(&plane)));
    // A temporary is owned by its value.
    Value owned = ToValue(Engine{12});
    EXPECT_EQ(owned.Object()->pointer.use_count(), 1);
    EXPECT_EQ(FromValue<Engine>(owned).thrust, 12);
    EXPECT_THROW(FromValue<Plane*>(owned), InvalidCastError);
    // Null cannot become an object held by value, so it throws; as a pointer it is simply nullptr.
    EXPECT_THROW(FromValue<Engine>(Value()), NullReferenceError);
    EXPECT_EQ(FromValue<Plane*>(Value()), nullptr);
}

} // namespace
} // namespace engine::test
