#include "engine/render/camera.h"
#include "engine/render/screen.h"

#include <gtest/gtest.h>

// Projection and frustum tests need no device: targeting runs on frames that are not drawn.

namespace engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::width = 1280;
        Screen::height = 720;
        camera.SetPose({100, 50, -20}, rmath::Euler(10, 30, 0));
    }
    Camera camera;
};

TEST_F(CameraTest, ClipRangeDefaultsToTheGamesRange) {
    Camera fresh;
    EXPECT_EQ(fresh.nearClipPlane, 5.0f);
    EXPECT_EQ(fresh.farClipPlane, 45000.0f);
}

TEST_F(CameraTest, ScreenAndWorldRoundTripInBothProjections) {
    const Vector3 points[] = {{0, 0, 5}, {640, 360, 6}, {10, 700, 1000}, {1279, 1, 44000}};
    for (bool ortho : {false, true}) {
        camera.orthographic = ortho;
        camera.orthographicSize = 300;
        for (const Vector3& screen : points) {
            const Vector3 world = camera.ScreenToWorldPoint(screen);
            ExpectNear(camera.WorldToScreenPoint(world), screen, 0.02f * (1 + screen.z / 1000));
        }
    }
}

TEST_F(CameraTest, PointAheadProjectsToTheCentreWithItsDistance) {
    const Vector3 ahead = rmath::Add(camera.Position(), rmath::Mul(camera.Forward(), 250));
    ExpectNear(camera.WorldToScreenPoint(ahead), {640, 360, 250}, 1e-2f);
    ExpectNear(camera.WorldToViewportPoint(ahead), {0.5f, 0.5f, 250}, 1e-4f);
    // Right of the camera lands right on the screen; up lands up.
    const Vector3 right = rmath::Add(ahead, rmath::Mul(camera.Right(), 10));
    const Vector3 up = rmath::Add(ahead, rmath::Mul(camera.Up(), 10));
    EXPECT_GT(camera.WorldToScreenPoint(right).x, 640);
    EXPECT_GT(camera.WorldToScreenPoint(up).y, 360);
}

TEST_F(CameraTest, ViewportRectAndTargetSizeShapeThePixelRect) {
    camera.rect = {0.5f, 0, 0.5f, 0.5f};
    EXPECT_EQ(camera.PixelRect(), (std::array<int, 4>{640, 0, 640, 360}));
    EXPECT_FLOAT_EQ(camera.Aspect(), 640.0f / 360.0f);
    ExpectNear(camera.ViewportToScreenPoint({0.5f, 0.5f, 1}), {960, 180, 1}, 1e-3f);
}

TEST_F(CameraTest, FrustumTestsSpheresWithoutDrawing) {
    camera.SetPose({0, 0, 0}, {});
    struct Case {
        BoundingSphere sphere;
        bool visible;
    } cases[] = {
        {{{0, 0, 100}, 1}, true},     {{{0, 0, -100}, 1}, false},    {{{0, 0, 2}, 1}, false},
        {{{0, 0, 2}, 4}, true},       {{{0, 0, 46000}, 100}, false}, {{{0, 0, 44000}, 100}, true},
        {{{500, 0, 100}, 10}, false}, {{{0, 0, 45050}, 60}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(camera.IsVisible(c.sphere), c.visible) << c.sphere.position.z << " r " << c.sphere.radius;
}

TEST_F(CameraTest, CustomWorldToCameraMatrixReplacesThePose) {
    camera.SetWorldToCameraMatrix(Mat4::Scale({1, 1, -1}));
    ExpectNear(camera.WorldToViewportPoint({0, 0, 100}), {0.5f, 0.5f, 100}, 1e-4f);
    camera.ResetWorldToCameraMatrix();
    EXPECT_NE(camera.WorldToViewportPoint({0, 0, 100}).z, 100.0f);
}

TEST_F(CameraTest, ObliqueProjectionClipsAtTheGivenPlane) {
    camera.SetPose({0, 10, 0}, {});
    // A water plane at y = 0, in view space: view space is the world shifted down by 10.
    const Mat4 view = camera.WorldToCameraMatrix();
    const Vector3 p = view.MultiplyPoint3x4({0, 0, 0});
    const Vector3 n = rmath::Normalize(view.MultiplyVector({0, 1, 0}));
    camera.SetProjectionMatrix(camera.CalculateObliqueMatrix({n.x, n.y, n.z, -rmath::Dot(p, n)}));
    auto ndcZ = [&](const Vector3& world) {
        const Vector4 clip = camera.ViewProjectionMatrix() * Vector4{world.x, world.y, world.z, 1};
        return clip.z / clip.w;
    };
    EXPECT_LT(ndcZ({0, -5, 100}), -1.0f) << "below the plane is clipped";
    EXPECT_GT(ndcZ({0, 5, 100}), -1.0f);
    EXPECT_LT(ndcZ({0, 5, 100}), 1.0f);
}

} // namespace
} // namespace engine
