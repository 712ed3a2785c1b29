/*
 * Runs the game's layout groups over small rows, grids and columns in a group 500 wide and 100
 * high, and checks what sizes they report and where they put their children. A test adds one group
 * component to the shared root, fills it through the helpers, and calls Layout, which rebuilds the
 * root at once without a frame. Results are read back as reported sizes or as edges measured from
 * the group's left side. The last test needs whole frames instead, because it looks at the rebuild
 * work still queued.
 */
#include "engine/scene/transform.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/vertical_layout_group.h"
#include "game/ui/widgets/layout/advanced_image.h"
#include "game/ui/widgets/layout/auto_fit_layout_group.h"
#include "game/ui/widgets/layout/button_layout_group.h"
#include "game/ui/widgets/layout/reverse_grid_layout_group.h"
#include "game/ui/widgets/layout/reverse_horizontal_layout_group.h"
#include "game/ui/widgets/layout/reverse_vertical_layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace Zarn {
namespace {

using engine::LayoutElement;
using engine::RectTransform;
using engine::Vector2;

/// An image type that the button row does not list.
class BadgeImage : public engine::UIImage {};

class LayoutGroupsTest : public engine::testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        root = &Child(MakeCanvas().GetRectTransform(), "Group", {0, 0}, {500, 100});
    }

    RectTransform& Plain(const char* name, Vector2 size) { return Child(*root, name, {0, 0}, size); }

    // A width of -1 is the element's value for no override, so a child made without the last
    // argument asks for no flexible share.
    RectTransform& Sized(const char* name, float min, float preferred, float flexible = -1) {
        RectTransform& rect = Plain(name, {10, 10});
        LayoutElement& e = Add<LayoutElement>(rect);
        e.SetMinWidth(min);
        e.SetPreferredWidth(preferred);
        e.SetFlexibleWidth(flexible);
        return rect;
    }

    void Layout() { engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*root); }

    /// Left edge and width in the group, whose left edge is 0.
    static std::pair<float, float> Span(const RectTransform& child) {
        // A rect's x is measured from its pivot, so the child's local position plus its rect x is
        // its left edge in the parent's space, and taking off the parent's rect x moves the origin
        // to the group's left edge. The child's own scale plays no part: a child at half scale
        // still reports its full width here.
        const RectTransform& parent = *child.GetParentRect();
        const float left = child.GetTransform().GetLocalPosition().x + child.GetRect().x - parent.GetRect().x;
        return {left, child.GetRect().width};
    }

    RectTransform* root = nullptr;
};

// Padding is given as left, right, top, bottom, so the sums are 10 + 20 = 30 across and 3 + 4 = 7
// down.
TEST_F(LayoutGroupsTest, AnAutoFitRowWithNoChildrenReportsItsPaddingAlone) {
    auto& group = Add<AutoFitLayoutGroup>(*root);
    group.SetDirection(0);
    group.SetPadding({10, 20, 3, 4});
    Layout();
    EXPECT_FLOAT_EQ(group.PreferredWidth(), 30);
    EXPECT_FLOAT_EQ(group.PreferredHeight(), 7);
}

TEST_F(LayoutGroupsTest, AnAutoFitRowCutsChildrenAtItsEndUnlessItExpands) {
    auto& group = Add<AutoFitLayoutGroup>(*root);
    group.SetDirection(0);
    group.SetSpacing(10);
    RectTransform& a = Sized("A", 0, 300);
    RectTransform& b = Sized("B", 0, 300);
    RectTransform& kept = Plain("Kept", {100, 40});
    kept.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    group.IgnoreControlAlongAxisChildren = {kept};
    Layout();
    // The scaled child counts 50: 300 + 10 + 300 + 10 + 50.
    EXPECT_FLOAT_EQ(group.PreferredWidth(), 670);
    EXPECT_EQ(Span(a), std::make_pair(0.0f, 300.0f));
    // B starts at 300 + 10 = 310 and gets the 500 - 310 = 190 that is left of its preferred 300.
    // The next child then starts one spacing past the cut end, at 500 + 10 = 510, outside the row.
    EXPECT_EQ(Span(b), std::make_pair(310.0f, 190.0f));
    EXPECT_FLOAT_EQ(Span(kept).first, 510);

    // The container now grows to the preferred 670 instead of cutting, so B has its full 300
    // again. The second Layout is needed for the new style to show in the rects.
    group.SetContainerStyle(AutoFitType::ContainerExpand);
    Layout();
    EXPECT_FLOAT_EQ(root->GetRect().width, 670);
    EXPECT_EQ(Span(b), std::make_pair(310.0f, 300.0f));
}

// The two children ask for 200 of the 500, and the spare 300 goes to the last one alone: 100 + 300
// = 400.
TEST_F(LayoutGroupsTest, AnAutoFitRowCanStretchItsLastChild) {
    auto& group = Add<AutoFitLayoutGroup>(*root);
    group.SetDirection(0);
    group.SetSpacing(0);
    group.SetLastChildForceExpand(true);
    Sized("A", 0, 100);
    RectTransform& last = Sized("B", 0, 100);
    Layout();
    EXPECT_EQ(Span(last), std::make_pair(100.0f, 400.0f));
}

