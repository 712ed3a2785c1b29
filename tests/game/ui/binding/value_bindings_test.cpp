/*
 * Drives view bindings from model values and checks what reaches the control: a place, a fill
 * amount, an alpha or a scale. Each test makes its control, runs a frame to bind it and compares
 * the component's state with the value written.
 */
#include "engine/base/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "game/ui/binding/view_value_bindings.h"
#include "tests/game/ui/binding/controls_fixture.h"

#include <gtest/gtest.h>

namespace Zarn::testing {
namespace {

TEST_F(ControlsTest, ARateSlidesAlongTheParentsMiddleAndIsClamped) {
    engine::RectTransform::Of(*page).SetSizeDelta({400, 60});
    auto& slider = Control<ViewPositionRateBinding>("Ratio");
    Frame();
    // The parent is 400 wide, so 0.25 gives x = 100; 1.7 and -1 stop at the ends, 400 and 0. Half
    // of its height of 60, measured down from the top, gives y = -30.
    const std::pair<double, engine::Vector2> cases[] = {{0.25, {100, -30}}, {1.7, {400, -30}}, {-1.0, {0, -30}}};
    for (const auto& [rate, place] : cases) {
        model.SetRatio(rate);
        EXPECT_EQ(slider.rect->GetAnchoredPosition(), place) << rate;
    }
    EXPECT_EQ(slider.rect->GetAnchorMin(), (engine::Vector2{0, 1})) << "anchored at the top left";
}

TEST_F(ControlsTest, ANumberFillsAnImageThatBecomesAFilledOne) {
    auto& fill = Control<ViewFillAmountBinding, engine::UIImage>("Count", [](auto& b) { b.Max = 200; });
    auto& image = *fill.GetGameObject().template GetComponent<engine::UIImage>();
    // Read before any frame has run: the type changes during setup, not with the first value.
    EXPECT_EQ(image.GetType(), engine::UIImage::Type::Filled);
    model.SetCount(50);
    Frame();
    EXPECT_FLOAT_EQ(image.GetFillAmount(), 0.25f);
}

TEST_F(ControlsTest, AnAlphaNeedsAFloatAndKeepsTheGraphicsColour) {
    auto& faded = Control<ViewSimpleAplhaBinding, engine::UIImage>("Alpha");
    model.SetAlpha(0.4f);
    Frame();
    EXPECT_FLOAT_EQ(faded.graphic->GetColor().a, 0.4f);
    EXPECT_FLOAT_EQ(faded.graphic->GetColor().r, 1.0f);

    // Capturing starts after the working binding, so the warning belongs to the second one. Its
    // property is no float, so the group keeps its full alpha.
    engine::LogCapture log;
    auto& wrong = Control<ViewSimpleAplhaBinding, engine::CanvasGroup>("Count");
    Frame();
    EXPECT_FALSE(wrong.IsPropertyFound);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Property is null (Count)"));
    EXPECT_FLOAT_EQ(wrong.canvasGroup->GetAlpha(), 1.0f);
}

TEST_F(ControlsTest, AScaleAskedOfTheTransformIsItsLocalScale) {
    auto& scaled = Control<ViewLocalScaleBinding>("Spot", [](auto& b) { b.changeScale = true; });
    model.SetSpot({2, 3, 4});
    Frame();
    EXPECT_EQ(scaled.GetTransform().GetLocalScale(), (engine::Vector3{2, 3, 4}));
}

} // namespace
} // namespace Zarn::testing
