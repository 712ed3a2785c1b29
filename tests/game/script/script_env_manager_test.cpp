/*
 * Runs Lua through ScriptEnvManager and checks what passes between scripts and the engine. The
 * main module, written to a temporary content folder, supplies frame hooks, functions called
 * through FuncMgr and patches on C++ methods. SimpleComponent ties a scene object's life to a Lua
 * object, and YieldAndCallback delays script callbacks across frames. The manager must be unloaded
 * between tests, because script state would otherwise carry over. Text helpers and the defaults of
 * the script bindings are checked without that environment.
 */
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_trigger.h"
#include "game/script/bindings/lua_bool_bindings.h"
#include "game/script/bindings/lua_click_bindings.h"
#include "game/script/bindings/lua_value_bindings.h"
#include "game/script/lua_utils.h"
#include "game/script/script_env_manager.h"
#include "game/script/simple_component.h"
#include "support/temp_folder.h"
#include "tests/engine/scene/scene_fixture.h"
#include "tests/game/script/sell_offer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Zarn {
namespace {

using engine::Value;

/// A content folder whose built-in resources hold the main module, as the loader's last resort.
class ScriptEnvTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        std::filesystem::create_directories(content.Path() / "resources");
    }
    void TearDown() override {
        // Asking Exist first keeps Inst from being used in a test that never made a manager.
        if (ScriptEnvManager::Exist())
            ScriptEnvManager::Inst()->Unload();
        SceneTest::TearDown();
    }
    void MainModule(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // LoadMainScript reads it.
        std::ofstream(content.Path() / "resources" / "core.KQ3GameRuntime.json") << text;
    }

    testing_support::TempFolder content;
    // Declared after the folder because it takes the folder's path; members are built in this
    // order and destroyed in reverse, so the variable goes before the folder does.
    testing_support::ScopedEnv contentEnv{"CLOUDWING_CONTENT_DIR", content.Path().string()};
};

TEST_F(ScriptEnvTest, TheMainModuleGivesHooksAndFunctionsAndItsPatchesOutliveUnload) {
    // The script leaves out a late-update hook and GetEnterAnimIdx on purpose, to show that
    // missing names are tolerated. It also patches SellOffer's Round to give 7 whatever the price.
    MainModule(R"(
        frames = 0
        function GameRuntime_Update() frames = frames + 1 end
        function GameRuntime_FixedUpdate() end
        local json = require("rapidjson")
        function CalcBattleResult(text, rules)
            return json.encode({ Got = json.decode(text).Kills * json.decode(rules).rScale })
        end
        host.patch('Zarn::SellOffer', 'Round', function(self, price) return 7 end)
    )");
    ScriptEnvManager& manager = *ScriptEnvManager::InstAC();
    manager.LoadMainScript();
    ASSERT_TRUE(manager.FuncMgr());
    Frames(3);
    EXPECT_EQ(manager.Env().Global("frames"), Value(std::int64_t{3})) << "no LateUpdate hook, the others work";
    // Both arguments and the result cross as JSON text: 4 kills times a scale of 2 gives 8.
    EXPECT_EQ(manager.FuncMgr()->CalcBattleResult(R"({"Kills":4})", R"({"rScale":2})"),
              std::optional<std::string>(R"({"Got":8})"));
    EXPECT_EQ(manager.FuncMgr()->GetEnterAnimIdx(GameMode{}, 3), 0) << "no script function";

    engine::ScriptState* before = &manager.Env();
    manager.Unload();
    EXPECT_FALSE(manager.HasEnv());
    EXPECT_FALSE(manager.FuncMgr());
    SellOffer offer(125);
    EXPECT_EQ(offer.Quote(), 7) << "the patch stays in force after Unload";
    Frames(2);
    // Env makes a new state after Unload. Its "frames" starts at 100 and would read 101 after one
    // frame if the old update hook were still attached.
    manager.Env().Run("frames = 100");
    Frames(1);
    EXPECT_EQ(manager.Env().Global("frames"), Value(std::int64_t{100})) << "the hooks stopped with the old state";
    (void)before;
    // The patch survives Unload, so it has to be removed by hand or later tests would get 7 as
    // well. 62 is the unpatched quote for 125.
    manager.Env().Run("host.patch('Zarn::SellOffer', 'Round', nil)");
    EXPECT_EQ(offer.Quote(), 62);
}

