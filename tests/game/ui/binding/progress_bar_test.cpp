/*
 * Checks progress bars that show a number as a fraction from 0 to 1, either as the fill of an
 * image or by moving the anchors of a rectangle. A binding turns a model number into that fraction
 * and hands it to the bar on the same object. The bar clamps what it is given and can also be
 * driven directly, without a binding.
 */
#include "engine/ui/ui_image.h"
#include "game/ui/binding/progress_bar.h"
#include "game/ui/binding/progress_bar_binding.h"
#include "tests/game/ui/binding/controls_fixture.h"

#include <gtest/gtest.h>

namespace Zarn::testing {
namespace {

TEST_F(ControlsTest, AProgressBarShowsTheNumberAsAFractionOfItsBounds) {
    engine::GameObject& object = engine::GameObject::Create("Bar", &page->GetTransform());
    object.SetActive(false);
    engine::UIImage& image = object.AddComponent<engine::UIImage>();
    // The type is set before the object becomes active, because a bar takes up only an image that
    // is already filled.
    image.SetType(engine::UIImage::Type::Filled);
    auto& bar = object.AddComponent<FillAmountProgressBar>();
    auto& binding = object.AddComponent<ProgressBarBinding>();
    binding.Path = "Count";
    binding.Max = 200;
    object.SetActive(true);
    // With Max at 200, a count of 50 gives 50 / 200 = 0.25. The counts 300 and -10 lie outside the
    // bounds and stop at 1 and 0.
    const std::pair<int, float> cases[] = {{50, 0.25f}, {300, 1.0f}, {-10, 0.0f}, {200, 1.0f}};
    model.SetCount(0);
    // This frame binds the control, so the writes in the loop show at once.
    Frame();
    for (const auto& [count, fill] : cases) {
        model.SetCount(count);
        EXPECT_FLOAT_EQ(image.GetFillAmount(), fill) << count;
        EXPECT_FLOAT_EQ(bar.GetValue(), fill);
    }
}

TEST_F(ControlsTest, AFillBarLeavesAnImageThatIsNotFilledAlone) {
    engine::GameObject& object = engine::GameObject::Create("Bar", &page->GetTransform());
    engine::UIImage& image = object.AddComponent<engine::UIImage>();
    auto& bar = object.AddComponent<FillAmountProgressBar>();
    // The image has its default type here, so the bar does not take it up.
    EXPECT_FALSE(bar.Image);
    bar.SetValue(0.5f);
    EXPECT_FLOAT_EQ(image.GetFillAmount(), 1.0f);
    // The bar keeps its own value even with no image to show it, and clamps 1.5 to 1.
    bar.SetValue(1.5f);
    EXPECT_FLOAT_EQ(bar.GetValue(), 1.0f);
}

TEST_F(ControlsTest, AnAnchorBarMovesItsAnchorsAndAVerticalOneStaysUpright) {
    struct Case {
        ProgressBarDirection direction;
        engine::Vector2 min, max;
    };
    // At 0.4 the horizontal bar puts its right anchor at 0.4. The vertical one leaves its upper
    // anchor at 1 and puts the lower one at 1 - 0.4 = 0.6.
    const Case cases[] = {
        {ProgressBarDirection::Horizontal, {0, 0}, {0.4f, 1}},
        // Grows down from the top edge: the upper anchor is kept, so the rectangle stays upright.
        {ProgressBarDirection::Vertival, {0, 0.6f}, {1, 1}},
    };
    for (const Case& c : cases) {
        engine::RectTransform& rect = engine::RectTransform::Create("Bar", &engine::RectTransform::Of(*page));
        // Each case starts from anchors that span the whole parent, so the sides the bar does not
        // move are expected to stay at 0 and 1.
        rect.SetAnchors({0, 0}, {1, 1});
        auto& bar = rect.GetGameObject().AddComponent<AnchorProgressBar>();
        bar.Direction = c.direction;
        bar.SetValue(0.4f);
        EXPECT_NEAR(rect.GetAnchorMin().x, c.min.x, 1e-6);
        EXPECT_NEAR(rect.GetAnchorMin().y, c.min.y, 1e-6);
        EXPECT_NEAR(rect.GetAnchorMax().x, c.max.x, 1e-6);
        EXPECT_NEAR(rect.GetAnchorMax().y, c.max.y, 1e-6);
        EXPECT_LE(rect.GetAnchorMin().y, rect.GetAnchorMax().y);
    }
}

} // namespace
} // namespace Zarn::testing
