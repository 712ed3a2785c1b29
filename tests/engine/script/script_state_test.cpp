#include "engine/reflect/convert.h"
#include "engine/script/script_state.h"
#include "tests/engine/reflect/hangar_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::test {
namespace {

TEST(ScriptStateTest, RunsChunksAndCallsFunctionsWithValues) {
    ScriptState script;
    EXPECT_EQ(script.Run("return 1 + 2"), Value(3));
    script.Run("function Join(a, b) return a .. ':' .. tostring(b) end");
    EXPECT_EQ(script.Call("Join", std::vector<Value>{Value("x"), Value(2.5)}), Value("x:2.5"));
    ScriptFunction join = script.Function("Join");
    ASSERT_TRUE(join);
    EXPECT_EQ(join, script.Function("Join"));
    EXPECT_FALSE(script.Function("Missing"));
    script.SetGlobal("limit", Value(7));
    EXPECT_EQ(script.Run("return limit * 2"), Value(14));
    EXPECT_EQ(script.Global("limit"), Value(7));
}

TEST(ScriptStateTest, FailuresBecomeScriptErrors) {
    ScriptState script;
    EXPECT_THROW(script.Run("this is not lua"), ScriptError);
    EXPECT_THROW(script.Run("error('boom')"), ScriptError);
    EXPECT_THROW(script.Call("Missing"), ScriptError);
    // A C++ error inside a call from Lua comes back as a script error, and the state stays usable.
    EXPECT_THROW(script.Run("host.type('No::Such')"), ScriptError);
    EXPECT_THROW(script.Run("local p = host.new('engine::test::Plane', 5); return p.missing"), ScriptError);
    EXPECT_EQ(script.Run("return 'still fine'"), Value("still fine"));
}

TEST(ScriptStateTest, ScriptsUseReflectedTypes) {
    ScriptState script;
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
    EXPECT_EQ(plane->engine.thrust, 15);
    EXPECT_EQ(plane->CurrentLivery(), Livery::Desert);
    script.SetGlobal("plane", result);
    EXPECT_EQ(script.Run("return host.enumname('engine::test::Livery', plane:CurrentLivery())"), Value("Desert"));
    EXPECT_EQ(script.Run("return plane:QuotePrice() + host.type('engine::test::Plane').Count() * 0"), Value(220));
}

TEST(ScriptStateTest, APatchOutlivesItsState) {
    Plane plane(100);
    {
        ScriptState script;
        script.Run("host.patch('engine::test::Plane', 'PriceWithTax', function(self, p) return p end)");
    }
    EXPECT_EQ(plane.QuotePrice(), 10);
    ScriptState other;
    other.Run("host.patch('engine::test::Plane', 'PriceWithTax', nil)");
    EXPECT_EQ(plane.QuotePrice(), 110);
}

} // namespace
} // namespace engine::test
