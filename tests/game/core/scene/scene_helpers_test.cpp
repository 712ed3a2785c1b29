/*
 * Checks the helpers that let scripts read and write transforms through plain floats, find
 * children, build paths and turn objects. Each test builds a small hierarchy in the scene fixture,
 * calls a helper and reads the result back through the engine or a matching getter. The treatment
 * of null, destroyed and inactive objects is part of what is fixed here.
 */
#include "engine/base/errors.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "game/core/scene/scene_object_extend.h"
#include "game/core/scene/transform_extend.h"
#include "game/core/scene/transform_helper.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class SceneHelpersTest : public SceneTest {
protected:
    GameObject& Child(const char* name, GameObject& parent) { return GameObject::Create(name, &parent.GetTransform()); }
};

// The two path builders differ in the leading slash alone, so their results are not
// interchangeable as keys. For null both return an empty string.
TEST_F(SceneHelpersTest, PathsWithAndWithoutLeadingSlash) {
    GameObject& canvas = GameObject::Create("Canvas");
    GameObject& panel = Child("Panel", canvas);
    EXPECT_EQ(TransformExtend::GetPath(&canvas.GetTransform()), "/Canvas");
    EXPECT_EQ(TransformExtend::GetPath(&panel.GetTransform()), "/Canvas/Panel");
    EXPECT_EQ(TransformHelper::GetHierarchy(&canvas.GetTransform()), "Canvas");
    EXPECT_EQ(TransformHelper::GetHierarchy(&panel.GetTransform()), "Canvas/Panel");
    EXPECT_EQ(TransformExtend::GetPath(nullptr), "");
    EXPECT_EQ(TransformHelper::GetHierarchy(nullptr), "");
}

// The deeper Target is created first and sits under the first child, so a depth-first search would
// return it. The direct child must win from the root, while a search started at First finds the
// deep one. Inactive children are found as well.
TEST_F(SceneHelpersTest, FindChildTriesEachLevelBeforeGoingDeeper) {
    GameObject& root = GameObject::Create("Root");
    GameObject& first = Child("First", root);
    GameObject& deep = Child("Target", first);
    GameObject& second = Child("Second", root);
    GameObject& hidden = Child("Hidden", second);
    hidden.SetActive(false);
    GameObject& direct = Child("Target", root);

    EXPECT_EQ(TransformHelper::FindChild(root.GetTransform(), "Target"), &direct.GetTransform());
    EXPECT_EQ(TransformHelper::FindChild(first.GetTransform(), "Target"), &deep.GetTransform());
    EXPECT_EQ(TransformHelper::FindChild(root.GetTransform(), "Hidden"), &hidden.GetTransform());
    EXPECT_EQ(TransformHelper::FindChild(root.GetTransform(), "Nowhere"), nullptr);
}

// The third argument is the share of the remaining turn. Right is 90 degrees from the start, so
// 0.5 leaves 45 degrees to go, and 3 is held to a full turn without overshooting. A zero direction
// gives nothing to look at and leaves the rotation alone.
TEST_F(SceneHelpersTest, LookAtTargetTurnsByTheFraction) {
    GameObject& plane = GameObject::Create("Plane");
    engine::Transform& t = plane.GetTransform();
    const Quaternion target = Quaternion::LookRotation(Vector3::Right());

    TransformHelper::LookAtTarget(&t, Vector3::Zero(), 1.0f);
    EXPECT_TRUE(Quaternion::NearlyEqual(t.GetRotation(), Quaternion::Identity()));
    TransformHelper::LookAtTarget(&t, Vector3::Right(), 0.0f);
    EXPECT_TRUE(Quaternion::NearlyEqual(t.GetRotation(), Quaternion::Identity()));
    TransformHelper::LookAtTarget(&t, Vector3::Right(), 0.5f);
    EXPECT_NEAR(Quaternion::Angle(t.GetRotation(), target), 45.0f, 0.5f);
    TransformHelper::LookAtTarget(&t, Vector3::Right(), 3.0f);
    EXPECT_TRUE(Quaternion::NearlyEqual(t.GetRotation(), target));
    // A null transform is accepted and ignored.
    TransformHelper::LookAtTarget(nullptr, Vector3::Right(), 1.0f);
}

TEST_F(SceneHelpersTest, ComponentWiseAccess) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& obj = Child("Obj", parent);
    // The form with one number sets x and leaves y and z, so the child at (1, 2, 3) ends up at
    // (11, 2, 3) in the world.
    TransformExtend::SetPosition(parent.GetTransform(), 10.0f);
    TransformExtend::SetLocalPosition(obj.GetTransform(), 1.0f, 2.0f, 3.0f);
    float x = 0, y = 0, z = 0, w = 0;
    TransformExtend::GetPosition(obj.GetTransform(), x, y, z);
    EXPECT_EQ(Vector3(x, y, z), Vector3(11.0f, 2.0f, 3.0f));

    // The arguments serve as input and output. The 99 is replaced by the transformed z of a point
    // at z = 0, which is 0 here.
    x = 1.0f, y = 2.0f, z = 99.0f;
    TransformExtend::LuaTransformPoint(parent.GetTransform(), x, y, z);
    EXPECT_EQ(Vector3(x, y, z), Vector3(11.0f, 2.0f, 0.0f)) << "the z passed in is not read";

    SceneObjectExtend::SetLocalEulerAngles(&obj, 0.0f, 90.0f, 0.0f);
    TransformExtend::GetLocalEulerAngles(obj.GetTransform(), x, y, z);
    EXPECT_NEAR(y, 90.0f, 1e-3f);
    TransformExtend::GetRotation(obj.GetTransform(), x, y, z, w);
    EXPECT_TRUE(Quaternion::NearlyEqual({x, y, z, w}, Quaternion::Euler(0.0f, 90.0f, 0.0f)));

    SceneObjectExtend::SetLocalScale(&obj, 2.0f, 3.0f, 4.0f);
    SceneObjectExtend::GetLocalScale(&obj, x, y, z);
    EXPECT_EQ(Vector3(x, y, z), Vector3(2.0f, 3.0f, 4.0f));
}

// Setters silently skip a destroyed or null object, but getters have no value to hand back and
// throw, so a script must check before it reads.
TEST_F(SceneHelpersTest, SceneObjectSettersIgnoreDestroyedObjects) {
    GameObject& obj = GameObject::Create("Gone");
    engine::Object::DestroyImmediate(&obj);
    SceneObjectExtend::SetPosition(&obj, 1.0f, 2.0f, 3.0f);
    SceneObjectExtend::SetLocalScale(nullptr, 1.0f);
    float x = 0, y = 0, z = 0;
    EXPECT_THROW(SceneObjectExtend::GetPosition(&obj, x, y, z), engine::NullReferenceError);
}

TEST_F(SceneHelpersTest, ActiveInHierarchy) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& obj = Child("Obj", parent);
    // The child itself is not switched off; the result follows its parent's state.
    EXPECT_TRUE(SceneObjectExtensions::GetActive(obj));
    parent.SetActive(false);
    EXPECT_FALSE(SceneObjectExtensions::GetActive(obj));
}

} // namespace
