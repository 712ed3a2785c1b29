/*
 * Tests a column that stacks texts by their preferred heights, can resize its parent and leaves
 * pictures at their own size. The fixture places the column in a frame, and Block adds children
 * with fixed preferred sizes, so the expected results are plain sums. Settings and children have
 * to be in place before Layout, which rebuilds at once.
 */
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/ui_image.h"
#include "game/ui/widgets/text/vertical_text_layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace Zarn::testing {
namespace {

class VerticalTextLayoutGroupTest : public engine::testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        engine::Canvas& canvas = MakeCanvas();
        frame = &Child(canvas.GetRectTransform(), "Frame", {0, 0}, {600, 100});
        column = &Add<VerticalTextLayoutGroup>(Child(*frame, "Column", {0, 0}, {500, 100}));
        // The last two values are the padding above and below, the two tens in the expected
        // heights.
        column->SetPadding({0, 0, 10, 10});
    }
    engine::RectTransform& Block(const char* name, float width, float height) {
        // The starting size of 10 by 10 differs from the preferred sizes in use, so a matching
        // height can only come from the layout.
        engine::RectTransform& rect = Child(column->GetRectTransform(), name, {0, 0}, {10, 10});
        auto& element = Add<engine::LayoutElement>(rect);
        element.SetPreferredWidth(width);
        element.SetPreferredHeight(height);
        return rect;
    }
    void Layout() { engine::LayoutRebuilder::ForceRebuildLayoutImmediate(column->GetRectTransform()); }

    engine::RectTransform* frame = nullptr;
    VerticalTextLayoutGroup* column = nullptr;
};

TEST_F(VerticalTextLayoutGroupTest, StacksTextsByPreferredHeightAndGrowsTheParent) {
    engine::RectTransform& a = Block("A", 200, 40);
    Block("B", 500, 60);
    engine::RectTransform& c = Block("C", 100, 20);
    column->modifyParentSize = true;
    column->parentRect = frame;
    Layout();
    EXPECT_EQ(column->PreferredHeight(), 10 + 40 + 15 + 60 + 15 + 20 + 10);
    // The parent ends up 40 higher than the column's preferred 170, in place of its original 100.
    EXPECT_EQ(frame->GetRect().height, 170 + 40);
    EXPECT_EQ(a.GetRect().height, 40);
    // Placed as if the column were 170 high: C's top is 10 + 40 + 15 + 60 + 15 below the
    // column's top edge, where the group anchors its children.
    EXPECT_EQ(c.GetAnchorMin().y, 1.0f);
    // The anchored position plus YMax gives the child's top edge relative to its anchor at the
    // column's top. It is negative going down, so the sign is turned to get a distance.
    EXPECT_NEAR(-(c.GetAnchoredPosition().y + c.GetRect().YMax()), 140, 0.01f);
}

TEST_F(VerticalTextLayoutGroupTest, PicturesKeepTheirSizeAndWidthsCanBeCapped) {
    Block("Wide", 500, 40);
    column->limitChildPreferWidth = 300;
    engine::RectTransform& picture = Child(column->GetRectTransform(), "Picture", {0, 0}, {120, 80});
    // The picture has no LayoutElement, so its own 120 by 80 is all there is to go by.
    Add<engine::UIImage>(picture);
    Layout();
    // The block asks for 500 but is capped at 300, which is still wider than the picture.
    EXPECT_EQ(column->PreferredWidth(), 300);
    EXPECT_EQ(picture.GetRect().Size(), (engine::Vector2{120, 80}));

    // An empty column reports its padding.
    for (engine::RectTransform* child : std::vector<engine::RectTransform*>(column->RectChildren()))
        child->GetGameObject().SetActive(false);
    // With no active child left, only the padding remains: 10 + 10 = 20.
    Layout();
    EXPECT_EQ(column->PreferredHeight(), 20);
}

} // namespace
} // namespace Zarn::testing
