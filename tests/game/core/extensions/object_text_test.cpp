/*
 * Pins the exact text written for plain objects, scene objects and transforms. A Pilot goes
 * through the reflection dump, which gives its type name and then a name=value line per member,
 * while a GameObject or Transform gets a one-line description. The two meet when the pilot's plane
 * refers to a scene object. The scene test ends by destroying that object, to show that a dead
 * reference reads as null.
 */
#include "engine/base/log.h"
#include "engine/reflect/convert.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/transform.h"
#include "game/core/extensions/extensions_helper.h"
#include "game/core/extensions/misc_ext.h"
#include "game/core/extensions/readable_text.h"
#include "tests/game/core/extensions/pilot.h"

#include <gtest/gtest.h>

using engine::Value;
using Zarn::ExtensionsHelper;
using Zarn::test::Pilot;
namespace Ext = Zarn::Extensions;

namespace {

TEST(ObjectText, MemberDumpListsFieldsThenPropertiesAndLogsWhatFails) {
    Pilot pilot;
    engine::LogCapture log;
    // The deprecated oldRank and the names _inst and Instance are absent here, and so is GetScore,
    // which takes an argument. A Get prefix is dropped, so GetMotto appears as Motto, while
    // IsReady keeps its whole name.
    EXPECT_EQ(Ext::ToStringExt(engine::ToValue(&pilot)), "Pilot\n"
                                                         "level=3\n"
                                                         "callSign=Kite\n"
                                                         "wing=Wing\n"
                                                         "medals=[1, 2]\n"
                                                         "plane=null\n"
                                                         "fleet=4\n"
                                                         "_fuel=0.5\n"
                                                         "Motto=Higher\n"
                                                         "Broken=null\n"
                                                         "IsReady=True\n"
                                                         "FleetSize=4\n");
    // The one error comes from GetBroken, which throws: the dump logs it, writes null for Broken
    // and goes on with the next member.
    EXPECT_EQ(log.Errors(), 1);
    // One level deeper, an own object is dumped in turn.
    const std::string deeper = ExtensionsHelper::ObjectToString(engine::ToValue(&pilot), 2);
    // The first dump gave only wing=Wing. Here the nested dump ends with its own newline and the
    // member line adds another, hence the blank line before medals.
    EXPECT_NE(deeper.find("wing=Wing\nspan=12\n\nmedals="), std::string::npos) << deeper;
    // The static dump leaves nothing out by name.
    EXPECT_EQ(ExtensionsHelper::ObjectToString(typeid(Pilot)), "Pilot\nfleet=4\nFleetSize=4\nInstance=Pilot\n");
}

class SceneObjectText : public SceneTest {};

TEST_F(SceneObjectText, TransformsAndSceneObjects) {
    engine::GameObject& tower = engine::GameObject::Create("Tower");
    tower.GetTransform().SetLocalPosition({1, 2, 3});
    EXPECT_EQ(Ext::ToStringExt(&tower.GetTransform()),
              "name:Tower(engine::Transform), position:(1.0, 2.0, 3.0), eulerAngles:(0.0, 0.0, 0.0), "
              "localPosition:(1.0, 2.0, 3.0), localEulerAngles:(0.0, 0.0, 0.0), localScale:(1.0, 1.0, 1.0)");
    tower.SetTag("Radar");
    // Layer 5 is expected in the text by its name, UI, and not by its number.
    tower.SetLayer(5);
    EXPECT_EQ(Ext::ToStringExt(&tower), "name:Tower(engine::GameObject), activeInHierarchy:True, activeSelf:True, "
                                        "tag:Radar, layer:UI, isStatic:False, hideFlags:None");
    // A scene object inside a dump is written by its own text.
    Pilot pilot;
    pilot.plane = &tower;
    EXPECT_NE(Ext::ToStringExt(engine::ToValue(&pilot)).find("plane=name:Tower(engine::GameObject), "),
              std::string::npos);

    EXPECT_FALSE(Zarn::MiscExt::IsNull(&tower));
    EXPECT_TRUE(Zarn::MiscExt::IsNull(nullptr));
    engine::Object::DestroyImmediate(&tower);
    // Destroyed but not yet freed: every test reads it as missing.
    EXPECT_TRUE(Zarn::MiscExt::IsNull(&tower));
    EXPECT_TRUE(Zarn::MiscExt::IsNullObject(&tower));
    EXPECT_EQ(Ext::ToStringExt(&tower), "null");
    EXPECT_EQ(Ext::ToStringExt(static_cast<const engine::Transform*>(nullptr)), "null");
    // Nothing has reset pilot.plane since it was set, so the reference itself has to notice that
    // its object was destroyed.
    EXPECT_NE(Ext::ToStringExt(engine::ToValue(&pilot)).find("plane=null\n"), std::string::npos);
}

} // namespace
