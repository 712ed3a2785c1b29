#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/ui/look/pop_backdrop.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

class PopBackdropTest : public SceneTest {
protected:
    // A pop-up's frame as the shared template has it: its backdrop and, beside it, its panel.
    engine::UIImage& Backdrop(const char* name) {
        engine::RectTransform& frame = engine::RectTransform::Create(name);
        engine::RectTransform& backdrop = engine::RectTransform::Create("Backdrop", &frame);
        engine::RectTransform::Create("Panel", &frame);
        auto& image = backdrop.GetGameObject().AddComponent<engine::UIImage>();
        image.SetColor({0.04f, 0.07f, 0.13f, 0.66f});
        backdrop.GetGameObject().AddComponent<PopBackdrop>();
        return image;
    }
    static float PanelAlpha(engine::UIImage& backdrop) {
        engine::Transform* panel = backdrop.GetTransform().GetParent()->Find("Panel");
        return engine::CanvasGroup::InheritedAlpha(panel->GetGameObject());
    }
};

// A pop-up over another takes its place: the lower one's panel and dimming are hidden while it is
// covered, so its title never reads through, and come back once the upper one has gone.
TEST_F(PopBackdropTest, APopUpOverAnotherHidesTheLowerOneUntilItGoes) {
    engine::UIImage& lower = Backdrop("Lower");
    Frame();
    EXPECT_FLOAT_EQ(lower.GetColor().a, 0.66f);
    EXPECT_FLOAT_EQ(PanelAlpha(lower), 1.0f);

    engine::UIImage& upper = Backdrop("Upper");
    Frame();
    EXPECT_FLOAT_EQ(lower.GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(PanelAlpha(lower), 0.0f);
    EXPECT_FALSE(engine::CanvasGroup::AllowsRaycasts(lower.GetTransform().GetParent()->Find("Panel")->GetGameObject()));
    EXPECT_FLOAT_EQ(upper.GetColor().a, 0.66f) << "the screen is dimmed once";
    EXPECT_FLOAT_EQ(PanelAlpha(upper), 1.0f);
    EXPECT_FLOAT_EQ(lower.GetColor().r, 0.04f) << "only the depth changes, not the colour";

    upper.GetTransform().GetParent()->GetGameObject().SetActive(false);
    Frame();
    EXPECT_FLOAT_EQ(lower.GetColor().a, 0.66f);
    EXPECT_FLOAT_EQ(PanelAlpha(lower), 1.0f);
    EXPECT_TRUE(engine::CanvasGroup::AllowsRaycasts(lower.GetTransform().GetParent()->Find("Panel")->GetGameObject()));

    // Shown again, the upper one comes over the other once more; the lower one, hidden itself,
    // gives its panel back.
    upper.GetTransform().GetParent()->GetGameObject().SetActive(true);
    Frame();
    EXPECT_FLOAT_EQ(PanelAlpha(lower), 0.0f);
    lower.GetTransform().GetParent()->GetGameObject().SetActive(false);
    Frame();
    EXPECT_FLOAT_EQ(upper.GetColor().a, 0.66f);
    EXPECT_FLOAT_EQ(PanelAlpha(lower), 1.0f);
}

} // namespace
} // namespace Zarn
