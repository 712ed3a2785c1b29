/*
 * Checks the positions and sizes that layout groups and fitters give to rectangles, using worked
 * numbers. Setup makes a parent of 400 by 300, a test adds a group or fitter and some children,
 * and a helper rebuilds the layout and reads the children back measured from the parent's top-left
 * corner. Items carry minimum, preferred and flexible sizes, from which the groups share out the
 * space.
 */
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

#include <vector>

namespace engine::testing {
namespace {

/// A child's rectangle in its parent's space, with the parent's top-left corner at (0, 0) and
/// y growing downwards, as layouts are read.
struct Placed {
    float left;
    float top;
    float width;
    float height;
    friend bool operator==(const Placed&, const Placed&) = default;
};

// Lets a failed comparison print the rectangle in readable form.
std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << "(" << p.left << ", " << p.top << ", " << p.width << " x " << p.height << ")";
}

class LayoutTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        root = &Child(MakeCanvas().GetRectTransform(), "Group", {0, 0}, {400, 300});
    }

    // Adds a child to the parent that starts at 10 by 10, so an axis the group does not control
    // keeps that size. Children are laid out in the order of these calls.
    LayoutElement& Item(const char* name, float minW, float prefW, float flexW, float minH = -1, float prefH = -1,
                        float flexH = -1) {
        RectTransform& rect = Child(*root, name, {0, 0}, {10, 10});
        LayoutElement& e = Add<LayoutElement>(rect);
        e.SetMinWidth(minW);
        e.SetPreferredWidth(prefW);
        e.SetFlexibleWidth(flexW);
        e.SetMinHeight(minH);
        e.SetPreferredHeight(prefH);
        e.SetFlexibleHeight(flexH);
        return e;
    }

    // Rebuilds at once, without a frame, and returns one entry for each direct child in sibling
    // order. Ignored and inactive children are listed too, so an index counts them as well.
    std::vector<Placed> Layout() {
        LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
        std::vector<Placed> placed;
        const Rect parent = root->GetRect();
        Transform& t = root->GetTransform();
        for (std::size_t i = 0; i < t.ChildCount(); ++i) {
            auto& child = *t.GetChild(i).GetGameObject().GetComponent<RectTransform>();
            const Rect r = child.GetRect();
            const Vector3 local = child.GetTransform().GetLocalPosition();
            // Turns upward y into a distance down from the parent's top. With the parent's top at
            // 150, a child 50 high and centred at y -45 has its top at -20, which gives 170.
            placed.push_back({local.x + r.x - parent.x, parent.YMax() - (local.y + r.YMax()), r.width, r.height});
        }
        return placed;
    }

    RectTransform* root = nullptr;
};

