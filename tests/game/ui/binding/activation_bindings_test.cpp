/*
 * Drives bindings that react to the model's Open value by showing, animating or greying their
 * object. Time advances in fixed frames, so the expectations follow from frame count times 0.02 s.
 * Several checks run right after SetOpen with no frame between, which pins down that the change
 * applies at once.
 */
#include "engine/render/material.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "game/ui/binding/activation_bindings.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/ui/binding/controls_fixture.h"

#include <gtest/gtest.h>

namespace Zarn::testing {
namespace {

TEST_F(ControlsTest, AShownObjectStaysUpForItsLeastTime) {
    auto& keep = Control<KeepStayActiveBinding>("Open");
    engine::GameObject& object = keep.GetGameObject();
    Frame();
    // 110 frames make 2.2 s, just past the limit.
    Frames(110, 0.02); // the first false came right after showing: held until 2 s, then gone
    ASSERT_FALSE(object.IsActiveSelf());

    const double start = engine::Time::GameTime();
    model.SetOpen(true);
    EXPECT_TRUE(object.IsActiveSelf());
    Frames(25, 0.02);
    model.SetOpen(false);
    // False came 0.5 s after showing, and these 50 frames lead to 1.5 s, still inside the two
    // seconds. The 30 after them reach 2.1 s.
    Frames(50, 0.02);
    EXPECT_TRUE(object.IsActiveSelf()) << "held up to two seconds after showing";
    Frames(30, 0.02);
    EXPECT_FALSE(object.IsActiveSelf()) << "gone at " << engine::Time::GameTime() - start;

    model.SetOpen(true);
    Frames(25, 0.02);
    model.SetOpen(false);
    Frames(25, 0.02);
    model.SetOpen(true); // cancels the held deactivation
    // Without the cancelling, the held false would take effect within these 3 s.
    Frames(150, 0.02);
    EXPECT_TRUE(object.IsActiveSelf());
    model.SetOpen(false); // long after showing: at once
    EXPECT_FALSE(object.IsActiveSelf());
}

TEST_F(ControlsTest, AnEntranceFadesAndScalesInOnRealTimeAndRestartsOnTheNextTrue) {
    auto& entrance = Control<ActiveFadeScaleInBinding, engine::CanvasGroup>("Open");
    auto& group = *entrance.GetGameObject().template GetComponent<engine::CanvasGroup>();
    Frame();
    model.SetOpen(true);
    // A frame of zero length shows the starting values, alpha 0 and scale 2, before the animation
    // moves on.
    Frame(0.0);
    EXPECT_NEAR(group.GetAlpha(), 0.0f, 0.05f);
    EXPECT_NEAR(entrance.GetTransform().GetLocalScale().x, 2.0f, 0.05f);
    // 0.4 s is enough for the entrance to finish at exactly 1.
    Frames(20, 0.02);
    EXPECT_FLOAT_EQ(group.GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(entrance.GetTransform().GetLocalScale().x, 1.0f);
    model.SetOpen(false);
    model.SetOpen(true);
    Frame(0.0);
    EXPECT_NEAR(group.GetAlpha(), 0.0f, 0.05f) << "a new true plays it again from the start";
}

TEST_F(ControlsTest, GreyDrawingGoesThroughTheGreyShadersSwitch) {
    engine::testing::HeadlessContext(); // the grey shader is compiled on the device
    auto& grey = Control<ViewActiveGrayBinding, engine::UIImage>("Open");
    Frame();
    const auto material = grey.GetGameObject().template GetComponent<engine::UIImage>()->GetMaterial();
    // The material is dereferenced below, so the test has to stop here if there is none.
    ASSERT_NE(material, nullptr);
    EXPECT_FLOAT_EQ(material->GetFloat("_GrayEnable"), 0.0f);
    model.SetOpen(true);
    EXPECT_FLOAT_EQ(material->GetFloat("_GrayEnable"), 1.0f);
}

} // namespace
} // namespace Zarn::testing
