#include "engine/render/frame_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/render_fixture.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/time.h"

#include <algorithm>

// Cameras and renderers as components: they follow their object's transform, take part while
// enabled on an active object, and draw on their object's layer, through the frame loop's
// drawing stage.

namespace engine::testing {
namespace {

bool Registered(const Renderer& renderer) {
    const auto& all = Renderer::AllRenderers();
    return std::find(all.begin(), all.end(), &renderer) != all.end();
}

bool Registered(const Camera& camera) {
    const auto& all = Camera::AllCameras();
    return std::find(all.begin(), all.end(), &camera) != all.end();
}

/// Moves its object along +x in the frame hook, before trails lay their points.
class Mover : public Component {
public:
    float speed = 100;

protected:
    void OnFrame() override { GetTransform().Translate({speed * Time::DeltaTime(), 0, 0}, Space::World); }
};

class RenderComponentTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        camera = &MakeCamera();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = {0, 0, 0, 1};
        drawing = std::make_unique<FrameRenderer>(*engine);
        drawing->CaptureNextFrame([this](const Image& image) { shot = image; });
    }
    void TearDown() override {
        drawing.reset();
        RenderTest::TearDown();
    }
    /// Runs a frame through the engine and returns what it drew.
    Image Drawn() {
        drawing->CaptureNextFrame([this](const Image& image) { shot = image; });
        Frame();
        return shot;
    }

    Camera* camera = nullptr;
    std::unique_ptr<FrameRenderer> drawing;
    Image shot;
};

TEST_F(RenderComponentTest, RenderersDrawWhereTheirTransformPutsThem) {
    MeshRenderer& quad = MakeQuad({1, 0, 0, 1}, {0, 0, 100}, 20);
    EXPECT_EQ(Drawn().Pixel(80, 60), kRed);

    // Moved through a parent: the quad is drawn at its world place on the next frame.
    GameObject& carrier = GameObject::Create("Carrier");
    carrier.GetTransform().SetPosition({40, 0, 0});
    quad.GetTransform().SetParent(&carrier.GetTransform(), false);
    Image image = Drawn();
    EXPECT_EQ(image.Pixel(80, 60), kBlack);
    EXPECT_EQ(image.Pixel(80 + 41, 60), kRed) << "40 to the right at 100 ahead";
    EXPECT_NEAR(quad.WorldBounds().position.x, 40.0f, 1e-4f);

    // Scale on the parent grows both the drawing and the bounds.
    carrier.GetTransform().SetLocalScale({3, 3, 3});
    EXPECT_NEAR(quad.WorldBounds().radius, 3 * quad.mesh->Bounds().radius, 1e-3f);
}

TEST_F(RenderComponentTest, DisabledInactiveAndDestroyedRenderersLeaveTheFrame) {
    MeshRenderer& quad = MakeQuad({0, 1, 0, 1}, {0, 0, 100}, 20);
    ASSERT_TRUE(Registered(quad));
    EXPECT_EQ(Drawn().Pixel(80, 60), kGreen);

    quad.SetEnabled(false);
    EXPECT_FALSE(Registered(quad));
    EXPECT_EQ(Drawn().Pixel(80, 60), kBlack);
    quad.SetEnabled(true);
    EXPECT_EQ(Drawn().Pixel(80, 60), kGreen);

    quad.GetGameObject().SetActive(false);
    EXPECT_FALSE(Registered(quad));
    EXPECT_EQ(Drawn().Pixel(80, 60), kBlack);
    quad.GetGameObject().SetActive(true);
    EXPECT_TRUE(Registered(quad));

    // A destroy waits for the end of the frame, so the quad is drawn once more.
    Object::Destroy(&quad.GetGameObject());
    EXPECT_EQ(Drawn().Pixel(80, 60), kGreen);
    EXPECT_EQ(Drawn().Pixel(80, 60), kBlack);
    EXPECT_TRUE(Renderer::AllRenderers().empty());
}

