/*
 * Reshapes a plain rectangular mesh with the cut-corner effect and checks the result by asking
 * which colour covers chosen points. The fixture builds the four-cornered plate by hand and passes
 * it straight to the effect, so no canvas or frame is needed. A test sets the effect's fields
 * first, then builds, then probes; a field changed after building has no influence on the mesh
 * already made. Vertex counts back up the probes by showing which parts were generated.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/vertex_helper.h"
#include "game/ui/look/cut_corners.h"

#include <gtest/gtest.h>
#include <optional>

namespace Zarn {
namespace {

using engine::Vector2;

// A 200 x 100 plate, centred on its pivot, reshaped by the effect.
class CutCornersTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::RectTransform& rect = engine::RectTransform::Create("Plate");
        rect.SetSizeDelta({200, 100});
        rect.GetGameObject().AddComponent<engine::UIImage>().SetColor({0, 0, 1, 1});
        effect = &rect.GetGameObject().AddComponent<CutCorners>();
        effect->cut = 20;
        effect->lineWidth = 4;
        effect->lineColor = {1, 0, 0, 1};
    }
    void Build() {
        // Clearing first keeps a second build from adding to the reshaped mesh of the first.
        vh.Clear();
        const engine::Color32 fill{0, 0, 255, 255};
        vh.AddVert({-100, -50, 0}, fill, {0, 0});
        vh.AddVert({-100, 50, 0}, fill, {0, 1});
        vh.AddVert({100, 50, 0}, fill, {1, 1});
        vh.AddVert({100, -50, 0}, fill, {1, 0});
        vh.AddTriangle(0, 1, 2);
        vh.AddTriangle(2, 3, 0);
        effect->ModifyMesh(vh);
    }
    // The colour drawn at a point, or none where nothing is.
    std::optional<engine::Color32> At(Vector2 p) const {
        const auto& v = vh.Vertices();
        const auto& index = vh.Indices();
        // Gives twice the signed area of the triangle a, b, c; its sign tells on which side of the
        // line from a to b the point c lies.
        auto side = [](Vector2 a, Vector2 b, Vector2 c) {
            return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        };
        for (std::size_t i = 0; i + 2 < index.size(); i += 3) {
            const Vector2 a{v[index[i]].position.x, v[index[i]].position.y};
            const Vector2 b{v[index[i + 1]].position.x, v[index[i + 1]].position.y};
            const Vector2 c{v[index[i + 2]].position.x, v[index[i + 2]].position.y};
            const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
            // A point is outside only when the signs are mixed, so either winding works and a
            // point on an edge counts as inside. The first triangle hit in index order decides the
            // colour.
            if (!((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0)))
                return v[index[i]].color;
        }
        return std::nullopt;
    }

    CutCorners* effect = nullptr;
    engine::VertexHelper vh;
};

TEST_F(CutCornersTest, TwoCornersAreCutAndTheEdgeIsLined) {
    Build();
    const engine::Color32 fill{0, 0, 255, 255}, line{255, 0, 0, 255};
    struct Case {
        Vector2 point;
        std::optional<engine::Color32> drawn;
    };
    // With a cut of 20, a point is cut away when its distances from the two sides of the corner
    // add up to less than 20: (-97, 40) has 3 + 10 = 13. At (-88, 38) they make 24, which is 4 /
    // 1.414 = 2.8 units inside the slanted edge and so within the line's width of 4. Below the top
    // edge, 2 units in is line and 5 is fill.
    const Case cases[] = {
        {{0, 0}, fill},
        {{-97, 40}, std::nullopt},    // in the top-left cut
        {{97, -40}, std::nullopt},    // in the bottom-right cut
        {{-98, -48}, line},           // the square bottom-left corner, on the line
        {{98, 48}, line},             // the square top-right corner
        {{-100 + 12, 50 - 12}, line}, // on the cut's own line
        {{0, 48}, line},
        {{0, 45}, fill},
    };
    for (const Case& c : cases) {
        const auto drawn = At(c.point);
        EXPECT_EQ(drawn.has_value(), c.drawn.has_value()) << c.point.x << "," << c.point.y;
        // Both must hold a colour before they are dereferenced; a mismatch has already been
        // reported above.
        if (drawn && c.drawn)
            EXPECT_EQ(*drawn, *c.drawn) << c.point.x << "," << c.point.y;
    }
}

TEST_F(CutCornersTest, ASquareCornerAndNoLineAreKept) {
    effect->cutTopLeft = false;
    effect->lineWidth = 0;
    Build();
    const engine::Color32 fill{0, 0, 255, 255};
    EXPECT_EQ(At({-98, 48}), fill) << "the top-left corner stays square";
    // One unit below the top edge, where a line of width 4 would have been drawn.
    EXPECT_EQ(At({0, 49}), fill) << "no line";
    EXPECT_FALSE(At({97, -40}).has_value());
    EXPECT_EQ(vh.CurrentVertCount(), 6) << "the fill alone";
}

TEST_F(CutCornersTest, AHollowFrameDrawsItsLineAndLeavesTheInsideClear) {
    effect->hollow = true;
    Build();
    const engine::Color32 line{255, 0, 0, 255};
    EXPECT_FALSE(At({0, 0}).has_value()) << "the inside shows what lies beneath";
    // Five units in, just past the inner side of the line, so nothing is left of the fill there.
    EXPECT_FALSE(At({0, 45}).has_value());
    EXPECT_EQ(At({0, 48}), line);
    EXPECT_EQ(At({-98, -48}), line);
    EXPECT_FALSE(At({-97, 40}).has_value()) << "the corner is still cut";
    // Two cuts turn the four corners into six, giving six edges with a quad of four vertices each:
    // 6 * 4 = 24.
    EXPECT_EQ(vh.CurrentVertCount(), 24) << "the line's six quads alone";
}

} // namespace
} // namespace Zarn
