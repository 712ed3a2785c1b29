/*
 * Steps effects that advance by themselves each frame and reads what they write: a group's alpha,
 * an object's rotation, or an image's texture and enabled state. Frame lengths are chosen so that
 * each check falls clearly inside one phase of the effect.
 */
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "game/ui/widgets/effects/rotate_tween.h"
#include "game/ui/widgets/effects/simple_sequence_image_anim.h"
#include "game/ui/widgets/effects/twinkle_canvas_group.h"
#include "tests/engine/ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

class SelfRunningEffectsTest : public engine::testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = &MakeCanvas();
    }
    engine::Canvas* canvas = nullptr;
};

TEST_F(SelfRunningEffectsTest, AFlashDipsRisesAndRestsWhereItWasAskedTo) {
    engine::RectTransform& rect = Child(canvas->GetRectTransform(), "Warning", {0, 0}, {100, 100});
    auto& group = Add<engine::CanvasGroup>(rect);
    auto& twinkle = Add<TwinkleCanvasGroup>(rect);
    EXPECT_FLOAT_EQ(group.GetAlpha(), 0) << "hidden at first";
    twinkle.Twinkle(1.0f); // 2 alpha units a second
    Frame(0.1);
    EXPECT_FLOAT_EQ(group.GetAlpha(), 0.2f) << "from hidden it jumps to the dip";
    // At 2 units a second this frame adds 0.2, taking 0.2 to 0.4.
    Frame(0.1);
    EXPECT_NEAR(group.GetAlpha(), 0.4f, 1e-4);
    // Asked for in mid-flash, the hide waits for the flash to end; the five frames after it give
    // the rise time to finish.
    twinkle.AudoHide();
    Frames(5, 0.1);
    EXPECT_EQ(twinkle.GetState(), TwinkleCanvasGroup::State::None);
    EXPECT_FLOAT_EQ(group.GetAlpha(), 0) << "a hide during the flash ends it hidden";

    // Zero selects the default speed: 20 units a second moves 0.4 in a frame of 0.02 s, so ten
    // frames are plenty.
    twinkle.Twinkle(0);
    Frames(10, 0.02);
    EXPECT_FLOAT_EQ(group.GetAlpha(), 0.8f) << "the default flash rests at 0.8, at 20 units a second";
    // No frame runs before the next check, so the hide has to happen within this call.
    twinkle.AudoHide();
    EXPECT_FLOAT_EQ(group.GetAlpha(), 0) << "idle: hidden at once";
}

TEST_F(SelfRunningEffectsTest, ASwingReachesEachEndInItsTime) {
    engine::GameObject& object = engine::GameObject::Create("Propeller");
    auto& swing = object.AddComponent<RotateTween>();
    Frame(0.01);
    Frames(133, 0.01);
    // The swing averages about 30 degrees a second, or 0.3 a frame, so the tolerance allows for
    // roughly one frame.
    EXPECT_NEAR(swing.GetAngle(), 40, 0.35) << "+40 after 1.33 s";
    Frames(267, 0.01);
    EXPECT_NEAR(swing.GetAngle(), -40, 0.35) << "then −40 after 2.67 s more";
    // Euler angles read from 0 to 360, so -40 appears as 320.
    EXPECT_NEAR(object.GetTransform().GetLocalEulerAngles().z, 320, 0.5);
}

TEST_F(SelfRunningEffectsTest, ASequenceRestartsFromItsFirstTextureAndHidesWhenDone) {
    engine::RectTransform& rect = Child(canvas->GetRectTransform(), "Burst", {0, 0}, {64, 64});
    rect.GetGameObject().SetActive(false);
    auto& image = Add<engine::RawImage>(rect);
    auto& anim = Add<SimpleSequenceImageAnim>(rect);
    // The null entry counts as a frame of its own, easy to tell from the white one.
    anim.textureList = {engine::Texture2D::White(), nullptr};
    anim.totalTime = 0.2f;
    rect.GetGameObject().SetActive(true);
    anim.PlayAnim();
    Frame(0.05);
    // Two textures share 0.2 s, 0.1 s each, so 0.11 s falls in the second.
    Frame(0.06);
    EXPECT_EQ(image.GetTexture(), nullptr) << "the second frame shows";
    anim.PlayAnim();
    Frame(0.01);
    EXPECT_EQ(image.GetTexture(), engine::Texture2D::White()) << "a second play starts over";
    EXPECT_TRUE(image.IsEnabled());
    // Another 0.4 s, twice the length of the whole sequence.
    Frames(20, 0.02);
    EXPECT_FALSE(anim.IsPlaying());
    EXPECT_FALSE(image.IsEnabled()) << "hidden when the last texture's time is over";
}

} // namespace
} // namespace Zarn