TEST_F(ScriptEnvTest, AMissingModuleIsLoggedAndTheGameGoesOn) {
    ScriptEnvManager& manager = *ScriptEnvManager::InstAC();
    std::string logged;
    // The listener writes to a local string, so it is removed again before the checks.
    const int listener = engine::Log::AddListener([&](const engine::LogEntry& entry) { logged += entry.message; });
    manager.LoadMainScript();
    engine::Log::RemoveListener(listener);
    // The first message says the module's file does not exist, the second that loading the Lua
    // script failed.
    EXPECT_NE(logged.find("core.KQ3GameRuntime文件不存在!"), std::string::npos) << logged;
    EXPECT_NE(logged.find("Lua 脚本载入报错!"), std::string::npos);
    // The function table is made even when loading fails, and its calls then return an empty
    // result instead of failing.
    ASSERT_TRUE(manager.FuncMgr());
    EXPECT_FALSE(manager.FuncMgr()->CalcBattleResult("{}", "{}"));
}

TEST_F(ScriptEnvTest, ASimpleComponentForwardsItsLifeToTheLuaObject) {
    // Each callback adds a word to the global "seen", so one joined string proves both which
    // callbacks ran and their order. The script never sets listObject itself; the length read in
    // OnObjectDestroyed relies on the component having provided it.
    const std::string script = R"(
        Glider = {}
        seen = {}
        function Glider.new(class, gameObject)
            local object = setmetatable({ name = gameObject:GetName() }, { __index = class })
            return object
        end
        function Glider:OnObjectCreated() table.insert(seen, "created " .. self.name) end
        function Glider:OnFrame() table.insert(seen, "frame") end
        function Glider:OnDeactivated() table.insert(seen, "off") end
        function Glider:OnObjectDestroyed() table.insert(seen, "gone " .. #self.listObject) end
    )";
    engine::GameObject& object = engine::GameObject::Create("Wing");
    SimpleComponent& component = object.AddComponent<SimpleComponent>();
    component.Init(script, "Glider");
    const std::int64_t first = component.LuaObjectId();
    component.Init(script, "Glider");
    EXPECT_EQ(component.LuaObjectId(), first) << "a second Init keeps the first object";
    component.DoObjectCreated(true);
    Frame();
    // Disabling gives the "off" entry, and destroying the already disabled object must not give a
    // second one.
    component.SetEnabled(false);
    engine::Object::DestroyImmediate(&object);
    engine::ScriptState& env = ScriptEnvManager::Inst()->Env();
    EXPECT_EQ(env.Run("return table.concat(seen, ',')"), Value("created Wing,frame,off,gone 0"));

    engine::GameObject& unnamed = engine::GameObject::Create("Unnamed");
    SimpleComponent& bare = unnamed.AddComponent<SimpleComponent>();
    bare.Init("x = 1", "");
    // 0 stands for no Lua object; the script text alone is not enough to bind one.
    EXPECT_EQ(bare.LuaObjectId(), 0) << "no class name binds nothing";
}

// Positions and lengths count 16-bit text units, not the bytes of the UTF-8 string: "ñ" is two
// bytes but one unit, so "añ" has length 2.
TEST(LuaUtils, CountsInTextUnits) {
    EXPECT_EQ(LuaUtils::SubString("abcdef", 2), "cdef");
    EXPECT_EQ(LuaUtils::SubString("abcdef", 2, 2), "cd");
    EXPECT_EQ(LuaUtils::SubString("añbc", 1, 1), "ñ");
    EXPECT_EQ(LuaUtils::Str2Char(Value("")), u'\0');
    EXPECT_EQ(LuaUtils::Str2Char(Value("Zed")), u'Z');
    EXPECT_EQ(LuaUtils::GetLength(Value()), 0);
    EXPECT_EQ(LuaUtils::GetLength(Value("añ")), 2);
    EXPECT_EQ(LuaUtils::Str_Trim("  a b \t"), "a b");
    // With a set of characters given, those are stripped in place of white space, and from the
    // ends alone.
    EXPECT_EQ(LuaUtils::Str_Trim("xxaxx", {u'x'}), "a");
    EXPECT_EQ(LuaUtils::Str_TrimEnd("xxaxx", {u'x'}), "xxa");
    EXPECT_EQ(LuaUtils::Str_TrimStart("xxaxx", {u'x'}), "axx");
    // The third argument turns on matching without regard to case.
    EXPECT_TRUE(LuaUtils::EndsWith("Plane.LUA", ".lua", 1));
    EXPECT_FALSE(LuaUtils::EndsWith("Plane.LUA", ".lua"));
    // Two units in, one is left; asking for five throws instead of returning a shorter text.
    EXPECT_THROW(LuaUtils::SubString("abc", 2, 5), engine::ArgumentError);
}

} // namespace
} // namespace Zarn

