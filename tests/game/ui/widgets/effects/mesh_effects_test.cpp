/*
 * Hands triangle lists straight to the mesh effects and checks the vertices that come back, with
 * nothing drawn. The fixture makes a canvas for each test, and the test adds a child rect, an
 * image and then the effect under test. Stacked pictures lengthen the list, while the scanning
 * light turns the image's quad into a narrow band. The sweep test lets frames drive the light, and
 * the last test checks the measurements the effects' base classes offer.
 */
#include "engine/scene/game_object.h"
#include "engine/ui/vertex_helper.h"
#include "game/ui/widgets/effects/scanning_light.h"
#include "game/ui/widgets/effects/stacked_pictures.h"
#include "game/ui/widgets/effects/ui_base_effect.h"
#include "game/ui/widgets/effects/ui_rect_transform.h"
#include "tests/engine/ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

using engine::Color32;
using engine::RectTransform;
using engine::UIVertex;
using engine::Vector2;
using engine::Vector3;

/// An effect with nothing to rewrite, to read the base's measurements.
class MeasuringEffect : public UIBaseEffect {
public:
    void ModifyMesh(engine::VertexHelper&) override {}
};

class MeshEffectsTest : public engine::testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = &MakeCanvas();
    }

    /// One quad as a triangle list, the way an image gives it.
    static std::vector<UIVertex> Quad(float w, float h, std::uint8_t alpha) {
        const Color32 c{255, 255, 255, alpha};
        // Corners lie around the origin, so a 100 by 100 quad runs from -50 to 50 on both axes.
        const UIVertex bl{{-w / 2, -h / 2, 0}, c, {0, 0}}, tl{{-w / 2, h / 2, 0}, c, {0, 1}};
        const UIVertex tr{{w / 2, h / 2, 0}, c, {1, 1}}, br{{w / 2, -h / 2, 0}, c, {1, 0}};
        // Two triangles share the diagonal, so four corners take six entries. Entry 0 is the
        // bottom left and entry 3 the top right, and the tests index by this order.
        return {bl, tl, tr, tr, br, bl};
    }

    engine::Canvas* canvas = nullptr;
};

TEST_F(MeshEffectsTest, StackedPicturesDrawTheFurthestFaintestCopyFirst) {
    RectTransform& rect = Child(canvas->GetRectTransform(), "Stack", {0, 0}, {100, 100});
    Add<engine::UIImage>(rect);
    auto& stack = Add<StackedPictures>(rect);
    stack.hierarchy = 3;
    stack.offset = {15, 15};
    stack.ahpla = 40;
    std::vector<UIVertex> list = Quad(100, 100, 255);
    stack.ModifyVertices(list);
    // Three copies and the picture itself make four quads of six entries.
    ASSERT_EQ(list.size(), 24u);
    // Copy n moves by 15n and loses 40n of alpha: the third moves 45 and has 255 - 120 = 135. The
    // untouched picture is last in the list, so it is drawn over its copies.
    const struct {
        float shift;
        std::uint8_t alpha;
    } blocks[] = {{45, 135}, {30, 175}, {15, 215}, {0, 255}};
    for (std::size_t b = 0; b < 4; ++b) {
        EXPECT_FLOAT_EQ(list[b * 6].position.x, -50 + blocks[b].shift) << "block " << b;
        EXPECT_FLOAT_EQ(list[b * 6].position.y, -50 + blocks[b].shift) << "block " << b;
        // Entry 3 opens the quad's second triangle, so both triangles of a block are looked at.
        EXPECT_EQ(list[b * 6 + 3].color.a, blocks[b].alpha) << "block " << b;
        EXPECT_EQ(list[b * 6 + 3].uv0, (Vector2{1, 1})) << "texture points stay";
    }
}

TEST_F(MeshEffectsTest, StackedPicturesFadeTranslucentCopiesToNothingInsteadOfWrapping) {
    RectTransform& rect = Child(canvas->GetRectTransform(), "Stack", {0, 0}, {100, 100});
    Add<engine::UIImage>(rect);
    auto& stack = Add<StackedPictures>(rect);
    stack.ahpla = 40;
    std::vector<UIVertex> list = Quad(100, 100, 100);
    stack.ModifyVertices(list);
    // The number of copies is left at its default here, and 24 entries show that it is three.
    ASSERT_EQ(list.size(), 24u);
    EXPECT_EQ(list[0].color.a, 0) << "100 − 120 stops at 0, it does not wrap to 236";
    // The nearer copies still have alpha left: 100 - 80 = 20, then 100 - 40 = 60.
    EXPECT_EQ(list[6].color.a, 20);
    EXPECT_EQ(list[12].color.a, 60);
    EXPECT_EQ(list[18].color.a, 100);
}

