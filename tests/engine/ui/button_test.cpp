/*
 * Drives a button with injected pointer gestures and checks when it raises its click event, which
 * selection state it reports and how its graphic looks. The base fixture builds the event system
 * and canvas, a test then places a button on it, and the click handler raises a counter. A frame
 * runs between the injected input and the checks that read the result.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/sprite.h"
#include "tests/engine/ui/controls_fixture.h"

namespace engine::testing {
namespace {

class ButtonTest : public ControlsTest {
protected:
    Button& MakeButton(Vector2 at = {0, 0}) {
        // At the default spot the box spans x -100 to 100 and y -50 to 50, so a tap at (50, 20)
        // lands on it and one at (150, 0) misses.
        RectTransform& rect = Box("Button", at, {200, 100});
        Button& button = Add<Button>(rect);
        button.OnClick().Add([this] { ++clicks; });
        return button;
    }
    int clicks = 0;
};

TEST_F(ButtonTest, ClickThroughTheHitTestRaisesOnClickWhileInteractable) {
    Button& button = MakeButton();
    Tap({50, 20});
    EXPECT_EQ(clicks, 1);
    Tap({150, 0}); // beside the button
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(true);
    // The button's own flag is back to true here, so a tap that still fails can only be stopped by
    // the group on the canvas above it.
    auto& group = Add<CanvasGroup>(canvas->GetRectTransform());
    group.SetInteractable(false);
    Frame();
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Disabled);
}

TEST_F(ButtonTest, ACoveredButtonIsNotClicked) {
    MakeButton();
    // Made after the button, so it lies on top. It spans x -40 to 160: a tap at 80 meets the cover
    // first, while -80 meets only the button.
    Box("Cover", {60, 0}, {200, 200});
    Tap({80, 0});
    EXPECT_EQ(clicks, 0);
    Tap({-80, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressAndReleaseOutsideIsNoClick) {
    MakeButton();
    input->InjectPointerDown(0, Screen({0, 0}));
    input->InjectPointerMove(0, Screen({400, 0}));
    input->InjectPointerUp(0, Screen({400, 0}));
    Frame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, StatesTintTheTargetAndSwapSprites) {
    Button& button = MakeButton();
    Graphic& graphic = *button.GetTargetGraphic();
    // Without a fade the tint is complete in the frame that changes the state, so the exact colour
    // comparisons below hold.
    button.colors.fadeDuration = 0;
    Frame();
    EXPECT_EQ(graphic.GetCanvasRenderer().GetColor(), button.colors.normalColor);

    input->InjectPointerDown(0, Screen({0, 0}));
    Frame();
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(graphic.GetCanvasRenderer().GetColor(), button.colors.pressedColor);
    EXPECT_EQ(system->GetCurrentSelectedGameObject(), &button.GetGameObject());
    input->InjectPointerUp(0, Screen({0, 0}));
    Frame();
    // The press made the button the event system's selected object, so letting go leads to
    // Selected and not back to the normal state.
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Selected);

    auto pressed = Sprite::Create(Vector2{64, 64}, Rect{0, 0, 64, 64});
    button.transition = Selectable::Transition::SpriteSwap;
    button.spriteState.pressedSprite = pressed;
    input->InjectPointerDown(0, Screen({0, 0}));
    Frame();
    EXPECT_EQ(button.GetImage()->ActiveSprite(), pressed);
    input->InjectPointerUp(0, Screen({0, 0}));
    Frame();
    EXPECT_NE(button.GetImage()->ActiveSprite(), pressed);
}

} // namespace
} // namespace engine::testing
