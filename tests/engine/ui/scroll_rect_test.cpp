/*
 * Drives a scroll view through injected drags and wheel turns, then runs frames and reads where
 * the content ended up. The fixture records the vertical position from the view's change callback,
 * so a test can compare the last notice with the final state. Tests cover gliding after a release,
 * springing back past the ends, clamping, the drag threshold and the auto-hidden scrollbar.
 */
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "tests/engine/ui/controls_fixture.h"

#include <vector>

namespace engine::testing {
namespace {

/// A 400 × 400 vertical view over a list 2000 high, its top at the view's top.
class ScrollRectTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        RectTransform& view = Box("Viewport", {0, 0}, {400, 400});
        Add<RectMask2D>(view);
        content = &RectTransform::Create("Content", &view);
        content->SetAnchors({0, 1}, {1, 1});
        // With anchor and pivot both at the top edge, the anchored y is simply the distance
        // scrolled down.
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 2000});
        content->SetAnchoredPosition({0, 0});
        scroll = &Add<ScrollRect>(view);
        scroll->content = content;
        scroll->horizontal = false;
        scroll->OnValueChanged().Add([this](Vector2 p) { positions.push_back(p.y); });
        Frame();
    }

    // Runs from 0 at the top to 2000 - 400 = 1600 at the bottom; the normalized position runs the
    // other way, 1 - Y / 1600.
    float Y() const { return content->GetAnchoredPosition().y; }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<float> positions;
};

TEST_F(ScrollRectTest, AFlungListGlidesAndSlowsToAStop) {
    EXPECT_FLOAT_EQ(scroll->GetVerticalNormalizedPosition(), 1);
    // Ten steps of 30 units; the step that crosses the threshold does not move the content, which
    // leaves 9 * 30 = 270.
    DragTo({0, -100}, {0, 200}, 10);
    EXPECT_TRUE(scroll->IsDragging());
    // The drag starts once past the threshold, at the first 30-unit step.
    EXPECT_NEAR(Y(), 270, 0.01);
    Release({0, 200});
    const float released = scroll->GetVelocity().y;
    EXPECT_GT(released, 500);

    float lastY = Y();
    float lastSpeed = released;
    for (int i = 0; i < 20; ++i) {
        Frame();
        EXPECT_GT(Y(), lastY);
        EXPECT_LT(scroll->GetVelocity().y, lastSpeed);
        lastY = Y();
        lastSpeed = scroll->GetVelocity().y;
    }
    // After a second the speed is down to the deceleration rate's share.
    Frames(30);
    // The 20 frames of the loop and the 30 above make up that second, at 50 frames a second.
    EXPECT_NEAR(scroll->GetVelocity().y / released, 0.135f, 0.03f);
    Frames(300);
    // Exactly 0, not merely near it: shrinking by a factor alone would still leave a small
    // remainder here.
    EXPECT_EQ(scroll->GetVelocity().y, 0);
    EXPECT_LT(scroll->GetVerticalNormalizedPosition(), 1);
    EXPECT_FALSE(positions.empty());
    EXPECT_FLOAT_EQ(positions.back(), scroll->GetVerticalNormalizedPosition());
}

TEST_F(ScrollRectTest, PulledPastTheEndItStretchesAndSpringsBack) {
    DragTo({0, 100}, {0, -200}, 10);
    // Pulled 300 down past the top, the rubber gives less than that.
    EXPECT_LT(Y(), -20);
    EXPECT_GT(Y(), -300);
    // Beyond the ends the normalized position is not clamped, so an overstretched top reads above
    // 1.
    EXPECT_GT(scroll->GetVerticalNormalizedPosition(), 1);
    Release({0, -200});
    Frames(50);
    EXPECT_NEAR(Y(), 0, 0.5);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1, 0.001);

    // The far end springs back as well: flung hard towards the bottom, it ends there.
    scroll->SetVerticalNormalizedPosition(0.05f);
    EXPECT_NEAR(Y(), 1520, 0.01);
    // A positive y speed moves towards the bottom, with only 80 units left before the end at 1600.
    scroll->SetVelocity({0, 5000});
    Frames(100);
    EXPECT_NEAR(Y(), 1600, 0.5);
}

TEST_F(ScrollRectTest, ClampedStopsAtTheEndsAndTheWheelScrolls) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    DragTo({0, 100}, {0, -200}, 5);
    EXPECT_EQ(Y(), 0);
    Release({0, -200});

    scroll->scrollSensitivity = 50;
    input->InjectScroll(Screen({0, 0}), {0, -2}); // rolled towards the player: further down the list
    Frame();
    // Two notches at a sensitivity of 50 scroll 100 units.
    EXPECT_NEAR(Y(), 100, 0.01);
    input->InjectScroll(Screen({0, 0}), {0, 10});
    Frame();
    // Ten notches back would be 500 units, past the top from 100, so the clamp holds it at 0.
    EXPECT_EQ(Y(), 0);
}

TEST_F(ScrollRectTest, AShortMoveIsNoDrag) {
    DragTo({0, 0}, {0, 5}, 2); // under the event system's threshold of 10 pixels
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_EQ(Y(), 0);
    Release({0, 5});
}

TEST_F(ScrollRectTest, AnAutoHiddenBarShowsOnlyWhileTheContentRunsPastTheView) {
    RectTransform& track = Box("Bar", {196, 0}, {8, 400});
    RectTransform& handle = Box("Handle", {0, 0}, {0, 0}, &track);
    Scrollbar& bar = Add<Scrollbar>(track);
    bar.handleRect = &handle;
    bar.direction = Scrollbar::Direction::BottomToTop;
    scroll->verticalScrollbar = &bar;
    scroll->autoHideScrollbars = true;

    content->SetSizeDelta({0, 1000});
    Frame();
    EXPECT_TRUE(track.GetGameObject().IsActiveSelf());
    // The handle's length is 400 / 1000 = 0.4 of the track, and at the top it spans 0.6 to 1.
    EXPECT_NEAR(handle.GetAnchorMin().y, 0.6f, 0.001) << "two fifths of the list in view, at its top";
    EXPECT_NEAR(handle.GetAnchorMax().y, 1.0f, 0.001);

    // A height of 400 equals the view exactly: the limit case, which still counts as fitting.
    for (const float height : {400.0f, 120.0f}) {
        content->SetSizeDelta({0, height});
        Frame();
        EXPECT_FALSE(track.GetGameObject().IsActiveSelf()) << height << " fits the view";
    }
    content->SetSizeDelta({0, 800});
    Frame();
    // The test never reactivates the track itself; content growing past the view has to bring it
    // back.
    EXPECT_TRUE(track.GetGameObject().IsActiveSelf());
}

} // namespace
} // namespace engine::testing