TEST_F(MeshEffectsTest, ScanningLightBandTouchesTheEndsAndMirrorsOnTheWayUp) {
    RectTransform& rect = Child(canvas->GetRectTransform(), "Light", {0, 0}, {200, 50});
    Add<engine::UIImage>(rect);
    auto& light = Add<ScanningLight>(rect);
    light.SetSize(10);
    light.SetAlpha(0.5f);
    auto xs = [](const std::vector<UIVertex>& l) {
        float lo = l[0].position.x, hi = lo;
        // Looks at the first quad only, which is where the band is.
        for (std::size_t i = 0; i < 6; ++i) {
            lo = std::min(lo, l[i].position.x);
            hi = std::max(hi, l[i].position.x);
        }
        return std::pair{lo, hi};
    };
    // With size 10 the band is 20 wide on this 200 wide image. Its centre therefore runs from -90
    // to 90, not from -100 to 100, and the band never leaves the image at either end.
    for (const auto& [range, lo, hi] : {std::tuple{-1.0f, -100.0f, -80.0f}, std::tuple{1.0f, 80.0f, 100.0f}}) {
        light.SetRange(range);
        std::vector<UIVertex> list = Quad(200, 50, 255);
        light.ApplyNewVertexInfo(list);
        EXPECT_FLOAT_EQ(xs(list).first, lo) << "range " << range;
        EXPECT_FLOAT_EQ(xs(list).second, hi) << "range " << range;
        EXPECT_FLOAT_EQ(list[1].position.y - list[0].position.y, 50) << "the band is the image's full height";
        // Half of 255 is 127.5, which rounds up to 128.
        EXPECT_EQ(list[0].color.a, 128) << "the band takes its own alpha";
    }

    // Mirrored while the range grows, not while it shrinks: vertex 0 (−1, −1) swaps sides.
    light.flippingData = {Flipping::None, true, Flipping::Horizontal, Flipping::None};
    // Direction comes from the change between two ranges, so one call would not settle it: -1 to 0
    // grows, and the later step from 0 to -0.5 shrinks.
    light.SetRange(-1);
    light.SetRange(0);
    std::vector<UIVertex> up = Quad(200, 50, 255);
    light.ApplyNewVertexInfo(up);
    // At range 0 the band is centred on 0, so the sign of x alone tells whether vertex 0 changed
    // sides.
    EXPECT_GT(up[0].position.x, 0) << "growing: mirrored";
    light.SetRange(-0.5f);
    std::vector<UIVertex> down = Quad(200, 50, 255);
    light.ApplyNewVertexInfo(down);
    // At -0.5 the whole band lies left of 0, so the vertex has to be compared with the band's own
    // centre.
    EXPECT_LT(down[0].position.x, light.BandCentre().x) << "shrinking: as drawn";

    // Too few vertices, or a graphic that is not an image, stay as they are.
    std::vector<UIVertex> five = Quad(200, 50, 255);
    // Five entries no longer make two whole triangles.
    five.pop_back();
    const auto before = five;
    light.ApplyNewVertexInfo(five);
    EXPECT_EQ(five[0].position, before[0].position);
}

TEST_F(MeshEffectsTest, ScanningLightSweepsFromTheStartThenRests) {
    RectTransform& rect = Child(canvas->GetRectTransform(), "Light", {0, 0}, {200, 50});
    // Kept inactive until both times are set, so the first sweep already runs with them.
    rect.GetGameObject().SetActive(false);
    Add<engine::UIImage>(rect);
    auto& light = Add<ScanningLight>(rect);
    light.duration = 1;
    light.PuaseTime = 1;
    rect.GetGameObject().SetActive(true);
    Frame(0.02);
    EXPECT_LT(light.GetRange(), -0.9f) << "a sweep begins at the −1 end";
    // About 0.62 s into a sweep of 1 s.
    Frames(30, 0.02);
    EXPECT_GT(light.GetRange(), -0.5f);
    EXPECT_GT(light.GetAlpha(), 0.3f) << "fading in on the way";
    Frames(30, 0.02);
    // Now at about 1.42 s: the sweep ended at 1 s and the rest lasts until 2 s.
    Frames(10, 0.02);
    EXPECT_FLOAT_EQ(light.GetAlpha(), 0) << "resting between sweeps, unseen";
    // This leads to about 2.62 s, well inside the second sweep.
    Frames(60, 0.02);
    EXPECT_GT(light.GetRange(), -0.9f) << "the next sweep follows the rest";
    rect.GetGameObject().SetActive(false);
    const float paused = light.GetRange();
    Frames(10, 0.02);
    EXPECT_FLOAT_EQ(light.GetRange(), paused) << "disabled, the sweep waits";
}

TEST_F(MeshEffectsTest, BasesMeasureCornersAroundTheCentreAndThePivot) {
    RectTransform& rect = Child(canvas->GetRectTransform(), "Box", {10, 20}, {100, 50});
    Add<engine::UIImage>(rect);
    auto& effect = Add<MeasuringEffect>(rect);
    auto& plain = Add<UIRectTransform>(rect);
    const auto world = effect.GetWouldCorners();
    // The centre is measured and not written out, so the corners are checked as half the size, 50
    // and 25, either side of it.
    const Vector2 centre = effect.GetPosition();
    EXPECT_EQ(world[0], (Vector3{centre.x - 50, centre.y - 25, 0}));
    EXPECT_EQ(world[2], (Vector3{centre.x + 50, centre.y + 25, 0}));
    EXPECT_EQ(effect.GetRectCorners()[0], (Vector2{-50, -25}));
    EXPECT_EQ(effect.GetRectCorners()[2], (Vector2{50, 25}));
    EXPECT_FLOAT_EQ(effect.GetScaleFactor(), canvas->GetScaleFactor());

    rect.SetPivot({0, 0});
    EXPECT_EQ(plain.GetRectCenter(), (Vector2{50, 25}));
    // Around this pivot the rect runs from (0, 0) to (100, 50). Adding the centre (50, 25) gives
    // (50, 25) to (150, 75), listed clockwise from the bottom left.
    const std::array<Vector2, 4> shifted{{{50, 25}, {50, 75}, {150, 75}, {150, 25}}};
    EXPECT_EQ(plain.GetRectCorners(), shifted) << "the pivot shift comes on top of the local centre";
}

} // namespace
} // namespace Zarn
