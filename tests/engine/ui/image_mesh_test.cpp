/*
 * Checks the vertices an image generates for its sliced, filled and plain types, without drawing
 * anything. A probe subclass hands out the mesh, and small helpers reduce it to column positions
 * or a covered area that can be compared with worked numbers. The image's pivot is at its
 * bottom-left corner, so vertex positions run from zero to the size of the rectangle. Each fill
 * reads the settings the image has at that moment, so a test can change one and fill again.
 */
#include "engine/ui/sprite.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/vertex_helper.h"
#include "tests/engine/ui/ui_fixture.h"

#include <algorithm>
#include <cmath>

namespace engine::testing {
namespace {

/// Exposes the mesh fill of an image.
class ProbeImage : public UIImage {
public:
    // Starts from an empty helper on each call, so vertices from an earlier fill never add to the
    // counts.
    VertexHelper Fill() {
        VertexHelper vh;
        OnPopulateMesh(vh);
        return vh;
    }
};

class ImageMeshTest : public UITest {
protected:
    // Makes a new canvas each time, so a test calls it once and then changes the one image it got.
    ProbeImage& MakeImage(Vector2 size) {
        Canvas& canvas = MakeCanvas();
        RectTransform& rect = Child(canvas.GetRectTransform(), "Image", {0, 0}, size);
        rect.SetPivot({0, 0});
        return Add<ProbeImage>(rect);
    }
    /// A 32 × 32 sprite in the top-right quarter of a 64 × 64 atlas, 8-pixel borders.
    static std::shared_ptr<Sprite> Frame() {
        // Hides the frame-stepping method of the same name in the base fixture, so in these tests
        // the name means the sprite. The sprite's pixels 32 to 64 of 64 give texture coordinates
        // from 0.5 to 1 on both axes.
        return Sprite::Create(Vector2{64, 64}, Rect{32, 32, 32, 32}, {0.5f, 0.5f}, 100.0f, Vector4{8, 8, 8, 8});
    }
};

// Gives the distinct x positions in ascending order, which are the column edges of the mesh.
// Sorting must come first, since unique only drops equal neighbours. Values are compared exactly,
// so edges that differ by a rounding error would count as two.
std::vector<float> Xs(const VertexHelper& vh) {
    std::vector<float> xs;
    for (const UIVertex& v : vh.Vertices())
        xs.push_back(v.position.x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
}

/// Area covered by the mesh's triangles.
float Area(const VertexHelper& vh) {
    // Sums half the absolute cross product of each index triple, so winding does not matter.
    // Triangles that overlap are counted twice, which would show up as too large an area.
    float area = 0;
    const auto& v = vh.Vertices();
    const auto& i = vh.Indices();
    for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
        const Vector3 a = v[i[t]].position, b = v[i[t + 1]].position, c = v[i[t + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

TEST_F(ImageMeshTest, SlicedKeepsCornersAndStretchesTheMiddle) {
    ProbeImage& image = MakeImage({200, 100});
    image.SetSprite(Frame());
    image.SetType(UIImage::Type::Sliced);
    VertexHelper vh = image.Fill();
    // Three columns by three rows of cells with four vertices of their own each. The 8-unit
    // borders put the column edges at 0, 8, 192 and 200.
    EXPECT_EQ(vh.CurrentVertCount(), 9 * 4);
    EXPECT_EQ(Xs(vh), (std::vector<float>{0, 8, 192, 200}));
    // The bottom-left corner cell: 8 × 8 units showing the sprite's 8-pixel corner.
    const UIVertex corner = vh.Vertices()[2]; // its top right
    EXPECT_EQ(corner.position, (Vector3{8, 8, 0}));
    // The sprite starts at pixel 32 of the atlas and its border is 8 wide, so the corner ends at
    // pixel 40 of 64.
    EXPECT_EQ(corner.uv0, (Vector2{40.0f / 64, 40.0f / 64}));

    image.SetFillCenter(false);
    EXPECT_EQ(image.Fill().CurrentVertCount(), 8 * 4);

    // Narrower than both borders: they shrink to share the width.
    image.GetRectTransform().SetSizeDelta({10, 100});
    // The borders need 16 units but only 10 are there, so each shrinks to 5. The middle column has
    // no width left, and its two edges fall together at 5.
    EXPECT_EQ(Xs(image.Fill()), (std::vector<float>{0, 5, 10}));
}

TEST_F(ImageMeshTest, FilledBarsCutPositionAndTexture) {
    ProbeImage& image = MakeImage({200, 100});
    image.SetSprite(Frame());
    image.SetType(UIImage::Type::Filled);
    struct Case {
        UIImage::FillMethod method;
        int origin;
        float amount;
        Vector3 bottomLeft, topRight;
        Vector2 uvBottomLeft, uvTopRight;
    };
    // The position and the texture are cut by the same share. A quarter of 200 units is 50, and a
    // quarter of the sprite's 0.5 to 1 range ends at 0.625. Origin 1 fills from the far side, so
    // the same quarter covers 150 to 200 and 0.875 to 1.
    const Case cases[] = {
        {UIImage::FillMethod::Horizontal, 0, 0.25f, {0, 0, 0}, {50, 100, 0}, {0.5f, 0.5f}, {0.625f, 1}},
        {UIImage::FillMethod::Horizontal, 1, 0.25f, {150, 0, 0}, {200, 100, 0}, {0.875f, 0.5f}, {1, 1}},
        {UIImage::FillMethod::Vertical, 0, 0.5f, {0, 0, 0}, {200, 50, 0}, {0.5f, 0.5f}, {1, 0.75f}},
        {UIImage::FillMethod::Vertical, 1, 0.5f, {0, 50, 0}, {200, 100, 0}, {0.5f, 0.75f}, {1, 1}},
    };
    for (const Case& c : cases) {
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        const VertexHelper vh = image.Fill();
        ASSERT_EQ(vh.CurrentVertCount(), 4);
        EXPECT_EQ(vh.Vertices()[0].position, c.bottomLeft);
        EXPECT_EQ(vh.Vertices()[2].position, c.topRight);
        EXPECT_EQ(vh.Vertices()[0].uv0, c.uvBottomLeft);
        EXPECT_EQ(vh.Vertices()[2].uv0, c.uvTopRight);
    }
    image.SetFillAmount(0);
    EXPECT_EQ(image.Fill().CurrentVertCount(), 0);
}

TEST_F(ImageMeshTest, APlainColourBarFillsItsShareToo) {
    // No sprite is set here, so the cut must also work without a texture.
    ProbeImage& image = MakeImage({200, 100});
    image.SetType(UIImage::Type::Filled);
    image.SetFillMethod(UIImage::FillMethod::Horizontal);
    image.SetFillAmount(0.25f);
    VertexHelper vh = image.Fill();
    ASSERT_EQ(vh.CurrentVertCount(), 4);
    EXPECT_EQ(vh.Vertices()[2].position, Vector3(50, 100, 0));
    image.SetFillAmount(0);
    vh = image.Fill();
    EXPECT_EQ(vh.CurrentVertCount(), 0) << "an empty bar draws nothing";
}

TEST_F(ImageMeshTest, RadialFillsCoverTheirShareOfTheRectangle) {
    ProbeImage& image = MakeImage({100, 100});
    image.SetSprite(Frame());
    image.SetType(UIImage::Type::Filled);
    struct Case {
        UIImage::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float area;
        Vector2 probe; // a point that must be covered
    };
    // The full square is 10000 square units, and the expected area is the amount times that. The
    // probe point tells apart fills of equal area: a quarter of Radial360 from origin 0 covers the
    // bottom-left quadrant clockwise and the bottom-right one counter-clockwise.
    const Case cases[] = {
        // About the bottom-left corner, clockwise from the left edge: half of 90 degrees is
        // the triangle above the diagonal.
        {UIImage::FillMethod::Radial90, 0, true, 0.5f, 5000, {10, 80}},
        {UIImage::FillMethod::Radial90, 0, false, 0.5f, 5000, {80, 10}},
        {UIImage::FillMethod::Radial180, 0, true, 0.5f, 5000, {10, 50}},
        {UIImage::FillMethod::Radial360, 0, true, 0.25f, 2500, {10, 10}},
        {UIImage::FillMethod::Radial360, 0, false, 0.25f, 2500, {90, 10}},
        {UIImage::FillMethod::Radial360, 2, true, 0.75f, 7500, {10, 10}},
        {UIImage::FillMethod::Radial360, 0, true, 1.0f, 10000, {50, 99}},
    };
    for (const Case& c : cases) {
        // Packs the case into one number for the failure message: hundreds for the method, tens
        // for the origin and units for the direction.
        SCOPED_TRACE(static_cast<int>(c.method) * 100 + c.origin * 10 + c.clockwise);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        image.SetFillAmount(c.amount);
        const VertexHelper vh = image.Fill();
        EXPECT_NEAR(Area(vh), c.area, 0.5f);
        bool covered = false;
        const auto& v = vh.Vertices();
        const auto& i = vh.Indices();
        for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
            const Vector3 a = v[i[t]].position, b = v[i[t + 1]].position, d = v[i[t + 2]].position;
            // The sign tells on which side of the edge from p to q the probe lies. A triangle
            // holds the probe when all three signs agree, in either winding, and a zero counts as
            // inside so that points on a shared edge are covered.
            const auto side = [&](Vector3 p, Vector3 q) {
                return (q.x - p.x) * (c.probe.y - p.y) - (q.y - p.y) * (c.probe.x - p.x);
            };
            const float s1 = side(a, b), s2 = side(b, d), s3 = side(d, a);
            covered |= (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
        }
        EXPECT_TRUE(covered);
    }
}

TEST_F(ImageMeshTest, PreserveAspectAndNativeSizeFollowTheSprite) {
    ProbeImage& image = MakeImage({200, 100});
    image.SetSprite(Sprite::Create(Vector2{64, 64}, Rect{0, 0, 32, 16}));
    image.SetPreserveAspect(true);
    const VertexHelper vh = image.Fill();
    EXPECT_EQ(vh.Vertices()[0].position, (Vector3{0, 0, 0}));
    EXPECT_EQ(vh.Vertices()[2].position, (Vector3{200, 100, 0})); // 2:1 already
    image.GetRectTransform().SetSizeDelta({100, 100});
    // A 2:1 picture in a square of 100 keeps the full width and half the height. It rests on the
    // pivot at the bottom, so its top is at 50, where centring would put it at 75.
    EXPECT_EQ(image.Fill().Vertices()[2].position, (Vector3{100, 50, 0}));
    image.SetNativeSize();
    EXPECT_EQ(image.GetRectTransform().GetRect().Size(), (Vector2{32, 16}));
    EXPECT_EQ(image.PreferredWidth(), 32);
}

} // namespace
} // namespace engine::testing
