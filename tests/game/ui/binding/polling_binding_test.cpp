/*
 * Checks the bindings that carry values both ways between a model and a view. A model change is
 * pushed to the view at once, while a change in the view is noticed only by polling on a frame.
 * The tests therefore run a frame after moving the view, but not after writing to a bound model.
 * They also cover which side wins at the start, scaling, and drifts too small to count.
 */
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "game/ui/binding/polled_view_bindings.h"
#include "tests/game/ui/binding/controls_fixture.h"

#include <gtest/gtest.h>

namespace Zarn::testing {
namespace {

TEST_F(ControlsTest, PollingFollowsItsDirection) {
    struct Case {
        BindingDirection direction;
        bool viewFollowsModel;
        bool modelFollowsView;
    };
    const Case cases[] = {
        {BindingDirection::ModelToViewOnly, true, false},
        {BindingDirection::ViewToModelOnly, false, true},
        {BindingDirection::TwoWay, true, true},
    };
    for (const Case& c : cases) {
        // The model is shared by all the cases, so each starts from the same value and the write
        // of (2, 0, 0) is a real change.
        model.SetSpot({1, 1, 1});
        auto& binding = Control<LocalPositionBinding>("Spot", [&](auto& b) { b.Direction = c.direction; });
        Frame();
        model.SetSpot({2, 0, 0});
        EXPECT_EQ(binding.GetTransform().GetLocalPosition() == (engine::Vector3{2, 0, 0}), c.viewFollowsModel);
        binding.GetTransform().SetLocalPosition({7, 7, 7});
        Frame();
        EXPECT_EQ(model.Spot() == (engine::Vector3{7, 7, 7}), c.modelFollowsView);
        // Otherwise this binding would stay on Spot and take part in the next case.
        engine::Object::DestroyImmediate(&binding.GetGameObject());
    }
}

TEST_F(ControlsTest, TheViewWinsAtTheStartWhenAskedTo) {
    model.SetSpot({1, 2, 3});
    auto& binding = Control<LocalPositionBinding>("Spot", [](auto& b) {
        b.Direction = BindingDirection::TwoWay;
        b.InitialValue = BindingInitialValue::TakeFromView;
    });
    // The view is moved before the first frame, so at the bind the two sides disagree: (1, 2, 3)
    // in the model and (9, 9, 9) in the view.
    binding.GetTransform().SetLocalPosition({9, 9, 9});
    Frame();
    EXPECT_EQ(model.Spot(), (engine::Vector3{9, 9, 9}));
    EXPECT_EQ(binding.GetTransform().GetLocalPosition(), (engine::Vector3{9, 9, 9}));
}

TEST_F(ControlsTest, AWriteIsScaledAndOffsetButNotReadBackAsAMove) {
    model.SetSpot({1, 1, 1});
    auto& binding = Control<LocalPositionBinding>("Spot", [](auto& b) {
        b.Direction = BindingDirection::TwoWay;
        b.Scale = {2, 2, 2};
        b.Offset = {1, 0, 0};
    });
    // The first frame binds and writes (1*2+1, 1*2+0, 1*2+0) = (3, 2, 2) to the view. The second
    // one polls and must know that value as the binding's own write, or the model would change
    // too.
    Frame();
    Frame();
    EXPECT_EQ(binding.GetTransform().GetLocalPosition(), (engine::Vector3{3, 2, 2}));
    EXPECT_EQ(model.Spot(), (engine::Vector3{1, 1, 1}));
}

TEST_F(ControlsTest, ASliderMapsItsFractionIntoTheBounds) {
    model.SetRatio(15);
    auto& binding = Control<ViewSliderBinding, engine::UIImage, engine::Slider>("Ratio", [](auto& b) {
        b.Direction = BindingDirection::TwoWay;
        b.Min = 10;
        b.Max = 20;
    });
    Frame();
    // (15 - 10) / (20 - 10) = 0.5. The other way, a slider at 0.25 gives 10 + 0.25 * 10 = 12.5.
    EXPECT_FLOAT_EQ(binding.Slider->GetValue(), 0.5f);
    binding.Slider->SetValue(0.25f);
    Frame();
    EXPECT_DOUBLE_EQ(model.Ratio(), 12.5);
    // The sum is still a different float from 0.25f, so an exact comparison would take it for a
    // move and shift the model off 12.5.
    binding.Slider->SetValue(0.25f + 5e-8f);
    Frame();
    EXPECT_DOUBLE_EQ(model.Ratio(), 12.5) << "a drift below the threshold is no move";
}

TEST_F(ControlsTest, ARectanglesSizeIsPolled) {
    auto& binding =
        Control<RectTransformSizeBinding>("Spot", [](auto& b) { b.Direction = BindingDirection::ViewToModelOnly; });
    engine::RectTransform::Of(binding.GetGameObject()).SetSizeDelta({120, 40});
    // One frame to bind and one to poll. The size has two parts, so the third part of the model's
    // vector comes out as 0.
    Frame();
    Frame();
    EXPECT_EQ(model.Spot(), (engine::Vector3{120, 40, 0}));
}

} // namespace
} // namespace Zarn::testing
