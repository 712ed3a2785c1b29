/*
 * Checks how a canvas scaler turns the screen size into a scale factor, and that the canvas
 * rectangle and its texts follow that factor. The expected factors are ratios of the screen to a
 * 1920 by 1080 reference. Tests that go through a canvas set the screen size first and then force
 * a canvas update, since the new scale is read after that update.
 */
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

#include <algorithm>

namespace engine::testing {
namespace {

using CanvasScalerTest = UITest;

TEST_F(CanvasScalerTest, ScaleWithScreenSizeAcrossAspects) {
    struct Case {
        const char* name;
        int width, height;
        float match;
        float scale;
    };
    // A match of 0 takes the width ratio and 1 the height ratio. Halfway is blended in log space,
    // which is the geometric mean: for 2560 by 1080 the ratios 1.333 and 1 give about 1.155, where
    // a plain average would give 1.167.
    const Case cases[] = {
        {"16:9 reference", 1920, 1080, 0.0f, 1.0f},
        {"16:9 small window", 1280, 720, 0.0f, 1280.0f / 1920.0f},
        {"16:9 small window, by height", 1280, 720, 1.0f, 720.0f / 1080.0f},
        {"4:3 by width", 1024, 768, 0.0f, 1024.0f / 1920.0f},
        {"4:3 by height", 1024, 768, 1.0f, 768.0f / 1080.0f},
        {"21:9 by width", 2560, 1080, 0.0f, 2560.0f / 1920.0f},
        {"21:9 by height", 2560, 1080, 1.0f, 1.0f},
        {"21:9 halfway, in log space", 2560, 1080, 0.5f, std::sqrt(2560.0f / 1920.0f)},
    };
    Canvas& canvas = MakeCanvas();
    auto& scaler = *canvas.GetGameObject().GetComponent<CanvasScaler>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetScreen(c.width, c.height);
        scaler.matchWidthOrHeight = c.match;
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(canvas.GetScaleFactor(), c.scale, 1e-5f);
        // The canvas covers the screen in its own units.
        const Rect rect = canvas.GetRectTransform().GetRect();
        EXPECT_NEAR(rect.width * c.scale, c.width, 0.01f);
        EXPECT_NEAR(rect.height * c.scale, c.height, 0.01f);
        // Corner 0 is the bottom left and corner 2 the top right. World space is in screen pixels,
        // so the top lies at the screen height whatever the scale.
        const auto corners = canvas.GetRectTransform().GetWorldCorners();
        EXPECT_NEAR(corners[0].x, 0.0f, 0.01f);
        EXPECT_NEAR(corners[2].y, static_cast<float>(c.height), 0.01f);
    }
}

TEST_F(CanvasScalerTest, ExpandKeepsTheReferenceAreaAndShrinkFillsTheScreen) {
    // No canvas is needed, as the factor is worked out from the size passed in. For 1024 by 768
    // the ratios are 0.533 by width and 0.711 by height: Expand takes the smaller and Shrink the
    // larger.
    CanvasScaler scaler;
    scaler.screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor({2560, 1080}), 1.0f);
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor({1024, 768}), 1024.0f / 1920.0f);
    scaler.screenMatchMode = CanvasScaler::ScreenMatchMode::Shrink;
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor({1024, 768}), 768.0f / 1080.0f);
}

// A text whose box keeps its size in canvas units hears nothing from its rectangle when the
// window changes shape, yet its glyphs were rendered and placed in pixels of the old scale.
TEST_F(CanvasScalerTest, TextsAreLaidOutAgainAtANewScale) {
    Canvas& canvas = MakeCanvas();
    Text& label = Add<Text>(Child(canvas.GetRectTransform(), "Heading", {0, 0}, {400, 80}));
    label.SetText("Gold");
    // Forces the update before reading the glyph vertices, so that each call measures the current
    // scale. The emptiness check matters because the start values would otherwise give a
    // meaningless negative width.
    const auto widthInPixels = [&] {
        Canvas::ForceUpdateCanvases();
        const auto& verts = label.CachedTextGenerator().Verts();
        EXPECT_FALSE(verts.empty());
        float left = 1e9f, right = -1e9f;
        for (const auto& v : verts) {
            left = std::min(left, v.position.x);
            right = std::max(right, v.position.x);
        }
        return right - left;
    };
    const float atReference = widthInPixels();
    for (const auto [width, height] : {std::pair{1024, 768}, std::pair{2560, 1080}, std::pair{1440, 1080}}) {
        SCOPED_TRACE(width);
        SetScreen(width, height);
        // The expected scale follows the width alone: 1440 by 1080 gives 0.75 although its height
        // equals the reference.
        const float scale = static_cast<float>(width) / 1920.0f;
        EXPECT_NEAR(widthInPixels(), atReference * scale, 4.0f);
    }
}

} // namespace
} // namespace engine::testing
