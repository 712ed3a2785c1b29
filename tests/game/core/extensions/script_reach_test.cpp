/*
 * Runs short scripts to show that core functions can be found by type name and called with script
 * values. One script state serves the whole test, so the globals tower and Misc stay available to
 * later runs.
 */
#include "engine/reflect/convert.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/script/script_state.h"

#include <gtest/gtest.h>

namespace {

class ScriptReach : public SceneTest {};

// Scripts reach the core library's helpers by name: namespace functions and static classes alike.
TEST_F(ScriptReach, CoreHelpersByName) {
    engine::ScriptState script;
    EXPECT_EQ(script.Run("return host.type('Zarn::Extensions').IsNullOrWhiteSpace('  ')"), engine::Value(true));
    // A dotted name finds the same type as the C++ spelling with colons.
    EXPECT_EQ(script.Run("return host.type('Zarn.Extensions').IsNullOrWhiteSpace('x')"), engine::Value(false));

    engine::GameObject& tower = engine::GameObject::Create("Tower");
    script.SetGlobal("tower", engine::ToValue(&tower));
    script.Run("Misc = host.type('Zarn::MiscExt')");
    EXPECT_EQ(script.Run("return Misc.IsNull(tower)"), engine::Value(false));
    EXPECT_EQ(script.Run("return Misc.IsNull(nil)"), engine::Value(true));
    engine::Object::Destroy(&tower);
    Frame();
    // The global tower still holds the reference set before the destruction; after one frame it
    // must read as missing.
    EXPECT_EQ(script.Run("return Misc.IsNullObject(tower)"), engine::Value(true));
}

} // namespace
