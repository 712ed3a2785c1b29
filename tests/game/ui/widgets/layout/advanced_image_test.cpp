/*
 * Examines the vertices an image generates when mirrored, flipped, sliced or cut to its borders,
 * and the areas in which it accepts touches. The mesh tests fill a vertex helper directly and
 * judge it by vertex count, by the u found at a given x and by total triangle area, which together
 * show where the art lands and that no part is covered twice. The touch tests either question the
 * image itself or go through the event system, where an enlarged hit area is a separate graphic
 * that can win the raycast.
 */
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/sprite.h"
#include "engine/ui/vertex_helper.h"
#include "game/ui/widgets/layout/advanced_image.h"
#include "game/ui/widgets/layout/empty_graphic.h"
#include "tests/engine/ui/controls_fixture.h"

#include <algorithm>
#include <cmath>

namespace Zarn {
namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector4;

/// Exposes the mesh an image fills.
class ProbeImage : public AdvancedImage {
public:
    engine::VertexHelper Fill() {
        engine::VertexHelper vh;
        OnPopulateMesh(vh);
        return vh;
    }
};

/// The u of every vertex at x, which must all agree.
float UAt(const engine::VertexHelper& vh, float x) {
    // NaN stands for "no vertex yet". If none lies at x it is also the result, and since NaN
    // equals nothing, the caller's comparison fails instead of passing by chance.
    float u = NAN;
    for (const engine::UIVertex& v : vh.Vertices())
        if (std::abs(v.position.x - x) < 1e-3f) {
            if (!std::isnan(u))
                EXPECT_FLOAT_EQ(v.uv0.x, u) << "at x " << x;
            u = v.uv0.x;
        }
    return u;
}

// Adds up the triangles' areas by half the cross product of two edges. The absolute value makes
// winding irrelevant, and overlapping triangles count twice, so a mirrored mesh matching the
// rect's area has no doubled halves.
float Area(const engine::VertexHelper& vh) {
    float area = 0;
    const auto& v = vh.Vertices();
    const auto& i = vh.Indices();
    // Written as t + 2 < size because size is unsigned: for an empty mesh, size - 2 would wrap
    // round to a huge number.
    for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
        const Vector2 a{v[i[t]].position.x, v[i[t]].position.y};
        const Vector2 b{v[i[t + 1]].position.x, v[i[t + 1]].position.y};
        const Vector2 c{v[i[t + 2]].position.x, v[i[t + 2]].position.y};
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

class AdvancedImageTest : public engine::testing::ControlsTest {
protected:
    /// An image with its lower-left corner at its pivot, so local x runs 0 ... width.
    ProbeImage& MakeImage(Vector2 size) {
        RectTransform& rect = Child(canvas->GetRectTransform(), "Image", {0, 0}, size);
        rect.SetPivot({0, 0});
        ProbeImage& image = Add<ProbeImage>(rect);
        image.SetSprite(Art());
        return image;
    }
    /// 64 × 32 pixels in the lower-left quarter of a 128 × 64 atlas (u 0 ... 0.5), one pixel a
    /// unit on the reference canvas, 8-pixel borders.
    static std::shared_ptr<engine::Sprite> Art() {
        return engine::Sprite::Create(Vector2{128, 64}, engine::Rect{0, 0, 64, 32}, {0.5f, 0.5f}, 100.0f,
                                      Vector4{8, 8, 8, 8});
    }
};

TEST_F(AdvancedImageTest, AHorizontalMirrorRepeatsTheArtReversedInTheRightHalf) {
    ProbeImage& image = MakeImage({200, 50});
    image.SetHorizontalMirror(true);
    const engine::VertexHelper vh = image.Fill();
    EXPECT_FLOAT_EQ(UAt(vh, 0), 0);
    // The seam at x 100 shows the art's right edge, u 64 / 128 = 0.5. From there u runs back to 0,
    // so both outer edges show the art's left edge.
    EXPECT_FLOAT_EQ(UAt(vh, 100), 0.5f);
    EXPECT_FLOAT_EQ(UAt(vh, 200), 0);
    EXPECT_FLOAT_EQ(Area(vh), 200 * 50);
}

TEST_F(AdvancedImageTest, AFlipReversesTheTextureInTheSameGeometry) {
    ProbeImage& image = MakeImage({200, 50});
    image.SetHorizontalFlip(true);
    const engine::VertexHelper vh = image.Fill();
    // Still one plain quad: a flip only swaps the texture coordinates, where a mirror needs extra
    // vertices at the seam.
    EXPECT_EQ(vh.CurrentVertCount(), 4);
    EXPECT_FLOAT_EQ(UAt(vh, 0), 0.5f);
    EXPECT_FLOAT_EQ(UAt(vh, 200), 0);
}

TEST_F(AdvancedImageTest, FillBordersWithoutACentreDrawOnlyTheFrame) {
    ProbeImage& image = MakeImage({200, 50});
    image.SetFillCenter(false);
    EXPECT_EQ(image.Fill().CurrentVertCount(), 0);
    // The first and third components are the left and right bars as fractions of the width: 0.1 of
    // 200 is 20 units each. Two quads make the 8 vertices, and u at x 20 is a tenth of the art's
    // 0.5.
    image.SetFillBorders({0.1f, 0, 0.1f, 0});
    const engine::VertexHelper vh = image.Fill();
    EXPECT_EQ(vh.CurrentVertCount(), 8);
    EXPECT_FLOAT_EQ(Area(vh), 2 * 20 * 50);
    EXPECT_FLOAT_EQ(UAt(vh, 20), 0.05f);
}

TEST_F(AdvancedImageTest, ASlicedMirrorGivesTheRightColumnTheLeftBorderReversed) {
    ProbeImage& image = MakeImage({200, 100});
    image.SetType(engine::UIImage::Type::Sliced);
    image.SetHorizontalMirror(true);
    const engine::VertexHelper vh = image.Fill();
    // Left and right columns are plain quads; the middle column is split and mirrored.
    EXPECT_EQ(vh.CurrentVertCount(), 3 * 4 + 3 * 6 + 3 * 4);
    // The 8-pixel border ends at u 8 / 128. At x 192 the right column starts with this inner u and
    // ends with the outer one at 200, the left column in reverse.
    const float outer = 0, inner = 8.0f / 128;
    EXPECT_FLOAT_EQ(UAt(vh, 0), outer);
    EXPECT_FLOAT_EQ(UAt(vh, 8), inner);
    EXPECT_FLOAT_EQ(UAt(vh, 192), inner);
    EXPECT_FLOAT_EQ(UAt(vh, 200), outer);
    EXPECT_FLOAT_EQ(Area(vh), 200 * 100);
}

TEST_F(AdvancedImageTest, NativeSizeDoublesEachMirroredSide) {
    ProbeImage& image = MakeImage({10, 10});
    image.SetHorizontalMirror(true);
    image.SetVerticalMirror(true);
    image.SetNativeSize();
    EXPECT_EQ(image.GetRectTransform().GetSizeDelta(), (Vector2{128, 64}));
}

TEST_F(AdvancedImageTest, HidingCullsButKeepsTheObjectAndItsTouches) {
    ProbeImage& image = MakeImage({100, 100});
    Frame();
    image.SetVisible(false);
    EXPECT_TRUE(image.GetCanvasRenderer().cull);
    EXPECT_TRUE(image.GetGameObject().IsActiveInHierarchy());
    // The canvas centre is at (960, 540) on screen and the image's lower-left corner sits there,
    // so this point is the middle of its 100 by 100 area.
    EXPECT_TRUE(image.Raycast({960 + 50, 540 + 50}, nullptr));
    image.SetVisible(true);
    EXPECT_FALSE(image.GetCanvasRenderer().cull);
}

class AdvancedImageHitTest : public AdvancedImageTest {
protected:
    // Builds a 100 by 50 image. The object stays inactive while the hit settings are written, so
    // they are in place when the image is first enabled and decides whether to make an enlarged
    // area.
    AdvancedImage& MakeTouchImage(bool spriteHitArea) {
        RectTransform& rect = Child(canvas->GetRectTransform(), "Icon", {0, 0}, {100, 50});
        rect.GetGameObject().SetActive(false);
        AdvancedImage& image = Add<AdvancedImage>(rect);
        image.hitScale = {2, 1};
        image.useSpriteHitArea = spriteHitArea;
        rect.GetGameObject().SetActive(true);
        Frame();
        return image;
    }

    // Sends a point through the whole event system and returns the front-most object hit, or null
    // when nothing is there. This finds the separate hit graphic, which asking the image alone
    // would miss.
    engine::GameObject* HitAt(Vector2 at) {
        engine::PointerEventData data;
        data.position = Screen(at);
        std::vector<engine::RaycastResult> results;
        system->RaycastAll(data, results);
        return results.empty() ? nullptr : results.front().gameObject.Get();
    }
};

TEST_F(AdvancedImageHitTest, AnEnlargedAreaCatchesTouchesBesideTheImage) {
    AdvancedImage& image = MakeTouchImage(false);
    ASSERT_NE(image.GetExpandGraphic(), nullptr);
    EXPECT_EQ(image.GetExpandGraphic()->GetGameObject().GetName(), "Expand Hit Area For (Icon)");
    EXPECT_EQ(image.GetExpandGraphic()->GetRectTransform().GetSizeDelta(), (Vector2{200, 50}));
    // The image reaches 50 units from its centre and the doubled area 100, so 90 lands only on the
    // enlarged area and 110 is outside both.
    EXPECT_EQ(HitAt({90, 0}), &image.GetExpandGraphic()->GetGameObject());
    EXPECT_EQ(HitAt({110, 0}), nullptr);
    // It follows the image's size.
    image.GetRectTransform().SetSizeDelta({60, 50});
    EXPECT_EQ(image.GetExpandGraphic()->GetRectTransform().GetSizeDelta(), (Vector2{120, 50}));
}

TEST_F(AdvancedImageHitTest, ASpriteHitAreaReplacesTheEnlargedArea) {
    AdvancedImage& image = MakeTouchImage(true);
    EXPECT_EQ(image.GetExpandGraphic(), nullptr);
    // The point that hit in the test before now misses, because no enlarged graphic was made even
    // though hitScale is still 2.
    EXPECT_EQ(HitAt({90, 0}), nullptr);
}

TEST_F(AdvancedImageTest, TheSpriteMeshDecidesTouchesWithEdgesInside) {
    ProbeImage& image = MakeImage({64, 32});
    // Centred, so local points share their origin with the sprite's pivot.
    image.GetRectTransform().SetPivot({0.5f, 0.5f});
    // A triangle over the lower-left half of the sprite, in units about its pivot.
    auto art = Art();
    // At 100 pixels a unit, 0.32 and 0.16 become 32 and 16 in the image's local space. The long
    // edge runs from (-32, 16) to (32, -16) through the origin.
    art->SetMesh({{-0.32f, -0.16f}, {-0.32f, 0.16f}, {0.32f, -0.16f}}, {{0, 0}, {0, 0.5f}, {0.5f, 0}}, {0, 1, 2});
    image.SetSprite(art);
    image.useSpriteHitArea = true;
    struct Case {
        Vector2 local;
        bool hit;
    };
    // (-20, -10) is below the long edge and (20, 10) above it. (0, 0) lies on that edge and (-32,
    // 0) on the left one, and both count as hits; one unit further left does not.
    for (const Case& c : {Case{{-20, -10}, true}, Case{{20, 10}, false}, Case{{0, 0}, true}, Case{{-32, 0}, true},
                          Case{{-33, 0}, false}}) {
        EXPECT_EQ(image.IsRaycastSprite(c.local), c.hit) << c.local.x << ", " << c.local.y;
    }
    image.SetSprite(nullptr);
    // Without a sprite there is no mesh to test, so even the point that hit a moment ago is
    // refused.
    EXPECT_FALSE(image.IsRaycastSprite({0, 0}));
}

TEST_F(AdvancedImageTest, AColliderTestNeedsACamera) {
    ProbeImage& image = MakeImage({64, 32});
    image.useCollider2D = true;
    EXPECT_FALSE(image.IsRaycastLocationValid({960, 540}, nullptr));
}

} // namespace
} // namespace Zarn
