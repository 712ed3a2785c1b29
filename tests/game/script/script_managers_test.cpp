#include "engine/reflect/convert.h"
#include "engine/scene/game_object.h"
#include "engine/script/script_state.h"
#include "game/battle/modes/fight_time_mgr.h"
#include "game/script/script_env_manager.h"
#include "game/startup/scenes/announcement_manager.h"
#include "tests/engine/scene/scene_fixture.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

using engine::FromValue;
using engine::Value;

class ScriptManagersTest : public SceneTest {
protected:
    engine::ScriptState script;
};

// Scripts reach managers as game code does, by the class: `Inst` and `Exist` come from the
// template base each kind of manager derives from.
TEST_F(ScriptManagersTest, EveryKindOfManagerAnswersInstAndExistToScripts) {
    // A placed component manager is found, never made.
    EXPECT_EQ(script.Run("return host.type('Zarn::ScriptEnvManager').Exist()"), Value(false));
    ScriptEnvManager& placed = engine::GameObject::Create("Env").AddComponent<ScriptEnvManager>();
    EXPECT_EQ(script.Run("return host.type('Zarn::ScriptEnvManager').Exist()"), Value(true));
    EXPECT_EQ(FromValue<ScriptEnvManager*>(script.Run("return host.type('Zarn::ScriptEnvManager').Inst()")), &placed);

    // A manager that makes itself on first access does so for a script too.
    EXPECT_EQ(script.Run("return host.type('Zarn.FightTimeMgr').Exist()"), Value(false));
    auto* clock = FromValue<FightTimeMgr*>(script.Run("return host.type('Zarn.FightTimeMgr').Inst()"));
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock, FightTimeMgr::Inst());

    // A plain manager lives for the process.
    EXPECT_EQ(FromValue<AnnouncementManager*>(script.Run("return host.type('Zarn::AnnouncementManager').Inst()")),
              &AnnouncementManager::Inst());
    EXPECT_EQ(script.Run("return host.type('Zarn::AnnouncementManager').Exist()"), Value(true));
}

TEST_F(ScriptManagersTest, APatchReachesTheManagerThroughItsInstance) {
    FightTimeMgr& clock = *FightTimeMgr::Inst();
    clock.Timing(60.0f);
    const auto left = [&] { return clock.LimitTime() - clock.GameTime(); };
    clock.ReTiming(15.0f);
    const float plain = left();
    script.Run(R"(
        local Clock = host.type('Zarn::FightTimeMgr')
        host.patch(Clock, 'ReTiming', function(self, limit)
            -- the patch works on the manager by its instance, and keeps the original rule
            host.original(Clock.Inst(), 'ReTiming', limit * 2)
        end)
    )");
    clock.ReTiming(15.0f);
    script.Run("host.patch('Zarn::FightTimeMgr', 'ReTiming', nil)");
    EXPECT_FLOAT_EQ(left(), plain + 15.0f) << "the patched rule ran on the manager";
    clock.ReTiming(15.0f);
    EXPECT_FLOAT_EQ(left(), plain);
}

} // namespace
} // namespace Zarn
