/*
 * Checks visibility culling in two forms: a culling group that tracks bare spheres, and the
 * visibility callbacks of renderers. The group compares each sphere with its state from the
 * previous Update and sends an event for a change of visibility or distance band. Graphics::Cull
 * does the same for renderers, with the camera's layer mask and per-layer distances added. Both
 * keep state between calls, so the order of updates within a test decides which events are
 * expected.
 */
#include "engine/base/errors.h"
#include "engine/render/culling_group.h"
#include "engine/render/graphics.h"
#include "engine/render/render_fixture.h"

// Culling runs on frames that are not drawn: none of these tests opens a device.

namespace engine::testing {
namespace {

class CullingTest : public CameraSceneTest {
protected:
    void SetUp() override {
        CameraSceneTest::SetUp();
        camera = &MakeCamera();
        group.targetCamera = camera;
        group.SetDistanceReferencePoint(&camera->GetTransform());
        group.SetBoundingDistances(bands);
        group.onStateChanged = [this](const CullingGroupEvent& e) { events.push_back(e); };
    }
    Camera* camera = nullptr;
    CullingGroup group;
    // Two distances make three bands: 0 up to 100, 1 up to 1000, and 2 for everything farther.
    std::vector<float> bands{100, 1000};
    std::vector<CullingGroupEvent> events;
};

TEST_F(CullingTest, ReportsOnlyChangesOfVisibilityAndBand) {
    const std::vector<BoundingSphere> spheres{{{0, 0, 50}, 1}, {{0, 0, -50}, 1}, {{0, 0, 500}, 1}};
    group.SetBoundingSpheres(spheres);
    group.Update();
    // Sphere 1 is behind the camera in band 0: invisible in band 0, as every sphere starts, so
    // it has nothing to report.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].index, 0);
    EXPECT_TRUE(events[0].HasBecomeVisible());
    EXPECT_EQ(events[0].currentDistance, 0);
    EXPECT_EQ(events[1].index, 2);
    EXPECT_EQ(events[1].currentDistance, 1);
    EXPECT_EQ(events[1].previousDistance, 0);
    events.clear();
    // Nothing moved since the last update, so a second one has no change to report.
    group.Update();
    EXPECT_TRUE(events.empty());

    // Half a turn about y swaps front and back, so all three spheres change visibility. The camera
    // stays in place and the bands do not change.
    camera->GetTransform().SetRotation(Quaternion::Euler(0, 180, 0));
    group.Update();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_TRUE(events[0].HasBecomeInvisible());
    EXPECT_TRUE(events[1].HasBecomeVisible());
    EXPECT_TRUE(events[2].HasBecomeInvisible());
    EXPECT_TRUE(group.IsVisible(1));
    EXPECT_EQ(group.GetDistance(2), 1);
}

TEST_F(CullingTest, DistanceBandsCountFromTheSpheresSurfaceToTheReferenceTransform) {
    // The first centre is 150 away, which would be band 1, but its surface is at 150 - 60 = 90 and
    // so in band 0.
    const std::vector<BoundingSphere> spheres{{{0, 0, 150}, 60}, {{0, 0, 5000}, 1}};
    group.SetBoundingSpheres(spheres);
    group.Update();
    EXPECT_EQ(group.GetDistance(0), 0);
    EXPECT_EQ(group.GetDistance(1), 2) << "past the last distance";
    EXPECT_THROW(group.GetDistance(2), IndexError);

    // The reference moves with the camera's object.
    camera->GetTransform().SetPosition({0, 0, 4500});
    group.Update();
    EXPECT_EQ(group.GetDistance(1), 1);
}

TEST_F(CullingTest, NoTargetCameraOrADestroyedOneMeansNothingIsVisible) {
    const std::vector<BoundingSphere> spheres{{{0, 0, 50}, 1}};
    group.SetBoundingSpheres(spheres);
    group.targetCamera = nullptr;
    group.Update();
    EXPECT_FALSE(group.IsVisible(0));
    // The sphere started invisible, so having no camera is not a change and sends nothing.
    EXPECT_TRUE(events.empty());

    group.targetCamera = camera;
    group.Update();
    EXPECT_TRUE(group.IsVisible(0));
    // The group still refers to the camera when its object goes. The next update has to notice
    // this and turn the sphere invisible.
    Object::DestroyImmediate(&camera->GetGameObject());
    group.Update();
    EXPECT_FALSE(group.IsVisible(0));
}

TEST_F(CullingTest, AThrowingListenerIsLoggedAndTheRestStillReport) {
    int calls = 0;
    group.onStateChanged = [&](const CullingGroupEvent&) {
        ++calls;
        throw Error("listener fault");
    };
    const std::vector<BoundingSphere> spheres{{{0, 0, 50}, 1}, {{0, 0, 60}, 1}};
    group.SetBoundingSpheres(spheres);
    // The exception is caught for each event separately: the first throw neither leaves Update nor
    // keeps the second sphere from being reported.
    EXPECT_NO_THROW(group.Update());
    EXPECT_EQ(calls, 2);
}

// A renderer whose bounds a test moves without a mesh.
struct Probe : MeshRenderer {
    BoundingSphere WorldBounds() const override { return {{0, 0, z}, 1}; }
    float z = 100;
};

TEST_F(CameraSceneTest, VisibilityCallbacksFireFromCullingWithoutDrawing) {
    Camera& camera = MakeCamera();
    GameObject& object = GameObject::Create("Probe");
    Probe& probe = object.AddComponent<Probe>();
    std::vector<std::string> seen;
    probe.onBecameVisible = [&] { seen.push_back("visible"); };
    probe.onBecameInvisible = [&] { seen.push_back("invisible"); };

    // Only the first cull finds a change, so the second adds no callback.
    Graphics::Cull();
    Graphics::Cull();
    probe.z = -100;
    Graphics::Cull();
    // The probe is back in front of the camera, but on a layer the mask leaves out. It stays
    // unseen, and no third entry appears.
    probe.z = 100;
    object.SetLayer(3);
    camera.cullingMask = ~(1u << 3);
    Graphics::Cull();
    EXPECT_EQ(seen, (std::vector<std::string>{"visible", "invisible"})) << "the mask reads the object's layer";

    camera.cullingMask = ~0u;
    // The probe's surface is 99 away, beyond a limit of 50 but within the 200 set later.
    camera.layerCullDistances[3] = 50;
    Graphics::Cull();
    EXPECT_FALSE(probe.IsVisible()) << "beyond its layer's cull distance";
    camera.layerCullDistances[3] = 200;
    Graphics::Cull();
    EXPECT_TRUE(probe.IsVisible());

    // Switching it off takes it out of the cull, and it reads as unseen.
    probe.SetEnabled(false);
    EXPECT_FALSE(probe.IsVisible());
    EXPECT_EQ(seen.back(), "invisible");
    Graphics::Cull();
    EXPECT_FALSE(probe.IsVisible());
}

} // namespace
} // namespace engine::testing
