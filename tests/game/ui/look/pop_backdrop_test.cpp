#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/ui/look/pop_backdrop.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

class PopBackdropTest : public SceneTest {
protected:
    engine::UIImage& Backdrop(const char* name, engine::RectTransform* frame = nullptr) {
        engine::RectTransform& rect = engine::RectTransform::Create(name, frame);
        auto& image = rect.GetGameObject().AddComponent<engine::UIImage>();
        image.SetColor({0.04f, 0.07f, 0.13f, 0.78f});
        rect.GetGameObject().AddComponent<PopBackdrop>();
        return image;
    }
};

// A pop-up over another dims deeper than the one beneath, and gives the depth back once the lower
// one has gone; the lower one keeps its own.
TEST_F(PopBackdropTest, APopUpOverAnotherDimsDeeperUntilTheLowerOneGoes) {
    engine::UIImage& lower = Backdrop("Lower");
    Frame();
    EXPECT_FLOAT_EQ(lower.GetColor().a, 0.78f);

    engine::UIImage& upper = Backdrop("Upper");
    Frame();
    EXPECT_FLOAT_EQ(lower.GetColor().a, 0.78f);
    EXPECT_FLOAT_EQ(upper.GetColor().a, 0.9f);
    EXPECT_FLOAT_EQ(upper.GetColor().r, 0.04f) << "only the depth changes, not the colour";

    lower.GetGameObject().SetActive(false);
    Frame();
    EXPECT_FLOAT_EQ(upper.GetColor().a, 0.78f);

    // Shown again, the lower one comes up over the other and is now the deeper one.
    lower.GetGameObject().SetActive(true);
    Frame();
    EXPECT_FLOAT_EQ(upper.GetColor().a, 0.78f);
    EXPECT_FLOAT_EQ(lower.GetColor().a, 0.9f);
}

// A tall panel is put down below the top bar where the screen has room for it there, and left
// centred where it clears the bar already or would then run off the screen's foot.
TEST(PopBackdropPanelDrop, ATallPanelClearsTheTopBarWhereItFits) {
    struct Case {
        float frame, panel, drop;
    };
    const Case cases[] = {
        {1080.0f, 640.0f, 0.0f},  // its top at 220 clears the bar
        {1080.0f, 808.0f, 0.0f},  // exactly at the bar's foot
        {1080.0f, 900.0f, 46.0f}, // from 90 down to 136, 44 left at the foot
        {1080.0f, 928.0f, 60.0f}, // the tallest that fits, 16 left at the foot
        {1080.0f, 960.0f, 0.0f},  // no room below the bar: stays centred
        {1440.0f, 900.0f, 0.0f},  // a taller frame on a squarer screen has room above it
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PopBackdrop::PanelDrop(c.frame, c.panel), c.drop) << c.frame << " / " << c.panel;
}

TEST_F(PopBackdropTest, TheSharedFramesPanelIsPutDownBelowTheTopBar) {
    engine::RectTransform& frame = engine::RectTransform::Create("Frame");
    frame.SetSizeDelta({1920.0f, 1080.0f});
    Backdrop("Backdrop", &frame);
    engine::RectTransform& panel = engine::RectTransform::Create("Panel", &frame);
    panel.SetSizeDelta({1040.0f, 900.0f});
    Frame();
    EXPECT_FLOAT_EQ(panel.GetAnchoredPosition().y, -46.0f);

    // Cut to a shorter content, it goes back to the middle.
    panel.SetSizeDelta({1040.0f, 600.0f});
    Frame();
    EXPECT_FLOAT_EQ(panel.GetAnchoredPosition().y, 0.0f);
}

} // namespace
} // namespace Zarn
