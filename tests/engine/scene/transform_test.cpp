/*
 * Checks that positions, angles and scales are worked out correctly through a chain of parents,
 * and that they stay correct when the chain changes. Expected values are given as numbers where
 * they can be worked out by hand. The last test instead applies a row of changes and compares the
 * result with a freshly made transform. Reparenting, sibling order and refused operations are
 * covered in between.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"

#include <functional>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// Compares each axis with a small tolerance, because rotations in floating point do not come out
// exact. The numbers are compared as they are, so for angles 0 and 360 count as different.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

} // namespace

class TransformTest : public SceneTest {};

TEST_F(TransformTest, WorldValuesGoThroughTheParentChain) {
    Transform& parent = GameObject::Create("Parent").GetTransform();
    Transform& child = GameObject::Create("Child", &parent).GetTransform();
    parent.SetPosition({10.0f, 0.0f, 0.0f});
    parent.SetEulerAngles({0.0f, 90.0f, 0.0f});
    parent.SetLocalScale({2.0f, 2.0f, 2.0f});
    // The child's offset of 1 along z is doubled by the parent's scale and turned to point along
    // x, so it stands at 10 + 2 = 12.
    child.SetLocalPosition({0.0f, 0.0f, 1.0f});
    // Left-handed, y up: turning 90 degrees about y points +z at +x.
    ExpectNear(child.GetPosition(), {12.0f, 0.0f, 0.0f});
    ExpectNear(parent.Forward(), {1.0f, 0.0f, 0.0f});
    ExpectNear(child.GetEulerAngles(), {0.0f, 90.0f, 0.0f});
    ExpectNear(child.GetLossyScale(), {2.0f, 2.0f, 2.0f});
    child.SetPosition({10.0f, 4.0f, 0.0f});
    // The offset from the parent is 4 upwards. The turn about y leaves it alone and the scale of 2
    // halves it, giving 2.
    ExpectNear(child.GetLocalPosition(), {0.0f, 2.0f, 0.0f});
    ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({1.0f, 2.0f, 3.0f})), {1.0f, 2.0f, 3.0f});
}

TEST_F(TransformTest, EulerAnglesReadBackFrom0To360) {
    Transform& t = GameObject::Create("T").GetTransform();
    t.SetLocalEulerAngles({-30.0f, 45.0f, 10.0f});
    // Negative angles come back with a full turn added, so -30 reads as 330 and, below, -90 as
    // 270.
    ExpectNear(t.GetLocalEulerAngles(), {330.0f, 45.0f, 10.0f});
    t.SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
    ExpectNear(t.GetLocalEulerAngles(), {0.0f, 270.0f, 0.0f});
}

TEST_F(TransformTest, ReparentingKeepsWorldPlaceAndSiblingOrder) {
    Transform& a = GameObject::Create("A").GetTransform();
    Transform& b = GameObject::Create("B").GetTransform();
    a.SetPosition({5.0f, 0.0f, 0.0f});
    b.SetPosition({1.0f, 1.0f, 1.0f});
    // By default the world place is kept and the local one is worked out again: 1 - 5 = -4 on x,
    // as the parent is neither turned nor scaled.
    b.SetParent(&a);
    ExpectNear(b.GetPosition(), {1.0f, 1.0f, 1.0f});
    ExpectNear(b.GetLocalPosition(), {-4.0f, 1.0f, 1.0f});
    Transform& c = GameObject::Create("C", &a).GetTransform();
    EXPECT_EQ(c.GetSiblingIndex(), 1);
    // C came second, after B. Moving it to the front pushes B from index 0 to 1.
    c.SetAsFirstSibling();
    EXPECT_EQ(&a.GetChild(0), &c);
    EXPECT_EQ(b.GetSiblingIndex(), 1);
    // B is a child of A, so this would close a loop in the hierarchy. It must throw and leave the
    // tree as it was, since the lines below still rely on it.
    EXPECT_THROW(a.SetParent(&b), ArgumentError);
    EXPECT_THROW(a.GetChild(5), IndexError);
    // With false the local values are kept instead, so the former local place becomes the world
    // place.
    b.SetParent(nullptr, false);
    ExpectNear(b.GetPosition(), {-4.0f, 1.0f, 1.0f});
    EXPECT_EQ(a.ChildCount(), 1u);
}

// World values are kept between reads; each kind of change, to the object or to an ancestor,
// must show in the next read, which equals what a fresh object in the same place gives.
TEST_F(TransformTest, KeptWorldValuesFollowEveryChange) {
    Transform& root = GameObject::Create("Root").GetTransform();
    Transform& mid = GameObject::Create("Mid", &root).GetTransform();
    Transform& leaf = GameObject::Create("Leaf", &mid).GetTransform();
    Transform& other = GameObject::Create("Other").GetTransform();
    leaf.SetLocalPosition({0.0f, 0.0f, 1.0f});
    // The changes run in this order and are not undone, so each one starts from the state the
    // earlier ones left. Moving an entry changes what the later ones test.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"root moved", [&] { root.SetPosition({3.0f, 0.0f, 0.0f}); }},
        {"root turned", [&] { root.SetEulerAngles({0.0f, 90.0f, 0.0f}); }},
        {"mid scaled", [&] { mid.SetLocalScale({2.0f, 2.0f, 2.0f}); }},
        {"mid rotated in place", [&] { mid.Rotate({0.0f, 0.0f, 30.0f}); }},
        {"mid local angles", [&] { mid.SetLocalEulerAngles({10.0f, 0.0f, 0.0f}); }},
        {"leaf local place", [&] { leaf.SetLocalPosition({1.0f, 2.0f, 3.0f}); }},
        {"leaf local turn", [&] { leaf.SetLocalRotation(Quaternion::Euler({0.0f, 45.0f, 0.0f})); }},
        {"mid moved to other", [&] { mid.SetParent(&other, false); }},
        {"other moved", [&] { other.SetLocalPosition({0.0f, 5.0f, 0.0f}); }},
        {"mid back to root", [&] { mid.SetParent(&root); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Read first, so that the values are kept before the change.
        (void)leaf.LocalToWorldMatrix();
        (void)leaf.GetPosition();
        (void)leaf.GetRotation();
        // An outdated world value kept from the reads above would show in the comparisons below.
        change();
        Transform& fresh = GameObject::Create("Fresh").GetTransform();
        // The fresh root is built from the leaf's own world values, so this finds a matrix that no
        // longer agrees with them. Position, rotation and scale can stand for the whole matrix
        // only because the scaling used here is even on all axes; an uneven scale above a turned
        // child could skew it.
        fresh.SetPosition(leaf.GetPosition());
        fresh.SetRotation(leaf.GetRotation());
        fresh.SetLocalScale(leaf.GetLossyScale());
        ExpectNear(leaf.LocalToWorldMatrix().MultiplyPoint3x4({1.0f, 1.0f, 1.0f}),
                   fresh.LocalToWorldMatrix().MultiplyPoint3x4({1.0f, 1.0f, 1.0f}));
        // Works the place out again through the parent. This catches the case where the leaf's
        // kept values agree with each other but are all out of date.
        ExpectNear(leaf.GetPosition(), mid.TransformPoint(leaf.GetLocalPosition()));
        // Compares a turned vector and not the quaternions themselves, since a quaternion and its
        // negative stand for the same rotation.
        ExpectNear(leaf.GetRotation() * Vector3::Forward(),
                   mid.TransformDirection(leaf.GetLocalRotation() * Vector3::Forward()));
    }
}
