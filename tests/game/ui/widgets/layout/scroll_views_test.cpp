/*
 * Drives scroll rects through scripted moves, pull to refresh, snapping and handle tinting, and
 * checks the resulting position, callbacks or colours. MakeView builds a masked view with one
 * content, hands back the scroll component and leaves both rectangles in fields that a test goes
 * on to fill or resize. The vertical position runs from 1 at the content's top to 0 at its end
 * over the spare length, so a content of 1000 in the view of 400 has 600 to scroll. Tweened moves
 * are read after frames have run, jumps at once.
 */
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "game/ui/widgets/layout/custom_scroll_rect.h"
#include "game/ui/widgets/layout/elastic_scroll_rect.h"
#include "game/ui/widgets/layout/scroll_rect_extend.h"
#include "game/ui/widgets/layout/scroll_rect_ref.h"
#include "game/ui/widgets/layout/scroll_view_move_type_fitter.h"
#include "tests/engine/ui/controls_fixture.h"

namespace Zarn {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

/// A vertical view 300 wide and 400 high over a content at the view's top.
class ScrollViewsTest : public engine::testing::ControlsTest {
protected:
    template <typename T = engine::ScrollRect>
    T& MakeView(float contentHeight) {
        view = &Box("View", {0, 0}, {300, 400});
        Add<engine::RectMask2D>(*view);
        content = &RectTransform::Create("Content", view);
        // Stretched along the view's top edge with its pivot on that edge, the content takes its
        // width from the view and grows downward, so a size delta of {0, h} makes it exactly h
        // high.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, contentHeight});
        T& scroll = Add<T>(*view);
        scroll.content = content;
        scroll.horizontal = false;
        Frame();
        return scroll;
    }

