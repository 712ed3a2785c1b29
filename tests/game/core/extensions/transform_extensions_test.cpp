/*
 * Checks the helpers that set, search and copy transforms, and those for box corners and component
 * lookup. Most tests build a small hierarchy in the scene fixture, call a helper and read the
 * result back through the engine's own getters. The single-axis setters return the transform they
 * were given, so calls can be nested.
 */
#include "game/core/extensions/transform_extensions.h"

#include "engine/base/errors.h"
#include "engine/base/regex.h"
#include "engine/scene/scene_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
namespace ext = Zarn::Extensions;

TEST_F(SceneTest, ComponentSettersKeepTheOthersAndChain) {
    GameObject& obj = GameObject::Create("Obj");
    engine::Transform& t = obj.GetTransform();
    t.SetLocalPosition({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(&ext::LocalPositionY(t, 5.0f), &t);
    EXPECT_EQ(t.GetLocalPosition(), Vector3(1.0f, 5.0f, 3.0f));
    // The inner call runs first and returns t, so both setters work on one object: Z goes from 3
    // to 9, then the X scale from 1 to 4. Without a parent, world and local positions agree, which
    // is why the Y of 5 set locally shows up in GetPosition.
    ext::LocalScaleX(ext::PositionZ(t, 9.0f), 4.0f);
    EXPECT_EQ(t.GetPosition(), Vector3(1.0f, 5.0f, 9.0f));
    EXPECT_EQ(t.GetLocalScale(), Vector3(4.0f, 1.0f, 1.0f));
    ext::LocalEulerAnglesY(t, 45.0f);
    // The angle goes through a rotation and back, so it is compared with a tolerance.
    EXPECT_NEAR(t.GetLocalEulerAngles().y, 45.0f, 1e-3f);
    ext::LocalIdentity(t);
    EXPECT_EQ(t.GetLocalPosition(), Vector3::Zero());
    EXPECT_EQ(t.GetLocalScale(), Vector3::One());
    EXPECT_EQ(t.GetLocalRotation(), engine::Quaternion::Identity());
}

TEST_F(SceneTest, PathsAndPatterns) {
    GameObject& a = GameObject::Create("A");
    GameObject& panel = GameObject::Create("Panel", &a.GetTransform());
    GameObject& button = GameObject::Create("Button", &panel.GetTransform());
    GameObject::Create("Item_0", &a.GetTransform());
    GameObject& dotted = GameObject::Create("Item.1", &a.GetTransform());

    EXPECT_EQ(ext::FindChildByPath(a.GetTransform(), "Panel.Button"), &button.GetTransform());
    // The dot separates path steps, so this looks for a child named 1 under a child named Item,
    // and A has no Item.
    EXPECT_EQ(ext::FindChildByPath(a.GetTransform(), "Item.1"), nullptr) << "a dotted name cannot be reached";
    // The displayed path includes the root A, whereas the search path above starts below it.
    EXPECT_EQ(ext::GetDisplayHierarchy(&button.GetTransform()), "A\\Panel\\Button");
    EXPECT_EQ(ext::GetDisplayHierarchy(&a.GetTransform()), "A");
    EXPECT_EQ(ext::GetDisplayHierarchy(nullptr), "null");

    const engine::Regex items("^Item");
    EXPECT_EQ(ext::Find(a.GetTransform(), items).size(), 2u);
    // Matches follow child order, here the order of creation: Item_0 first, then Item.1.
    EXPECT_EQ(ext::Find(a.GetTransform(), items).back(), &dotted.GetTransform());
    EXPECT_EQ(ext::FindFirst(a.GetTransform(), engine::Regex("Button")), nullptr) << "direct children only";
}

TEST_F(SceneTest, MatrixPlacesTheTransform) {
    GameObject& obj = GameObject::Create("Obj");
    const auto rotation = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const auto matrix = engine::Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, rotation, {2.0f, 2.0f, 2.0f});
    EXPECT_EQ(ext::GetPostion(matrix), Vector3(1.0f, 2.0f, 3.0f));
    // Scale and rotation have to be worked out of the combined matrix, so they are compared
    // nearly; the position can be read off directly and is compared exactly.
    ext::Matrix4x4(obj.GetTransform(), matrix);
    EXPECT_TRUE(Vector3::NearlyEqual(obj.GetTransform().GetLocalScale(), {2.0f, 2.0f, 2.0f}));
    EXPECT_TRUE(engine::Quaternion::NearlyEqual(obj.GetTransform().GetRotation(), rotation));
    EXPECT_EQ(obj.GetTransform().GetPosition(), Vector3(1.0f, 2.0f, 3.0f));

    GameObject& copy = GameObject::Create("Copy");
    ext::CopyDataFromTrans(copy.GetTransform(), obj.GetTransform());
    EXPECT_EQ(copy.GetTransform().GetLocalPosition(), obj.GetTransform().GetLocalPosition());
}

TEST(TransformExtensionsTest, CornersInTheirFixedOrder) {
    // The maximum corner comes first and the minimum second. The arrays are compared slot by slot,
    // so the right corners in another order would fail.
    const auto corners = ext::GetCorner(engine::Bounds::FromMinMax({0, 0, 0}, {1, 2, 3}));
    const std::array<Vector3, 8> expected = {
        {{1, 2, 3}, {0, 0, 0}, {1, 0, 0}, {0, 0, 3}, {1, 0, 3}, {0, 2, 3}, {1, 2, 0}, {0, 2, 0}}};
    EXPECT_EQ(corners, expected);
    // Eight corners need eight slots, and a shorter buffer is refused with an exception.
    std::array<Vector3, 7> tooFew;
    EXPECT_THROW(ext::GetCorner(engine::Bounds{}, tooFew), engine::ArgumentError);
}

// Empty, since it only needs to be found, counted and compared by address.
struct Marker : engine::Component {};

TEST_F(SceneTest, GetOrAddComponentAddsOnce) {
    GameObject& obj = GameObject::Create("Obj");
    // The first call finds no Marker and adds one; the second must return that same one, and the
    // count below confirms that no other was added.
    Marker& first = ext::GetOrAddComponent<Marker>(obj);
    Marker& second = ext::GetOrAddComponent<Marker>(obj);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(obj.GetComponents<Marker>().size(), 1u);
}

} // namespace
