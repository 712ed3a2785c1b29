#include "engine/base/errors.h"
#include "engine/render/debug_lines.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_fixture.h"

#include <array>

// Immediate-mode debug shapes: screen shapes in pixels from the bottom left, world lines through
// the screen cameras on request, drawn over the frame and forgotten after it.

namespace engine::testing {
namespace {

class DebugLinesTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        DebugLines::Clear();
        camera = &MakeCamera();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = {0, 0, 0, 1};
        drawing = std::make_unique<FrameRenderer>(*engine);
        white = Flat({1, 1, 1, 1});
    }
    void TearDown() override {
        drawing.reset();
        DebugLines::showWorldLines = false;
        DebugLines::Clear();
        RenderTest::TearDown();
    }
    Image Drawn() {
        drawing->CaptureNextFrame([this](const Image& image) { shot = image; });
        Frame();
        return shot;
    }
    /// Rows of the picture count from the top; debug shapes count from the bottom.
    std::uint32_t At(const Image& image, int x, int yFromBottom) const {
        return image.Pixel(x, image.height - 1 - yFromBottom);
    }

    Camera* camera = nullptr;
    std::unique_ptr<FrameRenderer> drawing;
    std::shared_ptr<Material> white;
    Image shot;
};

TEST_F(DebugLinesTest, ScreenShapesLandOnTheirPixelsOverTheFrame) {
    // A quad over the lower-left corner, and a horizontal line through the middle of row 100.
    const std::array<Vector3, 4> quad{{{10, 10, 0}, {10, 30, 0}, {40, 30, 0}, {40, 10, 0}}};
    DebugLines::AddScreen(DebugLines::Primitive::Quads, quad, {1, 0, 0, 1}, white);
    const std::array<Vector3, 2> line{{{20, 100.5f, 0}, {140, 100.5f, 0}}};
    DebugLines::AddScreen(DebugLines::Primitive::Lines, line, {0, 0, 1, 1}, white);
    EXPECT_EQ(DebugLines::QueuedVertices(), 6u);

    const Image image = Drawn();
    EXPECT_EQ(At(image, 25, 20), kRed);
    EXPECT_EQ(At(image, 5, 20), kBlack) << "left of the quad";
    EXPECT_EQ(At(image, 25, 35), kBlack) << "above the quad";
    EXPECT_EQ(At(image, 80, 100), kBlue);
    EXPECT_EQ(At(image, 80, 102), kBlack);
    EXPECT_EQ(At(image, 150, 100), kBlack) << "past the line's end";
    EXPECT_EQ(DebugLines::QueuedVertices(), 0u) << "drawn once, then forgotten";
    EXPECT_EQ(At(Drawn(), 25, 20), kBlack);
}

TEST_F(DebugLinesTest, WorldLinesShowOnlyWhenAskedFor) {
    // A vertical segment 100 ahead of the camera, through the middle of the view.
    const std::array<Vector3, 2> segment{{{0, -20, 100}, {0, 20, 100}}};
    DebugLines::AddWorld(segment, {0, 1, 0, 1}, white);
    EXPECT_EQ(DebugLines::QueuedVertices(), 0u);

    DebugLines::showWorldLines = true;
    DebugLines::AddWorld(segment, {0, 1, 0, 1}, white);
    const Image image = Drawn();
    int green = 0;
    for (int x = 78; x <= 82; ++x)
        green += image.Pixel(x, 60) == kGreen ? 1 : 0;
    EXPECT_GE(green, 1) << "the segment crosses the centre of the view";
    EXPECT_EQ(image.Pixel(40, 60), kBlack);
}

TEST_F(DebugLinesTest, SkippedFramesDropTheQueueAndAMaterialIsRequired) {
    const std::array<Vector3, 2> line{{{0, 0, 0}, {10, 10, 0}}};
    drawing->drawEveryFrame = false;
    DebugLines::AddScreen(DebugLines::Primitive::Lines, line, {1, 1, 1, 1}, white);
    Frame();
    EXPECT_EQ(DebugLines::QueuedVertices(), 0u);

    EXPECT_THROW(DebugLines::AddScreen(DebugLines::Primitive::Lines, line, {1, 1, 1, 1}, nullptr), ArgumentError);
    EXPECT_THROW(DebugLines::AddWorld(line, {1, 1, 1, 1}, nullptr), ArgumentError);
}

} // namespace
} // namespace engine::testing