// Overflow is judged by the preferred widths, 300 + 300 against 500, although the minimum widths
// of 200 would fit. At a width of 600 the buttons fit exactly, and an exact fit is no overflow.
// The second entry stays false throughout the first layout, where just the width is short.
TEST_F(LayoutGroupsTest, AButtonRowReportsWhenItsButtonsOverflow) {
    auto& group = Add<ButtonLayoutGroup>(*root);
    group.SetSpacing(0);
    Sized("A", 100, 300);
    RectTransform& b = Sized("B", 100, 300);
    Layout();
    EXPECT_TRUE(group.OutLimit()[0]);
    EXPECT_FALSE(group.OutLimit()[1]);
    root->SetSizeDelta({600, 100});
    Layout();
    EXPECT_FALSE(group.OutLimit()[0]);
    EXPECT_EQ(Span(b), std::make_pair(300.0f, 300.0f));
}

// The reported width is 50 + 80 + 60 = 190: the plain image counts at its half scale, yet its size
// delta stays at the full 100. The badge derives from the plain image type, so matching by base
// class would wrongly treat it as listed.
TEST_F(LayoutGroupsTest, ListedImagesKeepTheirSizeAndOtherImagesAreMeasuredButDriven) {
    auto& group = Add<ButtonLayoutGroup>(*root);
    group.SetSpacing(0);
    RectTransform& plain = Plain("Plain", {100, 40});
    plain.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    Add<engine::UIImage>(plain);
    RectTransform& fancy = Plain("Fancy", {80, 40});
    Add<AdvancedImage>(fancy);
    RectTransform& badge = Plain("Badge", {60, 40});
    Add<BadgeImage>(badge);
    Layout();
    EXPECT_FLOAT_EQ(group.PreferredWidth(), 50 + 80 + 60);
    EXPECT_FLOAT_EQ(plain.GetSizeDelta().x, 100);
    EXPECT_FLOAT_EQ(fancy.GetSizeDelta().x, 80);
    // A derived image the group does not list is sized to what it reported.
    EXPECT_FLOAT_EQ(Span(badge).first, 130);
    EXPECT_FLOAT_EQ(Span(badge).second, 60);
}

// With width control and forced expansion off, the children keep their own widths, so the second
// sits at 0 and the first follows at 150, the second's width.
TEST_F(LayoutGroupsTest, AReversedRowLaysOutFromTheLastSibling) {
    auto& group = Add<ReverseHorizontalLayoutGroup>(*root);
    group.SetChildControlWidth(false);
    group.SetChildForceExpandWidth(false);
    RectTransform& first = Plain("First", {100, 40});
    RectTransform& second = Plain("Second", {150, 40});
    Layout();
    EXPECT_FLOAT_EQ(Span(second).first, 0);
    EXPECT_FLOAT_EQ(Span(first).first, 150);
}

TEST_F(LayoutGroupsTest, AReversedGridCountsColumnsFromItsRows) {
    auto& group = Add<ReverseGridLayoutGroup>(*root);
    group.SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
    group.SetConstraintCount(3);
    group.SetCellSize({20, 20});
    group.SetSpacing({5, 5});
    // With three rows the column count is the child count divided by 3, rounded up: 10 gives 4 and
    // 9 gives 3. Each column takes 20 + 5 and the last has no spacing after it, so the widths are
    // 95 and 70. The second pass removes a child at once, since the loop below reads the live
    // child count.
    for (const auto& [children, columns] : {std::pair{10, 4}, std::pair{9, 3}}) {
        while (static_cast<int>(root->GetTransform().ChildCount()) < children)
            Plain("Cell", {20, 20});
        while (static_cast<int>(root->GetTransform().ChildCount()) > children)
            engine::Object::DestroyImmediate(&root->GetTransform().GetChild(0).GetGameObject());
        Layout();
        EXPECT_FLOAT_EQ(group.PreferredWidth(), 25.0f * columns - 5) << children;
    }
    // The last child takes the first cell.
    const RectTransform& last = RectTransform::Of(root->GetTransform().GetChild(8).GetGameObject());
    EXPECT_FLOAT_EQ(Span(last).first, 0);
}

// Each check starts from a frame that has drained the queue, so pending work afterwards can come
// from the disabling alone. The skip lasts for one disable: the second, with no new request,
// queues a rebuild.
TEST_F(LayoutGroupsTest, AReversedColumnCanSkipOneRebuildOnDisabling) {
    // The column sits in another group, which hears when the column goes.
    Add<engine::VerticalLayoutGroup>(*root);
    auto& group = Add<ReverseVerticalLayoutGroup>(Plain("Column", {100, 100}));
    Frame();
    ASSERT_FALSE(engine::CanvasUpdateRegistry::HasPendingWork());
    group.DisableRebuildMarkOnce();
    group.SetEnabled(false);
    EXPECT_FALSE(engine::CanvasUpdateRegistry::HasPendingWork());
    group.SetEnabled(true);
    Frame();
    group.SetEnabled(false);
    EXPECT_TRUE(engine::CanvasUpdateRegistry::HasPendingWork());
}

} // namespace
} // namespace Zarn