TEST_F(LayoutTest, HorizontalGroupSharesSpaceByMinPreferredAndFlexible) {
    auto& group = Add<HorizontalLayoutGroup>(*root);
    // Padding of 20 and two gaps of 20 take 60 of the width. The minimum is thus 60 + 130 = 190
    // and the preferred width 60 + 230 = 290, the bounds that the cases are built around.
    group.SetPadding({10, 10, 5, 5});
    group.SetSpacing(20);
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    Item("A", 50, 100, 0, 20, 40, 0);
    Item("B", 50, 100, 1, 20, 400, 0);
    Item("C", 30, 30, 3);

    struct Case {
        float width;
        std::vector<Placed> expected;
    };
    // At 390 the extra 100 makes B 125 and C 105 wide. At 240 A and B each get half of their 50
    // between minimum and preferred, while C stays at 30 because its two sizes are equal.
    const Case cases[] = {
        // More than preferred: the 100 left over goes 1 : 3 to B and C. B's preferred
        // height is more than the group's inner 290, so it gets all of that.
        {390, {{10, 5, 100, 40}, {130, 5, 125, 290}, {275, 5, 105, 0}}},
        // Between minimum (190) and preferred (290): half way.
        {240, {{10, 5, 75, 40}, {105, 5, 75, 290}, {200, 5, 30, 0}}},
        // Below the minimum the children keep their minimum and overflow.
        {100, {{10, 5, 50, 40}, {80, 5, 50, 290}, {150, 5, 30, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        root->SetSizeDelta({c.width, 300});
        EXPECT_EQ(Layout(), c.expected);
    }
    // These totals come from the children and the padding, so they hold although the last case
    // left the group only 100 wide.
    EXPECT_EQ(group.MinWidth(), 190);
    EXPECT_EQ(group.PreferredWidth(), 290);
    EXPECT_EQ(group.FlexibleWidth(), 4);
}

TEST_F(LayoutTest, VerticalGroupAlignsForceExpandsAndSkipsIgnoredChildren) {
    auto& group = Add<VerticalLayoutGroup>(*root);
    group.SetSpacing(10);
    group.SetChildForceExpandHeight(false);
    // Widths stay with the children, 10 and 120, so right alignment in 400 puts their left edges
    // at 390 and 280.
    group.SetChildControlWidth(false);
    group.SetChildAlignment(TextAnchor::LowerRight);
    Item("A", -1, -1, -1, 0, 50, 0);
    Item("B", -1, -1, -1, 0, 70, 0).GetRectTransform().SetSizeDelta({120, 10});
    Item("Ignored", -1, -1, -1).SetIgnoreLayout(true);
    Item("Hidden", -1, -1, -1, 0, 500, 0).GetGameObject().SetActive(false);
    // 130 of 300 used: the children sit at the bottom, right-aligned at their own widths.
    const auto placed = Layout();
    // The two heights and the gap use 130, so the first child starts at 300 - 130 = 170 and the
    // second at 170 + 50 + 10 = 230.
    EXPECT_EQ(placed[0], (Placed{390, 170, 10, 50}));
    EXPECT_EQ(placed[1], (Placed{280, 230, 120, 70}));
    // The ignored child and the inactive one take no part in the layout, though both are still
    // children.
    EXPECT_EQ(group.RectChildren().size(), 2U);

    // Force expand turns the 170 left over into equal shares.
    group.SetChildForceExpandHeight(true);
    const auto expanded = Layout();
    // Each child gets 85 on top of its preferred height: 50 becomes 135 and 70 becomes 155. The
    // space is then used up, so the alignment no longer moves them down.
    EXPECT_EQ(expanded[0], (Placed{390, 0, 10, 135}));
    EXPECT_EQ(expanded[1], (Placed{280, 145, 120, 155}));
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
    auto& grid = Add<GridLayoutGroup>(*root);
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 5});
    grid.SetPadding({5, 0, 5, 0});
    for (const char* name : {"0", "1", "2", "3", "4"})
        Add<UIImage>(Child(*root, name, {0, 0}, {1, 1}));
    // 400 wide: (395 + 10) / 110 → 3 columns.
    auto placed = Layout();
    // The third cell starts at 5 + 2 * 110 = 225, and the fourth wraps to the second row at 5 + 55
    // = 60.
    EXPECT_EQ(placed[2], (Placed{225, 5, 100, 50}));
    EXPECT_EQ(placed[3], (Placed{5, 60, 100, 50}));
    EXPECT_EQ(grid.PreferredWidth(), 5 + 110 * 3 - 10);
    EXPECT_EQ(grid.PreferredHeight(), 5 + 55 * 2 - 5);

    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(2);
    grid.SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    grid.SetChildAlignment(TextAnchor::UpperCenter);
    placed = Layout();
    // Two columns 210 wide centred in 395: start at 5 + 92.5; the first child on the right.
    EXPECT_EQ(placed[0], (Placed{207.5f, 5, 100, 50}));
    EXPECT_EQ(placed[1], (Placed{97.5f, 5, 100, 50}));
    // Five cells in two columns need a third row, at 5 + 2 * 55 = 115. The last one is alone in it
    // and starts from the right like the others.
    EXPECT_EQ(placed[4], (Placed{207.5f, 115, 100, 50}));
}

TEST_F(LayoutTest, ContentSizeFitterFollowsItsGroup) {
    auto& group = Add<VerticalLayoutGroup>(*root);
    group.SetPadding({0, 0, 10, 10});
    auto& fitter = Add<ContentSizeFitter>(*root);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::MinSize);
    Item("A", 80, 100, 0, 20, 40, 0);
    Item("B", 120, 130, 0, 20, 60, 0);
    Layout();
    // The height adds up the preferred heights and the padding, 40 + 60 + 20. The width is the
    // largest minimum, 120, and not a sum, since the children are stacked.
    EXPECT_EQ(root->GetRect().height, 120);
    EXPECT_EQ(root->GetRect().width, 120);

    // Through the canvas update, as a page would see it.
    Item("C", 10, 10, 0, 30, 30, 0);
    Frame();
    // No rebuild is forced here: adding the child must be enough for the next frame to grow the
    // group by its 30.
    EXPECT_EQ(root->GetRect().height, 150);
}

TEST_F(LayoutTest, AspectRatioFitterModes) {
    RectTransform& picture = Child(*root, "Picture", {0, 0}, {100, 100});
    auto& fitter = Add<AspectRatioFitter>(picture);
    fitter.SetAspectRatio(2);
    struct Case {
        AspectRatioFitter::AspectMode mode;
        Vector2 size;
    };
    // The cases share one rectangle and depend on their order, as the second starts from the
    // height the first one left. In the 400 by 300 parent a 2:1 shape fits inside at 400 by 200,
    // and covers it only when the height leads, at 600 by 300.
    const Case cases[] = {
        {AspectRatioFitter::AspectMode::WidthControlsHeight, {100, 50}},
        {AspectRatioFitter::AspectMode::HeightControlsWidth, {100, 50}}, // height 50 from above
        {AspectRatioFitter::AspectMode::FitInParent, {400, 200}},
        {AspectRatioFitter::AspectMode::EnvelopeParent, {600, 300}},
    };
    for (const Case& c : cases) {
        fitter.SetAspectMode(c.mode);
        LayoutRebuilder::ForceRebuildLayoutImmediate(picture);
        EXPECT_EQ(picture.GetRect().width, c.size.x);
        EXPECT_EQ(picture.GetRect().height, c.size.y);
    }
}

} // namespace
} // namespace engine::testing
