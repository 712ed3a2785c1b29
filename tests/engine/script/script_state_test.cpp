/*
 * Runs short Lua chunks, each test in its own ScriptState, and compares the resulting Values with
 * what C++ holds. SetGlobal and Call arguments carry values into Lua; the results of Run, Call and
 * Global carry them out, and the `host` functions reach reflected types by name. Errors in Lua,
 * and in the C++ it calls, are expected as ScriptError. A patch made with host.patch outlasts its
 * state, so the test that makes one also removes it.
 */
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "engine/reflect/convert.h"
#include "engine/reflect/type_info.h"
#include "engine/script/script_state.h"
#include "tests/engine/reflect/flight_log.h"
#include "tests/engine/reflect/hangar_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::test {
namespace {

TEST(ScriptStateTest, RunsChunksAndCallsFunctionsWithValues) {
    ScriptState script;
    // Lua integers come back as 64-bit integers.
    EXPECT_EQ(script.Run("return 1 + 2"), Value(std::int64_t{3}));
    script.Run("function Join(a, b) return a .. ':' .. tostring(b) end");
    EXPECT_EQ(script.Call("Join", std::vector<Value>{Value("x"), Value(2.5)}), Value("x:2.5"));
    ScriptFunction join = script.Function("Join");
    ASSERT_TRUE(join);
    // Two lookups of one global give handles that compare equal. A name that is not there gives an
    // empty handle and no exception; only calling it by name throws, as the next test shows.
    EXPECT_EQ(join, script.Function("Join"));
    EXPECT_FALSE(script.Function("Missing"));
    script.SetGlobal("limit", Value(7));
    EXPECT_EQ(script.Run("return limit * 2"), Value(std::int64_t{14}));
    EXPECT_EQ(script.Global("limit"), Value(std::int64_t{7}));
}

TEST(ScriptStateTest, FailuresBecomeScriptErrors) {
    ScriptState script;
    EXPECT_THROW(script.Run("this is not lua"), ScriptError);
    EXPECT_THROW(script.Run("error('boom')"), ScriptError);
    EXPECT_THROW(script.Call("Missing"), ScriptError);
    // A C++ error inside a call from Lua comes back as a script error, and the state stays usable.
    EXPECT_THROW(script.Run("host.type('No::Such')"), ScriptError);
    // Reading an unknown member of a reflected object is an error, where a plain Lua table would
    // give nil.
    EXPECT_THROW(script.Run("local p = host.new('engine::test::Plane', 5); return p.missing"), ScriptError);
    EXPECT_EQ(script.Run("return 'still fine'"), Value("still fine"));
}

TEST(ScriptStateTest, ScriptsUseReflectedTypes) {
    ScriptState script;
    // host.type accepts both :: and . between the parts of a name. The write to _privatePrice
    // replaces the 100 given to new, and QuotePrice adds a tenth: 200 + 20 = 220.
    Value result = script.Run(R"(
        local Plane = host.type('engine::test::Plane')
        local plane = Plane.new(100)
        plane._privatePrice = 200
        plane.engine.thrust = plane.engine.thrust + 5
        plane:Repaint(host.type('engine.test.Livery').Desert)
        return plane
    )");
    auto* plane = FromValue<Plane*>(result);
    EXPECT_EQ(plane->QuotePrice(), 220);
    // The nested write reaches the object itself: 10 + 5 is 15 here. Compare log.position further
    // down, which scripts read as a copy.
    EXPECT_EQ(plane->engine.thrust, 15);
    EXPECT_EQ(plane->CurrentLivery(), Livery::Desert);
    script.SetGlobal("plane", result);
    EXPECT_EQ(script.Run("return host.enumname('engine::test::Livery', plane:CurrentLivery())"), Value("Desert"));
    // Count is called just to show that a static method can be reached; multiplied by 0, its
    // result cannot disturb the 220.
    EXPECT_EQ(script.Run("return plane:QuotePrice() + host.type('engine::test::Plane').Count() * 0"),
              Value(std::int64_t{220}));
    EXPECT_EQ(script.Run("return host.type('engine::test::Plane').HangarSlots"), Value(std::int64_t{4}))
        << "a static field reads through its type";
}

TEST(ScriptStateTest, NumbersKeepIntegersApartFromReals) {
    ScriptState script;
    // The kind of number survives the crossing, not its width: a 16-bit 5 becomes a Lua integer
    // and a float 1.5 a Lua float. On the way back Lua's subtype decides, so 4.0 is a Double
    // although it is whole.
    script.SetGlobal("small", Value(std::int16_t{5}));
    script.SetGlobal("real", Value(1.5f));
    EXPECT_EQ(script.Run("return math.type(small) .. ' ' .. math.type(real)"), Value("integer float"));
    EXPECT_EQ(script.Run("return 7 // 2").Type(), ValueType::Int64);
    EXPECT_EQ(script.Run("return 7 / 2"), Value(3.5));
    EXPECT_EQ(script.Run("return 4.0").Type(), ValueType::Double);
}

TEST(ScriptStateTest, DictionariesKeepTheirOrderThroughLua) {
    ScriptState script;
    auto dict = std::make_shared<ValueDict>();
    dict->Set("zulu", Value(1));
    dict->Set("alpha", Value(std::make_shared<ValueList>(ValueList{Value("a"), Value(2)})));
    dict->Set("mike", Value(true));
    script.SetGlobal("d", Value(dict));
    // Collects the keys in the order pairs gives them. zulu was set before alpha, so a sorted
    // result would fail the comparison.
    const char* keys = "local k = {} for key in pairs(d) do k[#k + 1] = key end return table.concat(k, ',')";
    EXPECT_EQ(script.Run(keys), Value("zulu,alpha,mike"));
    // Keys a script adds come after, and a removed key is gone; the table reads back as a dictionary.
    script.Run("d.mike = nil; d.echo = d.alpha[2] * 10");
    EXPECT_EQ(script.Run(keys), Value("zulu,alpha,echo"));
    Value back = script.Global("d");
    ASSERT_TRUE(back.AsDict());
    EXPECT_EQ(back.AsDict()->Keys(), (std::vector<std::string>{"zulu", "alpha", "echo"}));
    // Lists count from 1 in Lua: d.alpha[2] is the second element, 2, and 2 * 10 gives 20.
    EXPECT_EQ(back.AsDict()->At("echo"), Value(std::int64_t{20}));
    EXPECT_EQ((*back.AsDict()->At("alpha").AsList())[0], Value("a"));
}

TEST(ScriptStateTest, TablesReadAsListsOrDictionaries) {
    ScriptState script;
    // An empty table could be either kind; it is read as a list.
    EXPECT_EQ(script.Run("return {}").Type(), ValueType::List);
    EXPECT_EQ(script.Run("return {10, 20, 30}").AsList()->Count(), 3u);
    // A table a script writes has no order: its text keys are read in sorted order.
    EXPECT_EQ(script.Run("return {b = 1, a = 2, c = 3}").AsDict()->Keys(), (std::vector<std::string>{"a", "b", "c"}));
    // Keys 0 and 7 are no run starting at 1, so this is not a list but a ByteDict.
    EXPECT_EQ(script.Run("return {[0] = 'x', [7] = 'y'}").Type(), ValueType::ByteDict);
    // Mixed integer and text keys, a table that contains itself and a coroutine have no Value
    // form. The cycle has to be noticed, or the conversion would never end.
    EXPECT_THROW(script.Run("return {[1] = 1, name = 2}"), ScriptError);
    EXPECT_THROW(script.Run("local t = {}; t[1] = t; return t"), ScriptError);
    EXPECT_THROW(script.Run("return coroutine.create(print)"), ScriptError);
    // A function is a value of its own: what C++ takes as a delegate.
    EXPECT_NE(script.Run("return print").AsObject<FunctionValue>(), nullptr);
}

TEST(ScriptStateTest, ScriptsWriteFieldsOfEveryKind) {
    ScriptState script;
    FlightLog log;
    // The script gets this log itself and not a copy, so its writes show in the C++ fields checked
    // below.
    script.SetGlobal("log", Value(BorrowAs(&log)));
    // Each Lua value is converted to the type of the field it is assigned to: {5, 6} to a vector,
    // {pilot = 1} to a map, a table of coordinates to a struct, 'Arctic' to an enumerator and 'Z'
    // to a UTF-16 character.
    script.Run(R"(
        log.legs = {5, 6}
        log.crew = {pilot = 1}
        log.position.x = 9          -- a copy: the field is unchanged
        local p = log.position
        p.y = 4
        log.stick = {x = p.x, y = p.y}
        log.attitude = {x = 0, y = 0, z = 0, w = 0.5}
        log.livery = 'Arctic'
        log.cargo = 3
        log.grade = 'Z'
        log.serial = log.serial // 1000
    )");
    EXPECT_EQ(log.legs, (std::vector<int>{5, 6}));
    EXPECT_EQ(log.crew, (std::map<std::string, int>{{"pilot", 1}}));
    EXPECT_EQ(log.position.x, 1.0f);
    // p is a copy too, so its y of 4 reaches the log only through the table assigned to stick.
    EXPECT_EQ(log.stick.y, 4.0f);
    EXPECT_EQ(log.attitude.w, 0.5f);
    EXPECT_EQ(log.livery, Livery::Arctic);
    EXPECT_EQ(log.cargo, static_cast<Cargo>(3));
    EXPECT_EQ(log.grade, u'Z');
    // An enum can be written by name but reads back as its number, here 7 for Arctic.
    EXPECT_EQ(script.Run("return tostring(log.position) .. ' ' .. log.grade .. ' ' .. log.livery"),
              Value("(1.0, 2.0, 3.0) Z 7"));
    EXPECT_EQ(script.Run("return log:Stops({'Rome'})[2]"), Value("Rome"));
    EXPECT_THROW(script.Run("log.legs = {1, 'two'}"), ScriptError);
    EXPECT_THROW(script.Run("return log.position.q"), ScriptError);
}

TEST(ScriptStateTest, APatchOutlivesItsState) {
    Plane plane(100);
    {
        ScriptState script;
        script.Run("host.patch('engine::test::Plane', 'PriceWithTax', function(self, p) return p end)");
    }
    // The state that made the patch has ended, yet the replacement still answers: QuotePrice gives
    // 10, where the built-in method gives 110.
    EXPECT_EQ(plane.QuotePrice(), 10);
    ScriptState other;
    // nil takes the patch off, and any state may do it, not just the one that set it. Left in
    // place, it would change prices for tests that run later in this process.
    other.Run("host.patch('engine::test::Plane', 'PriceWithTax', nil)");
    EXPECT_EQ(plane.QuotePrice(), 110);
}

} // namespace
} // namespace engine::test

namespace engine::test {
namespace {

// A namespace has a TypeInfo of its own, so host.type accepts its name and its free functions are
// called with a dot, like the static Count above.
TEST(ScriptStateTest, NamespaceFunctionsAreReachedLikeStaticMethods) {
    ScriptState script;
    // `engine` gathers the functions of every folder that adds to it.
    EXPECT_EQ(script.Run("return host.type('engine').EscapeUriDataString('a b')"), Value("a%20b"));
    EXPECT_EQ(script.Run("return host.type('engine').DemangleTypeName('i')"), Value("int"));
    EXPECT_EQ(Reflection::Get("engine").kind, TypeInfo::Kind::Namespace);
    EXPECT_THROW(script.Run("return host.type('engine').NoSuchFunction()"), ScriptError);
}

} // namespace
} // namespace engine::test
