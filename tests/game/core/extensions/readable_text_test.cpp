/*
 * Pins how values become readable text: scalars, nested lists and dictionaries, own types, curves
 * and cameras. Most cases wrap something in an engine::Value and compare the whole result of
 * ToStringExt; the helper's functions are called directly where type names or a dump depth are
 * asked for. Containers are held by shared pointer, so one can end up inside itself, which the
 * cycle test relies on.
 */
#include "game/core/extensions/readable_text.h"

#include "engine/base/log.h"
#include "engine/math/animation_curve.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "game/core/data/coord.h"
#include "game/core/extensions/extensions_helper.h"

#include <gtest/gtest.h>

using engine::Value;
using engine::ValueDict;
using engine::ValueList;
using Zarn::ExtensionsHelper;
namespace Ext = Zarn::Extensions;

namespace {

// Its own ToString takes precedence over a member dump, even when a depth is given.
struct Named {
    std::string ToString() const { return "Named!"; }
};
// Without a ToString it is written as its type name, or as a member dump when the depth allows
// one.
struct Plain {
    int x = 3;
};

Value List(std::initializer_list<Value> items) {
    return Value(std::make_shared<ValueList>(items));
}
Value Dict(std::initializer_list<ValueDict::Entry> entries) {
    return Value(std::make_shared<ValueDict>(entries));
}

} // namespace

