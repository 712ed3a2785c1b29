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
    engine::UIImage& Backdrop(const char* name) {
        engine::RectTransform& rect = engine::RectTransform::Create(name);
        auto& image = rect.GetGameObject().AddComponent<engine::UIImage>();
        image.SetColor({0.04f, 0.07f, 0.13f, 0.66f});
        rect.GetGameObject().AddComponent<PopBackdrop>();
        return image;
    }
};

// A pop-up over another dims deeper than the one beneath, and gives the depth back once the lower
// one has gone; the lower one keeps its own.
TEST_F(PopBackdropTest, APopUpOverAnotherDimsDeeperUntilTheLowerOneGoes) {
    engine::UIImage& lower = Backdrop("Lower");
    Frame();
    EXPECT_FLOAT_EQ(lower.GetColor().a, 0.66f);

    engine::UIImage& upper = Backdrop("Upper");
    Frame();
    EXPECT_FLOAT_EQ(lower.GetColor().a, 0.66f);
    EXPECT_FLOAT_EQ(upper.GetColor().a, 0.9f);
    EXPECT_FLOAT_EQ(upper.GetColor().r, 0.04f) << "only the depth changes, not the colour";

    lower.GetGameObject().SetActive(false);
    Frame();
    EXPECT_FLOAT_EQ(upper.GetColor().a, 0.66f);

    // Shown again, the lower one comes up over the other and is now the deeper one.
    lower.GetGameObject().SetActive(true);
    Frame();
    EXPECT_FLOAT_EQ(upper.GetColor().a, 0.66f);
    EXPECT_FLOAT_EQ(lower.GetColor().a, 0.9f);
}

} // namespace
} // namespace Zarn
