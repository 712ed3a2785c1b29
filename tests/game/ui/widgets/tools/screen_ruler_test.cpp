/*
 * Checks guide lines given in units of a 1920 × 1080 reference screen: how they convert to pixels
 * and how many are queued for drawing. The lines go into a queue shared by the whole process, so
 * it is cleared before each count and after each test.
 */
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/game_object.h"
#include "game/ui/widgets/tools/screen_ruler.h"
#include "tests/engine/ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

class ScreenRulerTest : public engine::testing::UITest {
protected:
    void TearDown() override {
        engine::DebugLines::Clear();
        UITest::TearDown();
    }
};

TEST_F(ScreenRulerTest, GuidesScaleFromReferenceUnitsAndClampToTheScreen) {
    ScreenRuler& ruler = engine::GameObject::Create("Ruler").AddComponent<ScreenRuler>();
    EXPECT_FLOAT_EQ(ruler.PixelY(540, 1080), 540);
    // 960 is half of 1920, hence half of 2340. Below, 2000 would scale to 2437.5 and is cut to
    // 2340.
    EXPECT_FLOAT_EQ(ruler.PixelX(960, 2340), 1170);
    EXPECT_FLOAT_EQ(ruler.PixelX(2000, 2340), 2340) << "past the reference width: the right edge";
    EXPECT_FLOAT_EQ(ruler.PixelY(-5, 1080), 0);
}

TEST_F(ScreenRulerTest, DrawsOverACameraOnlyWithACamera) {
    engine::GameObject& bare = engine::GameObject::Create("Bare");
    ScreenRuler& alone = bare.AddComponent<ScreenRuler>();
    alone.ShowCross = true;
    engine::DebugLines::Clear();
    Frame();
    EXPECT_EQ(engine::DebugLines::QueuedVertices(), 0u) << "no camera, no guides";
    bare.SetActive(false);

    engine::GameObject& eye = engine::GameObject::Create("Eye");
    eye.AddComponent<engine::Camera>();
    ScreenRuler& ruler = eye.AddComponent<ScreenRuler>();
    ruler.ShowCross = true;
    ruler.HorizontalLines = {{540}};
    ruler.VerticalLines = {{960}, {100}};
    engine::DebugLines::Clear();
    ruler.Draw(1920, 1080);
    // Each line takes two vertices: 4 for the cross, 2 for the horizontal guide and 4 for the two
    // vertical ones.
    EXPECT_EQ(engine::DebugLines::QueuedVertices(), 10u) << "cross, one horizontal and two vertical guides";
}

} // namespace
} // namespace Zarn
