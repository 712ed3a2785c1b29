/*
 * Checks the camera's projection, frustum test, matrices and copying on a screen of 1280 by 720,
 * whose centre is (640, 360). Each test starts with a camera at a tilted, off-centre pose, which
 * Place or a custom matrix can replace. Projected points carry their distance ahead of the camera
 * in z, in both viewport and screen space. Poses are read through the transform hierarchy, so a
 * parent's move shows in the very next projection.
 */
#include "engine/render/render_fixture.h"

// Projection and frustum tests need no device: targeting runs on frames that are not drawn.

namespace engine::testing {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class CameraTest : public CameraSceneTest {
protected:
    void SetUp() override {
        CameraSceneTest::SetUp();
        camera = &MakeCamera({100, 50, -20}, Quaternion::Euler(10, 30, 0));
    }
    void Place(Vector3 position, Quaternion rotation) {
        camera->GetTransform().SetPosition(position);
        camera->GetTransform().SetRotation(rotation);
    }
    Camera* camera = nullptr;
};

TEST_F(CameraTest, ClipRangeDefaultsToTheGamesRange) {
    const Camera& fresh = MakeCamera();
    EXPECT_EQ(fresh.nearClipPlane, 5.0f);
    EXPECT_EQ(fresh.farClipPlane, 45000.0f);
}

TEST_F(CameraTest, ScreenAndWorldRoundTripInBothProjections) {
    // The depths stay inside the clip range of 5 to 45000, from the near plane itself to 44000,
    // close to the far one.
    const Vector3 points[] = {{0, 0, 5}, {640, 360, 6}, {10, 700, 1000}, {1279, 1, 44000}};
    for (bool ortho : {false, true}) {
        camera->orthographic = ortho;
        camera->orthographicSize = 300;
        for (const Vector3& screen : points) {
            const Vector3 world = camera->ScreenToWorldPoint(screen);
            // The tolerance grows with depth because float error does: about 0.02 at a depth of 5
            // and 0.9 at 44000.
            ExpectNear(camera->WorldToScreenPoint(world), screen, 0.02f * (1 + screen.z / 1000));
        }
    }
}

TEST_F(CameraTest, PointAheadProjectsToTheCentreWithItsDistance) {
    const Vector3 ahead = camera->Position() + camera->Forward() * 250;
    ExpectNear(camera->WorldToScreenPoint(ahead), {640, 360, 250}, 1e-2f);
    ExpectNear(camera->WorldToViewportPoint(ahead), {0.5f, 0.5f, 250}, 1e-4f);
    // Right of the camera lands right on the screen; up lands up.
    const Vector3 right = ahead + camera->Right() * 10;
    const Vector3 up = ahead + camera->Up() * 10;
    EXPECT_GT(camera->WorldToScreenPoint(right).x, 640);
    EXPECT_GT(camera->WorldToScreenPoint(up).y, 360);
}

TEST_F(CameraTest, ViewportRectAndTargetSizeShapeThePixelRect) {
    // The rect is given in fractions of the target: x starts at 0.5 * 1280 = 640, and the size is
    // 640 by 360. The middle of that viewport is therefore the screen point (640 + 320, 180).
    camera->rect = {0.5f, 0, 0.5f, 0.5f};
    EXPECT_EQ(camera->PixelRect(), (std::array<int, 4>{640, 0, 640, 360}));
    EXPECT_FLOAT_EQ(camera->Aspect(), 640.0f / 360.0f);
    ExpectNear(camera->ViewportToScreenPoint({0.5f, 0.5f, 1}), {960, 180, 1}, 1e-3f);
}

TEST_F(CameraTest, FrustumTestsSpheresWithoutDrawing) {
    Place({0, 0, 0}, Quaternion::Identity());
    // A sphere counts as visible when part of it reaches into the frustum. With the near plane at
    // 5, a sphere at 2 with radius 1 ends at 3 and is out, while radius 4 reaches 6 and is in. At
    // the far plane, 45050 - 60 = 44990 is still inside 45000, but 46000 - 100 = 45900 is not.
    struct Case {
        BoundingSphere sphere;
        bool visible;
    } cases[] = {
        {{{0, 0, 100}, 1}, true},     {{{0, 0, -100}, 1}, false},    {{{0, 0, 2}, 1}, false},
        {{{0, 0, 2}, 4}, true},       {{{0, 0, 46000}, 100}, false}, {{{0, 0, 44000}, 100}, true},
        {{{500, 0, 100}, 10}, false}, {{{0, 0, 45050}, 60}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(camera->IsVisible(c.sphere), c.visible) << c.sphere.position.z << " r " << c.sphere.radius;
}

TEST_F(CameraTest, CustomWorldToCameraMatrixReplacesThePose) {
    // View space looks along -z, so flipping z alone describes a camera at the origin facing +z.
    // The world point at z = 100 is then 100 ahead, whatever the transform says.
    camera->SetWorldToCameraMatrix(Matrix4x4::Scale({1, 1, -1}));
    ExpectNear(camera->WorldToViewportPoint({0, 0, 100}), {0.5f, 0.5f, 100}, 1e-4f);
    camera->ResetWorldToCameraMatrix();
    // After the reset the transform counts again, and from SetUp's pose the same point lies at
    // another depth.
    EXPECT_NE(camera->WorldToViewportPoint({0, 0, 100}).z, 100.0f);
}

TEST_F(CameraTest, ObliqueProjectionClipsAtTheGivenPlane) {
    Place({0, 10, 0}, Quaternion::Identity());
    // A water plane at y = 0, in view space: view space is the world shifted down by 10.
    const Matrix4x4 view = camera->WorldToCameraMatrix();
    // The point is transformed with translation and the normal without, since a direction must not
    // be shifted. Here p is (0, -10, 0) and n is (0, 1, 0), which gives the plane (0, 1, 0, 10) in
    // view space.
    const Vector3 p = view.MultiplyPoint3x4({0, 0, 0});
    const Vector3 n = view.MultiplyVector({0, 1, 0}).Normalized();
    camera->SetProjectionMatrix(camera->CalculateObliqueMatrix({n.x, n.y, n.z, -Vector3::Dot(p, n)}));
    // After the divide by w, depth runs from -1 at the near plane to 1 at the far one. The oblique
    // matrix puts the near plane on the water, so a point under it falls below -1.
    auto ndcZ = [&](const Vector3& world) {
        const Vector4 clip = camera->ViewProjectionMatrix() * Vector4{world.x, world.y, world.z, 1};
        return clip.z / clip.w;
    };
    EXPECT_LT(ndcZ({0, -5, 100}), -1.0f) << "below the plane is clipped";
    EXPECT_GT(ndcZ({0, 5, 100}), -1.0f);
    EXPECT_LT(ndcZ({0, 5, 100}), 1.0f);
}

TEST_F(CameraTest, ACameraMovedThroughItsHierarchyProjectsFromItsWorldPose) {
    // A chase camera on a boom: the plane turns and climbs, the camera never moves by itself.
    GameObject& plane = GameObject::Create("Plane");
    GameObject& boom = GameObject::Create("Boom", &plane.GetTransform());
    boom.GetTransform().SetLocalPosition({0, 5, -30});
    Camera& chase = boom.AddComponent<Camera>();
    plane.GetTransform().SetPosition({1000, 200, 0});
    // A quarter turn about y takes local +z to world +x, so the boom's offset (0, 5, -30) becomes
    // (-30, 5, 0). Added to the plane's position, that is (970, 205, 0), and a target at x = 1100
    // is 130 ahead.
    plane.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));

    // The boom now sits 30 behind the plane along the world's −x, looking along +x.
    ExpectNear(chase.Position(), {970, 205, 0}, 1e-3f);
    ExpectNear(chase.Forward(), Vector3::Right(), 1e-5f);
    ExpectNear(chase.WorldToScreenPoint({1100, 205, 0}), {640, 360, 130}, 1e-2f);
    EXPECT_TRUE(chase.IsVisible({{1100, 205, 0}, 1}));
    EXPECT_FALSE(chase.IsVisible({{900, 205, 0}, 1})) << "behind the camera";

    // The projection follows the next move at once, with no frame in between.
    plane.GetTransform().Translate({0, 0, 50});
    ExpectNear(chase.Position(), {1020, 205, 0}, 1e-3f);
    ExpectNear(chase.WorldToViewportPoint({1100, 205, 0}), {0.5f, 0.5f, 80}, 1e-4f);
    // Scale on a parent moves the camera but does not shrink what it sees.
    plane.GetTransform().SetLocalScale({2, 2, 2});
    ExpectNear(chase.WorldToViewportPoint(chase.Position() + chase.Forward() * 100), {0.5f, 0.5f, 100}, 1e-3f);
}

TEST_F(CameraTest, CopyFromTakesSettingsAndPoseButStaysItsOwn) {
    camera->fieldOfView = 35;
    camera->depth = 4;
    camera->AddPreCullHook([](Camera&) {});
    Camera& copy = MakeCamera({}, Quaternion::Identity(), "Copy");
    // Disabled before the copy, so that the enabled state of the source would show if CopyFrom
    // took it over.
    copy.SetEnabled(false);
    copy.CopyFrom(*camera);
    EXPECT_EQ(copy.fieldOfView, 35);
    EXPECT_EQ(copy.depth, 4);
    ExpectNear(copy.Position(), camera->Position(), 1e-4f);
    EXPECT_FALSE(copy.IsEnabled());
    EXPECT_TRUE(copy.PreCullHooks().empty());

    // Cloning keeps the settings too, but hooks stay with the camera they were added to.
    const Camera& clone = Object::Instantiate(*camera);
    EXPECT_EQ(clone.fieldOfView, 35);
    EXPECT_TRUE(clone.PreCullHooks().empty());
    EXPECT_NE(&clone, camera);
}

} // namespace
} // namespace engine::testing
