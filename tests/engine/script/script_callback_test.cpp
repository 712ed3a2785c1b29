#include "engine/reflect/convert.h"
#include "engine/scene/scene_fixture.h"
#include "engine/script/script_state.h"
#include "tests/engine/script/beacon.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine::test {
namespace {

TEST(ScriptCallbackTest, LuaFunctionsListenAndAreKnownByIdentity) {
    ScriptState script;
    Signal signal;
    script.SetGlobal("signal", ToValue(&signal));
    script.Run(R"(
        total = 0
        function OnChange(amount) total = total + amount end
        signal:Listen(OnChange)
    )");
    // The same Lua function, wrapped afresh on each side, is one listener.
    const auto listener = script.Function("OnChange").ToDelegate<void(int)>();
    EXPECT_TRUE(signal.changed.Contains(listener));
    EXPECT_EQ(script.Function("OnChange").ToDelegate<void(int)>(), listener);
    signal.Fire(4);
    EXPECT_EQ(script.Global("total"), Value(std::int64_t{4}));

    EXPECT_EQ(script.Run("return signal:Unlisten(OnChange)"), Value(true));
    EXPECT_EQ(script.Run("return signal:Unlisten(OnChange)"), Value(false));
    signal.Fire(4);
    EXPECT_EQ(script.Global("total"), Value(std::int64_t{4}));
    EXPECT_EQ(signal.ListenerCount(), 0);
}

TEST(ScriptCallbackTest, DelegatesWithResultsCrossBothWays) {
    ScriptState script;
    Signal signal;
    script.SetGlobal("signal", ToValue(&signal));
    // A Lua function set where C++ keeps a delegate, read back as the same function.
    EXPECT_EQ(script.Run(R"(
        local rule = function(v) return v * 10 end
        signal.rule = rule
        return signal.rule == rule
    )"),
              Value(true));
    EXPECT_EQ(signal.Apply(4), 40);
    // A C++ delegate reaches Lua as a function it can call and hand back unchanged.
    const Delegate<int(int)> plusOne = [](int v) { return v + 1; };
    signal.rule = plusOne;
    EXPECT_EQ(script.Run("return signal.rule(5)"), Value(std::int64_t{6}));
    script.Run("signal.rule = signal.rule");
    EXPECT_EQ(signal.rule, plusOne);
    script.Run("signal.rule = nil");
    EXPECT_FALSE(signal.rule.IsSet());
    // A result of the wrong kind and a failing listener are script errors at the caller.
    script.Run("signal.rule = function() return 'text' end");
    EXPECT_THROW(signal.Apply(1), InvalidCastError);
    script.Run("signal:Listen(function() error('listener failed') end)");
    EXPECT_THROW(signal.Fire(1), ScriptError);
}

TEST(ScriptCallbackTest, ListenerOfAClosedStateIsHarmless) {
    Signal signal;
    Delegate<void(int)> listener;
    {
        ScriptState script;
        script.SetGlobal("signal", ToValue(&signal));
        script.Run("seen = 0; function OnChange(n) seen = n end; signal:Listen(OnChange)");
        listener = script.Function("OnChange").ToDelegate<void(int)>();
        signal.Fire(2);
        EXPECT_EQ(script.Global("seen"), Value(std::int64_t{2}));
    }
    EXPECT_FALSE(listener);
    EXPECT_NO_THROW(listener(3));
    EXPECT_NO_THROW(signal.Fire(3));
    EXPECT_EQ(signal.ListenerCount(), 0);
    EXPECT_FALSE(signal.Unlisten(listener));
}

class ScriptSceneTest : public SceneTest {};

TEST_F(ScriptSceneTest, DestroyedObjectsReadAsNilAndFailCleanly) {
    ScriptState script;
    GameObject& object = GameObject::Create("Tower");
    Beacon& beacon = object.AddComponent<Beacon>();
    GameObject& other = GameObject::Create("Mast");
    script.SetGlobal("beacon", ToValue(&beacon));
    script.SetGlobal("mast", ToValue(&other));
    EXPECT_EQ(script.Run("beacon.partner = mast; return beacon:Boost(2)"), Value(std::int64_t{5}));
    EXPECT_EQ(beacon.partner.Get(), &other);
    EXPECT_EQ(script.Run("return beacon:Partner():GetName()"), Value("Mast"));

    const Value held = ToValue(&beacon);
    Object::Destroy(&object);
    Object::DestroyImmediate(&other);
    // A reference to a destroyed object reads as nil from C++ into Lua.
    EXPECT_EQ(script.Run("return beacon:Partner() == nil"), Value(true));
    Frame(); // the objects' memory is freed here
    EXPECT_TRUE(held.IsNone());
    EXPECT_EQ(held, Value());
    EXPECT_EQ(held.ToString(), "");
    EXPECT_EQ(FromValue<Beacon*>(held), nullptr);
    EXPECT_FALSE(FromValue<Ref<Beacon>>(held));
    EXPECT_EQ(script.Run("return host.isnull(beacon), host.isnull(nil), tostring(beacon)"), Value(true));
    EXPECT_EQ(script.Run("return tostring(beacon)"), Value("null"));
    EXPECT_EQ(script.Run("return host.isnull(host.type('engine::test::Signal').new())"), Value(false));
    for (const char* use : {"return beacon.power", "beacon.power = 1", "return beacon:Boost(1)"}) {
        try {
            script.Run(use);
            ADD_FAILURE() << use << " reached a destroyed object";
        } catch (const ScriptError& error) {
            EXPECT_NE(std::string(error.what()).find("destroyed"), std::string::npos) << error.what();
        }
    }
    // A destroyed object handed back to C++ arrives as none.
    EXPECT_TRUE(script.Run("return beacon").IsNone());
}

} // namespace
} // namespace engine::test
