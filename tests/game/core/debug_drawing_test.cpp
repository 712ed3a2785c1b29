/*
 * Queues shapes through the drawing helpers, renders a headless frame and compares single pixels
 * or the number of queued vertices. The line queue and its world-line switch are static state, so
 * the fixture resets them around its tests. Drawn is the step that turns queued lines into an
 * image. The resolution tests draw nothing: they start a routine on a component, step frames by
 * hand and read the screen size, the render scale and the cameras' enabled flags.
 */
#include "engine/base/errors.h"
#include "engine/render/debug_lines.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_fixture.h"
#include "game/core/device/gl_helper.h"
#include "game/core/device/utility.h"
#include "game/core/math/bounds_ex.h"

#include <cmath>

// The screen-pixel shapes of the debug helpers, read back from a headless frame; the wire box of
// a bounds; and the resolution switch with the cameras off for a frame.

namespace {

using engine::Color;
using engine::DebugLines;
using engine::Image;
using engine::Rect;
using engine::Vector3;
using engine::testing::kBlack;
using engine::testing::kGreen;
using engine::testing::kRed;
using Zarn::GLHelper;

class DebugDrawingTest : public engine::testing::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        DebugLines::Clear();
        camera = &engine::testing::MakeCamera();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = {0, 0, 0, 1};
        drawing = std::make_unique<engine::FrameRenderer>(*engine);
        white = engine::testing::Flat({1, 1, 1, 1});
    }
    void TearDown() override {
        // The renderer was built on the fixture's engine, so it is released before the base class
        // tears down.
        drawing.reset();
        // The switch has to be off again for later tests: the bounds test begins by checking that
        // nothing is queued without it.
        DebugLines::showWorldLines = false;
        DebugLines::Clear();
        RenderTest::TearDown();
    }
    // The capture is registered before the frame runs, since it applies to the next frame. The
    // callback copies the image into the fixture.
    Image Drawn() {
        drawing->CaptureNextFrame([this](const Image& image) { shot = image; });
        Frame();
        return shot;
    }
    // The helpers count y from the bottom and image rows run from the top: with 120 rows, y 11 is
    // row 120 - 1 - 11 = 108.
    static std::uint32_t At(const Image& image, int x, int yFromBottom) {
        return image.Pixel(x, image.height - 1 - yFromBottom);
    }

    engine::Camera* camera = nullptr;
    std::unique_ptr<engine::FrameRenderer> drawing;
    std::shared_ptr<engine::Material> white;
    Image shot;
};

TEST_F(DebugDrawingTest, RectanglesCrossesAndDiscsLandOnScreenPixels) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    // Covers x 10 to 40 and y 10 to 30, so (11, 11) and (38, 28) lie just inside opposite corners
    // and x 42 just outside.
    GLHelper::DrawRect(Rect{10, 10, 30, 20}, white, red);
    // The cross's centre lines run through pixel centres: x 120.5 and y 60.5.
    GLHelper::DrawRectCross(Rect{100, 40.5f, 41, 40}, white, green);
    const Image image = Drawn();
    EXPECT_EQ(At(image, 11, 11), kRed);
    EXPECT_EQ(At(image, 38, 28), kRed);
    EXPECT_EQ(At(image, 42, 20), kBlack) << "right of the rectangle";
    EXPECT_EQ(At(image, 105, 60), kGreen) << "horizontal centre line";
    EXPECT_EQ(At(image, 120, 75), kGreen) << "vertical centre line";
    EXPECT_EQ(At(image, 105, 75), kBlack) << "off both lines";

    GLHelper::DrawSolidCircle({80, 60, 0}, 20, white, red);
    // 3604 vertices are 1802 lines, or 901 pairs of chords.
    EXPECT_EQ(DebugLines::QueuedVertices(), 3604u) << "two chords per tenth of a degree, whatever the radius";
    const Image disc = Drawn();
    for (const auto [x, y] : {std::pair{80, 60}, {66, 60}, {80, 76}, {70, 50}})
        EXPECT_EQ(At(disc, x, y), kRed) << x << "," << y;
    // (64, 44) is about 22.6 from the centre yet inside the circle's bounding square, so it tells
    // a disc from a filled square.
    for (const auto [x, y] : {std::pair{80, 83}, {58, 60}, {64, 44}})
        EXPECT_EQ(At(disc, x, y), kBlack) << x << "," << y;
}