TEST(ReadableText, WritesNestedCollections) {
    struct Case {
        Value origin;
        const char* expected;
    };
    // An empty text is left out of a list, so "" and "a" give [a], but a null in a dictionary
    // stays as b=null. The vector's numbers show one decimal place and the coordinate's show two.
    const Case cases[] = {
        {Dict({{"a", Value(1)}, {"b", Value()}}), "{a=1, b=null}"},
        {List({Dict({{"a", Value(1)}}), List({Value(1), Value(2)})}), "[{a=1}, [1, 2]]"},
        {List({Value(""), Value("a")}), "[a]"},
        {List({}), "[]"},
        {Dict({}), "{}"},
        {Value(1.5), "1.5"},
        {Value(true), "True"},
        {Value(engine::Vector3{1, 2.5f, 0}), "(1.0, 2.5, 0.0)"},
        {Value("text"), "text"},
        {Value(), "null"},
        {Value(Zarn::Coord{{1, 2, 3}, {0, 90, 0}}), "(1.00, 2.00, 3.00)|(0.00, 90.00, 0.00)"},
        {Value(Named{}), "Named!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ext::ToStringExt(c.origin), c.expected);

    // Typed containers can be passed as they are, without being wrapped in a Value first.
    const engine::ByteDict bytes{{7, Value("x")}};
    EXPECT_EQ(Ext::ToStringExt(bytes), "{7=x}");
    EXPECT_EQ(Ext::ToStringExt(std::vector<int>{4, 5}), "[4, 5]");
}

TEST(ReadableText, WritesTypeNamesWhenAsked) {
    const ValueDict dict{{"a", Value(1)}, {"b", Value()}};
    // A null carries no type of its own, so it is labelled Object. Keys are labelled as well as
    // values.
    EXPECT_EQ(ExtensionsHelper::DictionaryToString(dict, true), "{(String)a=(Int32)1, (String)b=(Object)null}");
    const ValueList list{Value(2.5f), List({Value("x")})};
    // The flag reaches nested containers too: the inner x is also labelled.
    EXPECT_EQ(ExtensionsHelper::ListToString(list, true), "[(Single)2.5, (List)[(String)x]]");
    // A value that is no dictionary gives the text null and does not throw.
    EXPECT_EQ(ExtensionsHelper::DictionaryToString(Value(3), false), "null");
}

TEST(ReadableText, ObjectsReachedAgainAreWrittenByTheirTextForm) {
    // A list that holds itself, and a dictionary and a list that hold each other: each is written
    // in full once, and by its text form where it appears inside itself.
    auto self = std::make_shared<ValueList>(ValueList{Value(1)});
    // The list now owns a reference to itself, so its count cannot drop to zero until it is
    // cleared.
    self->Add(Value(self));
    EXPECT_EQ(Ext::ToStringExt(Value(self)), "[1, List]");

    auto dict = std::make_shared<ValueDict>();
    auto list = std::make_shared<ValueList>();
    dict->Set("items", Value(list));
    list->Add(Value(dict));
    list->Add(Value(2));
    EXPECT_EQ(Ext::ToStringExt(Value(dict)), "{items=[Dictionary, 2]}");
    // Where the walk starts decides which container is shortened: from the dictionary the repeat
    // is written as Dictionary, from the list as List.
    EXPECT_EQ(Ext::ToStringExt(*list), "[{items=List}, 2]");
    EXPECT_EQ(ExtensionsHelper::DictionaryToString(*dict, true),
              "{(String)items=(List)[(Dictionary)Dictionary, (Int32)2]}");

    // The same container twice side by side is not a cycle and is written in full both times.
    auto shared = std::make_shared<ValueList>(ValueList{Value(1)});
    // The guard must therefore cover only containers still being written, not every one met so
    // far; otherwise the second [1] would become List.
    EXPECT_EQ(Ext::ToStringExt(List({Value(shared), Value(shared)})), "[[1], [1]]");
    self->Clear(); // breaks the cycles, so the leak checker sees them go
    list->Clear();
}

TEST(ReadableText, ObjectsByTheirTextFormOrMemberDump) {
    // Depth 0 stops at the type name and depth 1 adds the members. Null and texts come out the
    // same whatever the depth.
    EXPECT_EQ(ExtensionsHelper::ObjectToString(Value(Plain{}), 0), "Plain");
    EXPECT_EQ(ExtensionsHelper::ObjectToString(Value(Plain{}), 1).substr(0, 6), "Plain\n");
    EXPECT_EQ(ExtensionsHelper::ObjectToString(Value(Named{}), 1), "Named!");
    EXPECT_EQ(ExtensionsHelper::ObjectToString(Value(), 1), "null");
    EXPECT_EQ(ExtensionsHelper::ObjectToString(Value(std::string("s")), 5), "s");
}

// Cameras are components, so this needs a running engine.
class ReadableCameraTest : public SceneTest {};

TEST_F(ReadableCameraTest, CurvesAsJsonAndCameras) {
    engine::AnimationCurve curve;
    curve.AddKey(0, 0);
    curve.AddKey(1, 1);
    // Keys added with just a time and a value get zero tangents. Member order counts, since the
    // JSON is compared as text.
    EXPECT_EQ(
        Ext::ToJson(curve),
        R"([{"time":0,"value":0,"outTangent":0,"inTangent":0},{"time":1,"value":1,"outTangent":0,"inTangent":0}])");
    EXPECT_EQ(Ext::ToJson(engine::AnimationCurve{}), "[]");
    EXPECT_EQ(Ext::ToStringExt(Value(curve)), Ext::ToJson(curve));

    EXPECT_EQ(Ext::ToStringExt(static_cast<const engine::Camera*>(nullptr)), "null");
    engine::Camera& camera = engine::GameObject::Create("Main").AddComponent<engine::Camera>();
    camera.SetAspect(2.0f);
    // Only the start and the end are compared, which leaves the numbers after pixelRect free to
    // vary.
    const std::string text = Ext::ToStringExt(&camera);
    EXPECT_TRUE(text.starts_with("name:Main(engine::Camera), fieldOfView:60, nearClipPlane:5, farClipPlane:45000, "
                                 "aspect:2, orthographic:False, orthographicSize:5, rect:(x:0.00, y:0.00, "
                                 "width:1.00, height:1.00), pixelRect:"))
        << text;
    // Enumerations are written by member name: reflection registers every one of them.
    EXPECT_TRUE(text.ends_with(", cullingMask:-1, depth:0, clearFlags:Skybox")) << text;
}
