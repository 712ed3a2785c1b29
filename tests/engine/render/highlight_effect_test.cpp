/*
 * Draws a red quad through a camera that carries a HighlightEffect and checks single pixels of the
 * screen for the outline. The fixture sets up camera and effect, a helper adds the quad and hands
 * back the column of its right edge, and the tests probe just beyond that edge. The last test
 * counts the camera's image hooks instead of reading pixels.
 */
#include "engine/render/graphics.h"
#include "engine/render/highlight_effect.h"
#include "engine/render/highlightable_object.h"
#include "engine/render/image.h"
#include "tests/engine/render/render_fixture.h"

#include <cmath>

namespace engine::testing {
namespace {

constexpr Color kYellow{1, 1, 0, 1};
// Pixels pack red in the top byte, then green, blue and alpha, so opaque yellow is FF, FF, 00, FF.
constexpr std::uint32_t kYellowPixel = 0xFFFF00FF;

class HighlightEffectTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        camera = &MakeCamera();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = {0, 0, 0, 1};
        effect = &camera->GetGameObject().AddComponent<HighlightEffect>();
    }

    // A red quad 40 across, 100 ahead, outlined in yellow; returns the screen column of its right edge.
    int HighlightedQuad() {
        MeshRenderer& quad = MakeQuad({1, 0, 0, 1}, {0, 0, 100}, 40);
        quad.GetGameObject().AddComponent<HighlightableObject>().SetHighlighted(kYellow);
        return static_cast<int>(std::lround(camera->WorldToScreenPoint({20, 0, 100}).x));
    }

    Image Draw() {
        effect->Refresh();
        Graphics::RenderFrame();
        return HeadlessContext().ReadScreen();
    }

    Camera* camera = nullptr;
    HighlightEffect* effect = nullptr;
};

TEST_F(HighlightEffectTest, AHighlightedObjectIsOutlinedAndKeepsItsOwnLook) {
    const int edge = HighlightedQuad();
    const Image image = Draw();
    EXPECT_EQ(image.Pixel(80, 60), kRed);
    // This column lies outside the quad, so yellow here can only be the outline; black at eight
    // columns out bounds its width.
    EXPECT_EQ(image.Pixel(edge + 2, 60), kYellowPixel);
    EXPECT_EQ(image.Pixel(edge + 8, 60), kBlack);
}

TEST_F(HighlightEffectTest, OutlinesShowThroughScenerySoNotThroughOccluders) {
    const int edge = HighlightedQuad();
    // Ordinary scenery in front hides the object but not its outline.
    MeshRenderer& wall = MakeQuad({0, 0, 1, 1}, {0, 0, 50}, 200);
    EXPECT_EQ(Draw().Pixel(edge + 2, 60), kYellowPixel);

    // The wall is marked as an occluder but not highlighted, so it gets no outline of its own. At
    // 200 wide and half the distance it covers both probed pixels.
    wall.GetGameObject().AddComponent<HighlightableObject>().SetOccluder(true);
    const Image hidden = Draw();
    EXPECT_EQ(hidden.Pixel(edge + 2, 60), kBlue);
    EXPECT_EQ(hidden.Pixel(80, 60), kBlue);
}

TEST_F(HighlightEffectTest, NothingHighlightedLeavesTheCameraAsItWas) {
    MeshRenderer& quad = MakeQuad({1, 0, 0, 1}, {0, 0, 100}, 40);
    auto& highlight = quad.GetGameObject().AddComponent<HighlightableObject>();
    highlight.SetOccluder(true);
    Draw();
    EXPECT_TRUE(camera->RenderImageHooks().empty());
    highlight.SetHighlighted(kYellow);
    Draw();
    EXPECT_EQ(camera->RenderImageHooks().size(), 1u);
    highlight.Off();
    Draw();
    EXPECT_TRUE(camera->RenderImageHooks().empty());
}

} // namespace
} // namespace engine::testing