    /// Runs the tweens out.
    void Settle() { Frames(60); }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollViewsTest, AGridEntryIsBroughtToTheStartOfTheView) {
    engine::ScrollRect& scroll = MakeView(1000);
    bool completed = false;
    // Index 7 in 3 columns falls in row 7 / 3 = 2, counted from zero, and a row takes its 80 of
    // height plus 10 of spacing.
    ScrollRectExtend::MoveTargetToStartPosition(scroll, 7, 20, 3, {100, 80}, {10, 10}, {0, 20}, {300, 1000}, 0.2f,
                                                [&completed] { completed = true; });
    Settle();
    // Row 2: y = 1 - (20 + 90 * 2) / 600.
    EXPECT_NEAR(scroll.GetVerticalNormalizedPosition(), 2.0f / 3.0f, 1e-4);
    EXPECT_TRUE(completed);
}

TEST_F(ScrollViewsTest, ASectionTallerThanTheViewIsBroughtInByItsTopNotItsMiddle) {
    engine::ScrollRect& scroll = MakeView(1000);
    // A section 500 high from 300 down the content: its top is to stand 20 below the view's top,
    // that is the content moved up by 280 of its 600 spare.
    RectTransform& section = RectTransform::Create("Section", content);
    // Anchor and pivot both sit on a top edge, so y = -300 is where the section's top lies. Its
    // middle lies at 300 + 250 = 550, and aiming there would end at another position.
    section.SetAnchors({0.5f, 1}, {0.5f, 1});
    section.SetPivot({0.5f, 1});
    section.SetSizeDelta({300, 500});
    section.SetAnchoredPosition({0, -300});
    Frame();
    ScrollRectExtend::Move2TargetTop(scroll, section, 0.2f, 20, engine::Ease::Linear);
    Settle();
    EXPECT_NEAR(scroll.GetVerticalNormalizedPosition(), 1.0f - 280.0f / 600.0f, 1e-3);
}

TEST_F(ScrollViewsTest, ASingleEntryJumpsToTheTopWithoutATween) {
    engine::ScrollRect& scroll = MakeView(1000);
    scroll.SetVerticalNormalizedPosition(0.5f);
    bool completed = false;
    ScrollRectExtend::MoveTargetToStartPosition(scroll, 0, 1, 3, {100, 80}, {10, 10}, {0, 20}, {300, 1000}, 0.2f,
                                                [&completed] { completed = true; });
    // Read before a frame runs, so the jump from 0.5 to 1 has to happen inside the call. The
    // callback stays uncalled on this path, even after the wait below.
    EXPECT_FLOAT_EQ(scroll.GetVerticalNormalizedPosition(), 1);
    Settle();
    EXPECT_FALSE(completed);
    // An index outside the list does nothing.
    ScrollRectExtend::MoveTargetToStartPosition(scroll, 5, 3, 3, {100, 80}, {10, 10}, {0, 20}, {300, 1000}, 0.2f);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(ScrollViewsTest, MovingPastTheLastChildGoesToTheEnd) {
    engine::ScrollRect& scroll = MakeView(1000);
    ScrollRectExtend::MoveTo(scroll, 3, 0, false);
    EXPECT_FLOAT_EQ(scroll.GetVerticalNormalizedPosition(), 0);
    // Children pinned to the top: the first at the top, the second half way down the spare length.
    for (const float y : {0.0f, -300.0f}) {
        RectTransform& child = RectTransform::Create("Child", content);
        child.SetAnchors({0.5f, 1}, {0.5f, 1});
        child.SetPivot({0.5f, 1});
        child.SetSizeDelta({100, 50});
        child.SetAnchoredPosition({0, y});
    }
    // Offsets of 0 and 300 over the 600 of spare length put the two children at 1 - 0 / 600 = 1
    // and 1 - 300 / 600 = 0.5.
    Frame();
    ScrollRectExtend::MoveTo(scroll, 1, 0, false);
    EXPECT_FLOAT_EQ(scroll.GetVerticalNormalizedPosition(), 0.5f);
    ScrollRectExtend::MoveTo(scroll, 0, 0, true);
    Settle();
    EXPECT_FLOAT_EQ(scroll.GetVerticalNormalizedPosition(), 1);
}

TEST_F(ScrollViewsTest, APullPastTheTopRefreshesOnceBackAtTheTop) {
    ScrollRectRef& scroll = MakeView<ScrollRectRef>(1000);
    int refreshes = 0;
    scroll.OnRefresh.Add([&refreshes] { ++refreshes; });
    // 120 past the top of a 1000-high content: 1.12.
    DragTo({0, 0}, {0, -170}, 10);
    EXPECT_GT(scroll.GetVerticalNormalizedPosition(), 1.1f);
    Release({0, -170});
    // Letting go beyond the top does not refresh yet; the callback waits until the content has
    // sprung back, which the next frames allow for.
    EXPECT_EQ(refreshes, 0);
    Frames(60);
    EXPECT_EQ(refreshes, 1);

    // A pull of 60 stays short of what a refresh needs, so the count remains at 1.
    DragTo({0, 0}, {0, -60}, 10);
    Release({0, -60});
    Frames(60);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(ScrollViewsTest, AContentThatFitsDoesNotBounce) {
    engine::ScrollRect& scroll = MakeView(200);
    Add<ScrollViewMoveTypeFitter>(*content);
    EXPECT_EQ(scroll.movementType, engine::ScrollRect::MovementType::Clamped);
    // 800 no longer fits into 400. No frame runs before the check, so the type has to change along
    // with the size.
    content->SetSizeDelta({0, 800});
    EXPECT_EQ(scroll.movementType, engine::ScrollRect::MovementType::Elastic);
}

TEST_F(ScrollViewsTest, ASnapTakesTheFirstNearestChild) {
    ElasticScrollRect& scroll = MakeView<ElasticScrollRect>(1000);
    // Children 100 apart; the view's position (its centre) lies 30 past the fifth. Threshold 150.
    const float centre = view->GetTransform().GetPosition().y;
    for (const float d : {430.0f, 330.0f, 230.0f, 130.0f, 30.0f, -70.0f, -170.0f}) {
        RectTransform& child = RectTransform::Create("Item", content);
        child.GetTransform().SetPosition({0, centre + d, 0});
    }
    // The children at 130, 30 and -70 lie within the threshold; the smallest distance is 30, at
    // index 4 counted from zero.
    EXPECT_EQ(scroll.FindSnapTarget().second, 4);

    // -2 is neither a child index nor the -1 of a failed search, so a listener that was not called
    // cannot pass for one that was.
    int reported = -2;
    scroll.OnEndDragIndex().Add([&reported](int index) { reported = index; });
    engine::PointerEventData drag;
    scroll.OnEndDrag(drag);
    EXPECT_EQ(reported, 4);
}

TEST_F(ScrollViewsTest, NoChildNearEnoughMeansNoSnap) {
    ElasticScrollRect& scroll = MakeView<ElasticScrollRect>(1000);
    EXPECT_EQ(scroll.FindSnapTarget(), std::make_pair(static_cast<RectTransform*>(nullptr), -1));
    const float centre = view->GetTransform().GetPosition().y;
    RectTransform& child = RectTransform::Create("Far", content);
    child.GetTransform().SetPosition({0, centre + 400, 0});
    EXPECT_EQ(scroll.FindSnapTarget().second, -1);
    engine::PointerEventData drag;
    scroll.OnEndDrag(drag);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(ScrollViewsTest, AHandleLightsWhileDraggedAndFadesOnceTheListSlows) {
    RectTransform& bar = Box("Bar", {200, 0}, {20, 400});
    RectTransform& handle = Child(bar, "Handle", {0, 0}, {20, 80});
    auto& handleImage = Add<engine::UIImage>(handle);
    auto& scrollbar = Add<engine::Scrollbar>(bar);
    scrollbar.handleRect = handle;
    scrollbar.direction = engine::Scrollbar::Direction::BottomToTop;

    view = &Box("View", {0, 0}, {300, 400});
    content = &RectTransform::Create("Content", view);
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 3000});
    // The view sleeps while the component gets its content, scrollbar and colours, so that it
    // already finds them when it is enabled. MakeView adds to an active view and cannot give this
    // order.
    view->GetGameObject().SetActive(false);
    auto& scroll = Add<CustomScrollRect>(*view);
    scroll.content = content;
    scroll.horizontal = false;
    scroll.verticalScrollbar = scrollbar;
    // Both colours share red 0.2 and alpha 1, so a fade shows in green and blue alone, the
    // channels compared at the end.
    const Color idle{0.2f, 0.3f, 0.4f, 1}, lit{0.2f, 0.8f, 1, 1};
    scroll.m_Color = {.startColor = idle, .endColor = lit, .duration = 0.1f, .durations = {0.2f, 0.1f}};
    view->GetGameObject().SetActive(true);
    Frame();
    EXPECT_EQ(handleImage.GetColor(), idle);

    DragTo({0, -100}, {0, 150}, 10);
    EXPECT_EQ(handleImage.GetColor(), lit);
    Release({0, 150});
    // Still gliding: it stays lit.
    Frames(3);
    EXPECT_EQ(handleImage.GetColor(), lit);
    // A second drag cuts the first fade short.
    DragTo({0, -100}, {0, 150}, 10);
    Release({0, 150});
    Frames(300);
    EXPECT_NEAR(handleImage.GetColor().b, idle.b, 1e-5);
    EXPECT_NEAR(handleImage.GetColor().g, idle.g, 1e-5);
}

TEST_F(ScrollViewsTest, WithoutAScrollbarNothingIsTinted) {
    CustomScrollRect& scroll = MakeView<CustomScrollRect>(3000);
    DragTo({0, -100}, {0, 150}, 10);
    Release({0, 150});
    Frames(60);
    // There is no handle to colour, yet dragging must still work: a position below 1 shows that
    // the content left the top.
    EXPECT_GT(scroll.GetVerticalNormalizedPosition(), -1);
    EXPECT_LT(scroll.GetVerticalNormalizedPosition(), 1);
}

} // namespace
} // namespace Zarn