TEST_F(RenderComponentTest, CamerasTakePartOnlyWhileEnabledAndAlive) {
    MakeQuad({0, 0, 1, 1}, {0, 0, 100}, 400);
    EXPECT_EQ(Drawn().Pixel(5, 5), kBlue);
    camera->SetEnabled(false);
    EXPECT_FALSE(Registered(*camera));
    shot = {};
    Frame();
    EXPECT_TRUE(Camera::AllCameras().empty());
    camera->SetEnabled(true);

    // Destroyed inside its own pre-cull hook: the frame goes on without it afterwards.
    Camera& second = MakeCamera({}, Quaternion::Identity(), "Second");
    second.AddPreCullHook([](Camera& self) { Object::DestroyImmediate(&self.GetGameObject()); });
    Frame();
    EXPECT_FALSE(Registered(second));
    EXPECT_TRUE(Registered(*camera));
    EXPECT_EQ(Drawn().Pixel(5, 5), kBlue);
}

TEST_F(RenderComponentTest, CullingMasksReadTheObjectsLayer) {
    MeshRenderer& quad = MakeQuad({1, 0, 0, 1}, {0, 0, 100}, 20, 5);
    camera->cullingMask = ~(1u << 5);
    EXPECT_EQ(Drawn().Pixel(80, 60), kBlack);
    quad.GetGameObject().SetLayer(6);
    EXPECT_EQ(Drawn().Pixel(80, 60), kRed) << "a layer change counts on the next frame";
    EXPECT_EQ(quad.Layer(), 6);
}

TEST_F(RenderComponentTest, ACloneDrawsOnItsOwnWithTheSameLook) {
    MeshRenderer& quad = MakeQuad({1, 0, 0, 1}, {-40, 0, 100}, 20);
    MeshRenderer& clone = Object::Instantiate(quad);
    clone.GetTransform().SetPosition({40, 0, 100});
    EXPECT_TRUE(Registered(clone));
    EXPECT_EQ(clone.SharedMaterial(), quad.SharedMaterial());
    clone.GetMaterial()->SetMainColor({0, 1, 0, 1});
    const Image image = Drawn();
    EXPECT_EQ(image.Pixel(80 - 41, 60), kRed) << "the original keeps its material";
    EXPECT_EQ(image.Pixel(80 + 41, 60), kGreen);
}

TEST_F(RenderComponentTest, FramesThatAreNotDrawnStillCull) {
    drawing->drawEveryFrame = false;
    drawing.reset();
    drawing = std::make_unique<FrameRenderer>(*engine);
    drawing->drawEveryFrame = false;
    MeshRenderer& quad = MakeQuad({1, 0, 0, 1}, {0, 0, 100}, 20);
    int becameVisible = 0;
    quad.onBecameVisible = [&] { ++becameVisible; };
    Frames(3);
    EXPECT_EQ(drawing->FramesDrawn(), 0);
    EXPECT_TRUE(quad.IsVisible()) << "culled on a frame that was not drawn";
    EXPECT_EQ(becameVisible, 1);

    quad.GetTransform().SetPosition({0, 0, -100});
    Frame();
    EXPECT_FALSE(quad.IsVisible());

    // A picture asked for draws that one frame.
    quad.GetTransform().SetPosition({0, 0, 100});
    EXPECT_EQ(Drawn().Pixel(80, 60), kRed);
    drawing->DrawNextFrame();
    Frames(3);
    EXPECT_EQ(drawing->FramesDrawn(), 2);
}

TEST_F(RenderComponentTest, ATrailStepsItselfAfterItsObjectMoved) {
    GameObject& plane = GameObject::Create("Plane");
    plane.AddComponent<Mover>();
    TrailRenderer& trail = plane.AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.minVertexDistance = 1;
    trail.SetSharedMaterial(Flat({1, 1, 1, 1}));

    Frames(10, 0.02);
    // 100 units a second, a point every 2 units: one per frame after the first, whose time is 0.
    EXPECT_EQ(trail.PositionCount(), 10);
    EXPECT_NEAR(trail.WorldBounds().position.x, 9.0f, 1e-3f) << "from the start to where this frame left it";

    // Points older than the trail's time fall away; a stopped object keeps its last one.
    plane.GetComponent<Mover>()->speed = 0;
    Frames(30, 0.02);
    EXPECT_EQ(trail.PositionCount(), 1);

    // A trail that is switched off stops laying points and leaves the frame.
    trail.SetEnabled(false);
    EXPECT_FALSE(Registered(trail));
    plane.GetComponent<Mover>()->speed = 100;
    Frames(5, 0.02);
    EXPECT_EQ(trail.PositionCount(), 1);
}

} // namespace
} // namespace engine::testing
