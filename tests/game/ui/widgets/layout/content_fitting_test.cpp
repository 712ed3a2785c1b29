/*
 * Tests how an element measures its children for layout, how a fitter sizes the parent around the
 * element, and how a listener reports size changes. The fixture places a 10 by 10 element in a 500
 * by 500 parent, and each test adds the component it needs to the element. Most tests call the
 * layout passes directly, in the order the layout system would: choose a mode, calculate the
 * input, then read the preferred size. Only the test for pending work relies on a frame to settle
 * the layout first.
 */
#include "engine/scene/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/vertical_layout_group.h"
#include "game/ui/widgets/layout/layout_content_fit_element.h"
#include "game/ui/widgets/layout/parent_size_fitter.h"
#include "game/ui/widgets/layout/rect_transform_listener.h"
#include "tests/engine/ui/ui_fixture.h"

namespace Zarn {
namespace {

using engine::RectTransform;

class ContentFittingTest : public engine::testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        parent = &Child(MakeCanvas().GetRectTransform(), "Parent", {0, 0}, {500, 500});
        root = &Child(*parent, "Element", {0, 0}, {10, 10});
    }

    RectTransform* parent = nullptr;
    RectTransform* root = nullptr;
};

TEST_F(ContentFittingTest, ChildModesMeasureTheActiveChildren) {
    Child(*root, "A", {0, 0}, {100, 20});
    Child(*root, "B", {0, 0}, {50, 30});
    // Would make the sum 230 if inactive children were counted; 150 is just 100 + 50.
    Child(*root, "Hidden", {0, 0}, {80, 10}).GetGameObject().SetActive(false);
    auto& fit = Add<LayoutContentFitElement>(*root);
    struct Case {
        CalcSizeType type;
        float width;
    };
    for (const Case& c :
         {Case{CalcSizeType::SumChildren, 150}, Case{CalcSizeType::MaxChild, 100}, Case{CalcSizeType::MinChild, 50},
          Case{CalcSizeType::SelfRect, 10}, Case{CalcSizeType::AssignedChild, 0}}) {
        fit.SetHorizontalCalcType(c.type);
        fit.CalculateLayoutInputHorizontal();
        EXPECT_FLOAT_EQ(fit.PreferredWidth(), c.width) << static_cast<int>(c.type);
        EXPECT_EQ(fit.MinWidth(), 0);
        EXPECT_EQ(fit.FlexibleWidth(), 0);
    }
}

TEST_F(ContentFittingTest, ChildModesOfAnEmptyElementGiveNothing) {
    auto& fit = Add<LayoutContentFitElement>(*root);
    // MinChild is the delicate one: a minimum taken over no children has to come out as 0, not as
    // whatever bound the search started from.
    for (const CalcSizeType type : {CalcSizeType::SumChildren, CalcSizeType::MaxChild, CalcSizeType::MinChild}) {
        fit.SetVerticalCalcType(type);
        fit.CalculateLayoutInputVertical();
        EXPECT_EQ(fit.PreferredHeight(), 0);
    }
}

TEST_F(ContentFittingTest, ANestedFixedElementCountsBeforeItsOwnPass) {
    // The rect is 300 wide but the fixed width is 40. Reading 40 shows that the outer element asks
    // the nested one for its preferred width, although nested has not had its own calculation
    // called.
    RectTransform& child = Child(*root, "Nested", {0, 0}, {300, 300});
    auto& nested = Add<LayoutContentFitElement>(child);
    nested.SetHorizontalCalcType(CalcSizeType::Fixed);
    nested.SetFixedWidth(40);
    auto& fit = Add<LayoutContentFitElement>(*root);
    fit.SetHorizontalCalcType(CalcSizeType::SumChildren);
    fit.CalculateLayoutInputHorizontal();
    EXPECT_FLOAT_EQ(fit.PreferredWidth(), 40);

    // The assigned child's preferred height.
    fit.SetAssignedChild(&child);
    fit.SetVerticalCalcType(CalcSizeType::AssignedChild);
    nested.SetVerticalCalcType(CalcSizeType::Fixed);
    nested.SetFixedHeight(25);
    // Gives the nested element its own layout pass before the outer one reads its preferred
    // height.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(child);
    fit.CalculateLayoutInputVertical();
    EXPECT_FLOAT_EQ(fit.PreferredHeight(), 25);
}

TEST_F(ContentFittingTest, SettingTheSameModeMarksNothing) {
    // The element's group hears its changes.
    Add<engine::VerticalLayoutGroup>(*parent);
    auto& fit = Add<LayoutContentFitElement>(*root);
    Frame();
    // The frame above must have cleared the work caused by adding components; otherwise the checks
    // below could not tell what the setters did.
    ASSERT_FALSE(engine::CanvasUpdateRegistry::HasPendingWork());
    // SelfRect is the mode a new element already has, so this call changes nothing, whereas Fixed
    // below does.
    fit.SetHorizontalCalcType(CalcSizeType::SelfRect);
    EXPECT_FALSE(engine::CanvasUpdateRegistry::HasPendingWork());
    fit.SetHorizontalCalcType(CalcSizeType::Fixed);
    EXPECT_TRUE(engine::CanvasUpdateRegistry::HasPendingWork());
}

TEST_F(ContentFittingTest, TheParentFitsAroundTheElementWithinItsBounds) {
    auto& fit = Add<ParentSizeFitter>(*root);
    root->SetSizeDelta({200, 10});
    fit.m_FitParentHorizontal = true;
    fit.m_PaddingToParent = {20, 20, 0, 0};
    struct Case {
        float min, max, width;
    };
    // The content needs 200 + 20 + 20 = 240. A minimum of 300 raises that, and a maximum of 0 or
    // 0.1 is too small to count as a bound. With 300 and 250 the maximum is applied last and wins.
    for (const Case& c : {Case{300, 0, 300}, Case{300, 0.1f, 300}, Case{0, 0, 240}, Case{300, 250, 250}}) {
        fit.m_MinSizeX = c.min;
        fit.m_MaxSizeX = c.max;
        fit.SetLayoutHorizontal();
        EXPECT_FLOAT_EQ(parent->GetRect().width, c.width) << c.min << " " << c.max;
    }
    // Only the horizontal fit is switched on, so the parent keeps its 500 height.
    fit.SetLayoutVertical();
    EXPECT_FLOAT_EQ(parent->GetRect().height, 500);
}

TEST_F(ContentFittingTest, TheListenerHearsEverySizeChange) {
    auto& listener = Add<RectTransformListener>(*root);
    int heard = 0;
    listener.rectSizeChanged.Add([&heard] { ++heard; });
    root->SetSizeDelta({20, 10});
    root->SetSizeDelta({20, 30});
    // Moves the element without resizing it, so the count stays at 2.
    root->SetAnchoredPosition({5, 5});
    EXPECT_EQ(heard, 2);
}

} // namespace
} // namespace Zarn
