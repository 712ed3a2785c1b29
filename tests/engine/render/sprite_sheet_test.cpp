/*
 * Tests sheet animation in two stages: first the plain arithmetic that turns seconds into a frame
 * and a frame into a texture rectangle, then a sprite played on the headless screen. In the second
 * stage the clock moves only through the fixture's frame calls, while drawing and reading the
 * centre pixel is a separate step. The colour seen there tells which frame is showing.
 */
#include "engine/animation/sprite_sheet_animation.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/render_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"

namespace engine::testing {
namespace {

// A frame number is the elapsed time multiplied by the rate, rounded down. At 0.75 seconds that
// gives 7, which wraps to 3 in a loop of four; without a loop, 0.4 seconds gives 4, past the end,
// so -1. Negative time shows the first frame.
TEST(SpriteSheetFrames, StepAtTheRateAndEndOrWrap) {
    struct Case {
        float seconds;
        bool loop;
        int frame;
    };
    // Four frames at 10 a second: each shows for a tenth of a second.
    const Case cases[] = {{0.0f, false, 0},  {0.099f, false, 0}, {0.1f, false, 1}, {0.35f, false, 3}, {0.4f, false, -1},
                          {7.0f, false, -1}, {0.4f, true, 0},    {0.75f, true, 3}, {-1.0f, false, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(SpriteSheetAnimation::FrameAt(c.seconds, 10.0f, 4, c.loop), c.frame) << c.seconds << " " << c.loop;
    EXPECT_EQ(SpriteSheetAnimation::FrameAt(1.0f, 10.0f, 0, true), -1) << "a sheet without frames shows nothing";
}

// Rectangles hold x, y, width and height with y growing upwards, so the top row of two starts at
// 0.5. Tile 5 of a 4 x 2 sheet is column 1 of the second row, giving x = 0.25 and y = 0.
TEST(SpriteSheetFrames, TilesAreReadAlongRowsFromTheTopLeft) {
    EXPECT_EQ(SpriteSheetAnimation::TileRect(0, 4, 2), (Rect{0.0f, 0.5f, 0.25f, 0.5f}));
    EXPECT_EQ(SpriteSheetAnimation::TileRect(3, 4, 2), (Rect{0.75f, 0.5f, 0.25f, 0.5f}));
    EXPECT_EQ(SpriteSheetAnimation::TileRect(5, 4, 2), (Rect{0.25f, 0.0f, 0.25f, 0.5f}));
}

class SpriteSheetTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Frame(); // the clock's first frame only starts it
        Camera& camera = MakeCamera();
        camera.clearFlags = CameraClearFlags::SolidColor;
        camera.backgroundColor = {0, 0, 0, 1};
        // A 2 x 2 sheet, each frame a block of one colour: red, green, blue, white.
        auto sheet = std::make_shared<Texture2D>(8, 8);
        const Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
        // Integer division picks the block: pixel (5, 2) gives 0 * 2 + 1, green, and (2, 6) gives
        // 1 * 2 + 0, blue. Frame 0 is the top left tile and must show red, so y counts down from
        // the top here.
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x)
                sheet->SetPixel(x, y, colours[(y / 4) * 2 + x / 4]);
        }
        sheet->Apply();
        GameObject& object = GameObject::Create("Burst");
        object.GetTransform().SetPosition({0, 0, 100});
        sprite = &object.AddComponent<SpriteRenderer>();
        sprite->sprite = sheet;
        sprite->size = {40, 40};
        animation = &object.AddComponent<SpriteSheetAnimation>();
        animation->tilesX = animation->tilesY = 2;
        animation->framesPerSecond = 10.0f;
    }

    // Draws without advancing the clock, so looking does not change which frame is due.
    std::uint32_t Seen() {
        Graphics::RenderFrame();
        return HeadlessContext().ReadScreen().Pixel(80, 60);
    }

    SpriteRenderer* sprite = nullptr;
    SpriteSheetAnimation* animation = nullptr;
};

TEST_F(SpriteSheetTest, APlayedSheetShowsEachFrameInTurnThenHides) {
    EXPECT_FALSE(sprite->IsEnabled()) << "nothing shows before it is played";
    animation->Play();
    EXPECT_EQ(Seen(), kRed);
    Frame(0.1);
    EXPECT_EQ(animation->Frame(), 1);
    EXPECT_EQ(Seen(), kGreen);
    Frame(0.1);
    EXPECT_EQ(Seen(), kBlue);
    Frame(0.1);
    EXPECT_EQ(Seen(), 0xFFFFFFFFu);
    // The fourth step brings the time to 0.4 seconds, the end of four frames at 10 a second.
    Frame(0.1);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(Seen(), kBlack) << "a sheet that does not loop is gone after its last frame";

    animation->Play();
    EXPECT_EQ(Seen(), kRed) << "played again, it starts over";
    // No clock step follows, so stopping has to hide the sprite at once.
    animation->Stop();
    EXPECT_EQ(Seen(), kBlack);
}

TEST_F(SpriteSheetTest, ALoopingSheetWrapsAndACopyPlaysOnItsOwn) {
    animation->loop = true;
    animation->Play();
    // Half a second is frame 5, which wraps to 1.
    Frames(5, 0.1);
    EXPECT_EQ(animation->Frame(), 1);
    EXPECT_EQ(Seen(), kGreen);

    GameObject& copy = Object::Instantiate(animation->GetGameObject());
    auto* copied = copy.GetComponent<SpriteSheetAnimation>();
    ASSERT_NE(copied, nullptr);
    // The copy starts from zero while the original is already at 0.5 seconds. One more step puts
    // them at 0.1 and 0.6, frames 1 and 6, and the latter wraps to 2.
    copied->Play();
    Frame(0.1);
    EXPECT_EQ(copied->Frame(), 1);
    EXPECT_EQ(animation->Frame(), 2) << "each copy keeps its own clock";
}

} // namespace
} // namespace engine::testing
