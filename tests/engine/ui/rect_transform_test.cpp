/*
 * Checks how anchors, pivot, size delta and anchored position turn into a local rectangle and a
 * Transform position, and back. The tests place children under a parent, change one side of that
 * relation and read the other. The parents have a centred pivot, so an anchor at fraction a of a
 * side of length s lies at (a - 0.5) * s. The last test counts which objects hear of a resize.
 */
#include "engine/ui/ui_behaviour.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using RectTransformTest = UITest;

struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Measured from the child's own pivot, so x is -pivot.x * width: a pivot of 0.5 and a width of
    // 360 give -180.
    Rect rect;             // expected local rectangle
    // Measured from the parent's pivot: the anchor's place plus the anchored position, as in
    // (-200, 100) + (10, -10) = (-190, 90) for the top-left case.
    Vector2 localPosition; // expected Transform x, y
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveRectAndPosition) {
    // Parent: 400 × 200 with its pivot at its centre, so its rectangle runs -200..200, -100..100.
    const AnchorCase cases[] = {
        {"centred fixed size",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {-50, -25, 100, 50},
         {0, 0}},
        {"moved off centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {30, -10},
         {100, 50},
         {-50, -25, 100, 50},
         {30, -10}},
        {"stretched full", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}, {0, 0}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {-180, -90, 360, 180}, {0, 0}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {80, 40}, {0, -40, 80, 40}, {-190, 90}},
        {"bottom-right, pivot bottom-right", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {50, 50}, {-50, 0, 50, 50}, {200, -100}},
        {"stretched across the top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {-200, -60, 400, 60}, {0, 100}},
        {"half width, pivot left", {0, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {0, 30}, {0, -15, 200, 30}, {-200, 0}},
    };
    RectTransform& parent = RectTransform::Create("Parent");
    parent.SetSizeDelta({400, 200});
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rect = RectTransform::Create("Child", &parent);
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(rect.GetRect(), c.rect);
        const Vector3 local = rect.GetTransform().GetLocalPosition();
        // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
        // comma inside the braces.
        EXPECT_EQ((Vector2{local.x, local.y}), c.localPosition);
    }
}

TEST_F(RectTransformTest, ChildrenFollowParentAndWorldCornersIncludeScale) {
    RectTransform& parent = RectTransform::Create("Parent");
    parent.SetSizeDelta({400, 200});
    RectTransform& child = RectTransform::Create("Child", &parent);
    child.SetAnchors({1, 1}, {1, 1});
    child.SetSizeDelta({20, 20});
    child.SetAnchoredPosition({-10, -10});
    // Resized after the child was placed: its anchor moves from (200, 100) to (300, 150), and the
    // offset of -10 gives (290, 140).
    parent.SetSizeDelta({600, 300});
    EXPECT_EQ(child.GetTransform().GetLocalPosition(), (Vector3{290, 140, 0}));

    parent.GetTransform().SetLocalScale({2, 2, 1});
    parent.GetTransform().SetLocalPosition({1000, 500, 0});
    const auto corners = child.GetWorldCorners();
    // The child spans 280 to 300 by 130 to 150 in its parent, so y is 500 + 2 * 130 = 760.
    EXPECT_EQ(corners[0], (Vector3{1560, 760, 0})); // bottom left: 1000 + 2 * 280
    EXPECT_EQ(corners[2], (Vector3{1600, 800, 0})); // top right
}

TEST_F(RectTransformTest, SizingHelpersKeepOrSetAnchors) {
    RectTransform& parent = RectTransform::Create("Parent");
    parent.SetSizeDelta({400, 200});
    RectTransform& rect = RectTransform::Create("Child", &parent);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_EQ(rect.GetRect().width, 100);
    // With anchors 400 apart, a width of 100 is stored as 100 - 400 = -300.
    EXPECT_EQ(rect.GetSizeDelta().x, -300);
    EXPECT_EQ(rect.GetRect().height, 200);

    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 10, 50);
    // Placing from an edge replaces the horizontal anchors: both go to the right side, so the
    // width stops following the parent's.
    EXPECT_EQ(rect.GetAnchorMin().x, 1);
    EXPECT_EQ(rect.GetAnchorMax().x, 1);
    const auto corners = rect.GetLocalCorners();
    const Vector3 local = rect.GetTransform().GetLocalPosition();
    // Local corners are relative to the pivot; adding the local position brings corner 3, the
    // bottom right, into the parent's space.
    EXPECT_EQ(local.x + corners[3].x, 190); // right edge 10 in from the parent's 200
    EXPECT_EQ(rect.GetRect().width, 50);

    rect.SetOffsetMin({5, 5});
    EXPECT_EQ(rect.GetOffsetMin(), (Vector2{5, 5}));
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform& parent = RectTransform::Create("Parent");
    parent.SetSizeDelta({400, 200});
    RectTransform& rect = RectTransform::Create("Child", &parent);
    rect.SetAnchors({0, 0}, {0, 0});
    // The anchor is the parent's corner at (-200, -100), so this position reads back as (50, 50).
    rect.GetTransform().SetLocalPosition({-150, -50, 0});
    EXPECT_EQ(rect.GetAnchoredPosition(), (Vector2{50, 50}));
    parent.SetSizeDelta({200, 200}); // the anchor moves; the anchored position stays
    EXPECT_EQ(rect.GetTransform().GetLocalPosition(), (Vector3{-50, -50, 0}));
}

class SizeListener : public UIBehaviour {
public:
    int changes = 0;
    void OnRectTransformDimensionsChange() override { ++changes; }
};

TEST_F(RectTransformTest, SizeChangesReachComponentsAndStretchedChildren) {
    RectTransform& parent = RectTransform::Create("Parent");
    RectTransform& stretched = RectTransform::Create("Stretched", &parent);
    stretched.SetAnchors({0, 0}, {1, 1});
    RectTransform& fixed = RectTransform::Create("Fixed", &parent);
    // Listeners go on after the anchors are set, so that the set-up adds nothing to the counts.
    auto& onParent = parent.GetGameObject().AddComponent<SizeListener>();
    auto& onStretched = stretched.GetGameObject().AddComponent<SizeListener>();
    auto& onFixed = fixed.GetGameObject().AddComponent<SizeListener>();

    parent.SetSizeDelta({300, 300});
    parent.SetAnchoredPosition({10, 10}); // moving is no size change
    EXPECT_EQ(onParent.changes, 1);
    EXPECT_EQ(onStretched.changes, 1);
    EXPECT_EQ(onFixed.changes, 0);
}

} // namespace
} // namespace engine::testing