TEST_F(DebugDrawingTest, LinesAndCrossesNeedAMaterial) {
    GLHelper::DrawLine({0, 0, 0}, {5, 5, 0}, white, Color{1, 1, 1, 1});
    GLHelper::DrawCross({0, 0, 0}, {5, 5, 0}, {0, 5, 0}, {5, 0, 0}, white, Color{1, 1, 1, 1});
    // The line adds two vertices and the cross two lines of two, 2 + 4 = 6; no frame is drawn in
    // between.
    EXPECT_EQ(DebugLines::QueuedVertices(), 6u);
    EXPECT_THROW(GLHelper::DrawLine({0, 0, 0}, {5, 5, 0}, nullptr, Color{}), engine::ArgumentError);
    EXPECT_THROW(GLHelper::DrawRect(Rect{0, 0, 5, 5}, nullptr, Color{}), engine::ArgumentError);
}

TEST_F(DebugDrawingTest, DrawBoundsDrawsTwelveEdgesWhenDebugDrawingIsOn) {
    const auto box = engine::Bounds::FromCenterSize({0, 0, 100}, {40, 40, 10});
    Zarn::BoundsEx::DrawBounds(box, Color{0, 1, 0, 1});
    EXPECT_EQ(DebugLines::QueuedVertices(), 0u) << "debug drawing is off";

    DebugLines::showWorldLines = true;
    Zarn::BoundsEx::DrawBounds(box, Color{0, 1, 0, 1});
    EXPECT_EQ(DebugLines::QueuedVertices(), 24u);
    const Image image = Drawn();
    EXPECT_EQ(image.Pixel(80, 60), kBlack) << "the box is hollow";
    // The near face's left edge, x = -20 at 95 ahead, lands left of the centre; scan for it.
    bool edge = false;
    // The exact column depends on the camera's projection, so a green pixel anywhere from 40 up to
    // the centre will do.
    for (int x = 40; x < 80 && !edge; ++x)
        edge = image.Pixel(x, 60) == kGreen;
    EXPECT_TRUE(edge);
}

/// Runs `Utility::SetResolution` on its own object, as the settings page does.
class ResolutionRunner : public engine::Component {};

TEST_F(DebugDrawingTest, SetResolutionSwitchesTheScreenWithTheCamerasOffForAFrame) {
    engine::Camera& second = engine::testing::MakeCamera({}, engine::Quaternion::Identity(), "Second");
    engine::Camera& disabled = engine::testing::MakeCamera({}, engine::Quaternion::Identity(), "Disabled");
    // Switched off before the routine starts, which gives the routine a camera it must not turn on
    // later.
    disabled.SetEnabled(false);
    auto& runner = engine::GameObject::Create("Settings").AddComponent<ResolutionRunner>();
    runner.StartRoutine(Common::Utility::SetResolution(200, 100, false));

    Frame();
    EXPECT_FALSE(camera->IsEnabled());
    EXPECT_FALSE(second.IsEnabled());
    EXPECT_EQ(engine::Screen::width, 200);
    EXPECT_EQ(engine::Screen::height, 100);
    // Destroyed while the cameras are off: the routine has to get past a camera that no longer
    // exists and still turn the first one on.
    engine::Object::DestroyImmediate(&second.GetGameObject());

    Frame();
    EXPECT_TRUE(camera->IsEnabled()) << "on again after the next frame";
    EXPECT_FALSE(disabled.IsEnabled()) << "a camera that was off stays off";

    // Puts back the size that the next test expects to find on the screen.
    engine::testing::HeadlessContext().SetSize(160, 120);
}

TEST_F(DebugDrawingTest, AFullScreenResolutionDrawsAShareOfTheWindowAndKeepsItsSize) {
    auto& runner = engine::GameObject::Create("Settings").AddComponent<ResolutionRunner>();
    runner.StartRoutine(Common::Utility::SetResolution(120, 90, true));
    // One frame makes the switch and the next turns the cameras on again.
    Frames(2);
    // 120 / 160 and 90 / 120 both give 0.75.
    EXPECT_FLOAT_EQ(engine::QualitySettings::resolutionScale, 0.75f);
    EXPECT_EQ(engine::Screen::width, 160);
    EXPECT_EQ(engine::Screen::height, 120);
    EXPECT_TRUE(camera->IsEnabled());

    // This second switch also leaves the static scale at 1 for the tests that follow.
    runner.StartRoutine(Common::Utility::SetResolution(160, 120, false));
    Frames(2);
    EXPECT_FLOAT_EQ(engine::QualitySettings::resolutionScale, 1.0f) << "a windowed size is drawn whole";
}

} // namespace