namespace Zarn {
namespace {

TEST(LuaBindings, ClickParametersBecomeLuaLiterals) {
    using Type = LuaOnClickParamsBinding::SupportType;
    // Vector values already carry their brackets, so the type name is just put in front: "(1,2)"
    // becomes "Vector2(1,2)". Strings gain quotes, and a type outside the enum gives an empty
    // literal.
    const struct {
        Type type;
        const char* value;
        const char* literal;
    } cases[] = {
        {Type::Int, "12", "12"},
        {Type::Float, "0.5", "0.5"},
        {Type::String, "abc", "\"abc\""},
        {Type::Vector3, "(1,2,3)", "Vector3(1,2,3)"},
        {Type::Vector2, "(1,2)", "Vector2(1,2)"},
        {Type::Vector4, "(1,2,3,4)", "Vector4(1,2,3,4)"},
        {static_cast<Type>(9), "x", ""},
    };
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    for (const auto& c : cases)
        EXPECT_EQ((LuaOnClickParamsBinding::Parameter{c.type, c.value}.ToLuaLiteral()), c.literal) << c.value;
}

TEST(LuaBindings, RollingTextWobblesThroughItsEightKeys) {
    const LuaRollTextBinding binding;
    EXPECT_EQ(binding.Format, "{0}");
    // Asserted first, as the lines below index keys 1 and 7.
    ASSERT_EQ(binding.deformEase.Length(), 8);
    EXPECT_FLOAT_EQ(binding.deformEase.Keys()[1].value, -0.4f);
    EXPECT_FLOAT_EQ(binding.deformEase.Keys()[7].time, 1.0f);
    const LuaImageBinding image;
    EXPECT_EQ(image.CustomSize, (engine::Vector2{100.0f, 100.0f}));
    EXPECT_TRUE(image.MakePixelPerfect);
    EXPECT_EQ(LuaMultiTextBinding().Format, "");
}

class LuaLongPressTest : public SceneTest {};

TEST_F(LuaLongPressTest, DestroyingItEmptiesTheTriggerOfItsObject) {
    engine::GameObject& object = engine::GameObject::Create("Hold");
    auto& trigger = object.AddComponent<engine::EventTrigger>();
    trigger.triggers.emplace_back();
    // Destroys the binding component alone; the object and its trigger live on, so the trigger can
    // still be read below.
    engine::Object::DestroyImmediate(&object.AddComponent<LuaLongPressBinding>());
    EXPECT_TRUE(trigger.triggers.empty());
}

} // namespace
} // namespace Zarn

namespace Zarn {
namespace {

// YieldAndCallback takes either a number of seconds or a function that is called again until it
// returns false. The step function returns true at 1 and 2 and false at 3, so its callback logs
// "steps 3".
TEST_F(ScriptEnvTest, AScriptWaitsForSecondsOrASequenceBeforeItsCallback) {
    ScriptEnvManager& manager = ScriptEnvManager::Get();
    manager.Env().Run(R"(
        log = {}
        local manager = host.type("Zarn::ScriptEnvManager").Get()
        manager:YieldAndCallback(1.0, function() table.insert(log, "second") end)
        local steps = 0
        manager:YieldAndCallback(function() steps = steps + 1; return steps < 3 end,
                                 function() table.insert(log, "steps " .. steps) end)
    )");
    // Five frames of 0.1 s reach 0.5 s: enough for three steps, too short for the 1 s wait. The
    // next ten bring the total to 1.5 s.
    Frames(5, 0.1);
    EXPECT_EQ(manager.Env().Run("return table.concat(log, ',')"), Value("steps 3"));
    Frames(10, 0.1);
    EXPECT_EQ(manager.Env().Run("return table.concat(log, ',')"), Value("steps 3,second"));
}

} // namespace
} // namespace Zarn
