/*
 * Checks how particles become UI geometry: first quads and tile coordinates on their own, then the
 * components that work on a canvas. Effect builds a sleeping object with a particle system and a
 * renderer; a test adds its graphic, wakes the object where that matters and reads the system back
 * through SystemOf. Particles are placed by hand with At where exact values count, while the
 * controller test lets a short emission run to its end.
 */
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/vertex_helper.h"
#include "game/ui/widgets/particles/particle_to_ui.h"
#include "game/ui/widgets/particles/ui_particle_mesh.h"
#include "game/ui/widgets/particles/ui_particle_unit.h"
#include "game/ui/widgets/particles/ui_particle_unit_controller.h"
#include "tests/engine/ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

using engine::ParticleSystem;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

/// Reads a unit's mesh as the canvas would get it.
class UnitProbe : public UIParticleUnit {
public:
    engine::VertexHelper Mesh() {
        engine::VertexHelper vh;
        OnPopulateMesh(vh);
        return vh;
    }
};

class UIParticlesTest : public engine::testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = &MakeCanvas();
    }
    /// An inactive effect object with a particle system and its renderer; the caller adds the
    /// UI graphic and wakes it.
    RectTransform& Effect(int maxParticles) {
        RectTransform& rect = Child(canvas->GetRectTransform(), "Effect", {0, 0}, {100, 100});
        rect.GetGameObject().SetActive(false);
        auto& system = Add<ParticleSystem>(rect);
        system.main.maxParticles = maxParticles;
        // Switched off so that a system starting by itself is not taken for one that a unit or
        // controller started.
        system.main.playOnAwake = false;
        Add<engine::ParticleSystemRenderer>(rect);
        return rect;
    }
    static ParticleSystem& SystemOf(RectTransform& rect) {
        return *rect.GetGameObject().GetComponent<ParticleSystem>();
    }
    static engine::Particle At(Vector3 p, float size, float rotation = 0) {
        engine::Particle particle;
        particle.position = p;
        particle.size = size;
        particle.rotation = rotation;
        // Start and remaining lifetime are both 1, so progress is 0 until a test lowers the
        // remaining part; 0.6 remaining then means progress 0.4.
        particle.startLifetime = 1;
        particle.remainingLifetime = 1;
        return particle;
    }

    engine::Canvas* canvas = nullptr;
};

TEST_F(UIParticlesTest, AQuadPerParticleAtItsSizeTurnedAgainstItsRotation) {
    std::array<engine::UIVertex, 4> quad{};
    // Half of size 10 on each side of (5, 5) spans 0 to 10, and the corners run bottom left, top
    // left, top right, bottom right. The empty last argument still maps a whole texture, as vertex
    // 1 at the top left gets (0, 1).
    UIParticleMesh::Fill(quad, {5, 5}, 0, 10, {255, 255, 255, 255}, {});
    const std::array<Vector2, 4> corners{{{0, 0}, {0, 10}, {10, 10}, {10, 0}}};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ((Vector2{quad[i].position.x, quad[i].position.y}), corners[i]) << i;
    EXPECT_EQ(quad[1].uv0, (Vector2{0, 1}));

    // Rotated 90°: right = h(0, −1), up = h(1, 0), so vertex 0 = p − right − up.
    UIParticleMesh::Fill(quad, {0, 0}, 90, 10, {255, 255, 255, 255}, {});
    // With h = 5, right is (0, -5) and up is (5, 0), so vertex 0 lands on (-5, 5) and the opposite
    // vertex 2 on (5, -5).
    EXPECT_NEAR(quad[0].position.x, -5, 1e-4);
    EXPECT_NEAR(quad[0].position.y, 5, 1e-4);
    EXPECT_NEAR(quad[2].position.x, 5, 1e-4);
    EXPECT_NEAR(quad[2].position.y, -5, 1e-4);
}

TEST_F(UIParticlesTest, SheetFramesPickTheirTile) {
    RectTransform& rect = Effect(10);
    ParticleSystem& system = SystemOf(rect);
    system.textureSheet.enabled = true;
    system.textureSheet.tilesX = 4;
    system.textureSheet.tilesY = 2;
    // The sheet has 4 * 2 = 8 frames, counted along a row and then upward. Over the whole sheet,
    // progress 0.4 gives 0.4 * 8 = 3.2, so frame 3 in column 3 of row 0. In single row mode
    // progress spans the 4 columns only: 0.5 * 4 = 2 in row 1 is frame 1 * 4 + 2 = 6.
    const struct {
        engine::SheetAnimation animation;
        int row;
        float remaining;
        UIParticleMesh::UV uv;
    } cases[] = {
        {engine::SheetAnimation::WholeSheet, 0, 0.6f, {0.75f, 0, 1, 0.5f}},   // progress 0.4: frame 3
        {engine::SheetAnimation::WholeSheet, 0, 0.4f, {0, 0.5f, 0.25f, 1}},   // progress 0.6: frame 4
        {engine::SheetAnimation::SingleRow, 1, 0.5f, {0.5f, 0.5f, 0.75f, 1}}, // frame 6
    };
    for (const auto& c : cases) {
        system.textureSheet.animation = c.animation;
        system.textureSheet.rowIndex = c.row;
        engine::Particle particle = At({}, 1);
        particle.remainingLifetime = c.remaining;
        const UIParticleMesh::UV uv = UIParticleMesh::FrameUV(system, particle, {});
        EXPECT_FLOAT_EQ(uv.left, c.uv.left) << c.remaining;
        EXPECT_FLOAT_EQ(uv.bottom, c.uv.bottom) << c.remaining;
        EXPECT_FLOAT_EQ(uv.right, c.uv.right) << c.remaining;
        EXPECT_FLOAT_EQ(uv.top, c.uv.top) << c.remaining;
    }
}

TEST_F(UIParticlesTest, ConvertersCapTheSystemAndSwitchItsRendererOff) {
    // The caps are upper limits, not fixed values: 100 comes down to 15 or 30, while 20 stays 20
    // under the limit of 30.
    for (const auto& [max, unitCap, converterCap] : {std::tuple{100, 15, 30}, std::tuple{20, 15, 20}}) {
        RectTransform& a = Effect(max);
        Add<UIParticleUnit>(a);
        a.GetGameObject().SetActive(true);
        EXPECT_EQ(SystemOf(a).main.maxParticles, unitCap);
        EXPECT_FALSE(a.GetGameObject().GetComponent<engine::ParticleSystemRenderer>()->IsEnabled());

        RectTransform& b = Effect(max);
        Add<ParticleToUI>(b);
        b.GetGameObject().SetActive(true);
        EXPECT_EQ(SystemOf(b).main.maxParticles, converterCap);
        EXPECT_EQ(SystemOf(b).main.scalingMode, engine::ScalingMode::Hierarchy);
    }
}

TEST_F(UIParticlesTest, BlendingMixesTheGraphicsColourWithTheParticles) {
    RectTransform& rect = Effect(10);
    auto& unit = Add<UIParticleUnit>(rect);
    // Half grey is neutral in the usual overlay formula: 2 * 0.25 * 0.5 = 0.25 for the dark
    // channel and 1 - 2 * 0.25 * 0.5 = 0.75 for the light one.
    const engine::Color graphic{0.25f, 0.75f, 0.25f, 1}, particle{0.5f, 0.5f, 0.5f, 1};
    EXPECT_EQ(unit.Blend(graphic, particle), graphic) << "ratio 1: the graphic's colour alone";
    unit.SetBlendRatio(0);
    const engine::Color overlay = unit.Blend(graphic, particle);
    EXPECT_FLOAT_EQ(overlay.r, 0.25f);
    EXPECT_FLOAT_EQ(overlay.g, 0.75f);
    unit.SetBlendRatio(-3);
    EXPECT_EQ(unit.Blend(graphic, particle), overlay) << "the ratio is held to 0 ... 1";
}

TEST_F(UIParticlesTest, AStoppedUnitKeepsOneEmptyQuadAndASmoothStopHidesAtOnce) {
    RectTransform& rect = Effect(10);
    auto& unit = Add<UnitProbe>(rect);
    rect.GetGameObject().SetActive(true);
    ASSERT_EQ(unit.GetState(), ControlState::Play) << "plays on enable";
    ParticleSystem& system = SystemOf(rect);
    system.SetParticles(std::vector<engine::Particle>{At({5, 5, 0}, 10), At({-20, 0, 0}, 4)});
    engine::VertexHelper mesh = unit.Mesh();
    ASSERT_EQ(mesh.CurrentVertCount(), 8);
    EXPECT_EQ(mesh.Vertices()[0].position, (Vector3{0, 0, 0}));
    EXPECT_EQ(mesh.Vertices()[2].position, (Vector3{10, 10, 0}));

    unit.StopSmoothly(false);
    // The two ways to stop differ here: the smooth one blanks the mesh and leaves the particles
    // alone, while Stop below empties the system.
    EXPECT_EQ(system.ParticleCount(), 2) << "the system keeps its particles";
    mesh = unit.Mesh();
    ASSERT_EQ(mesh.CurrentVertCount(), 4) << "one quad";
    for (const auto& v : mesh.Vertices())
        EXPECT_EQ(v.position, (Vector3{0, 0, 0}));
    unit.Play();
    unit.Stop();
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(UIParticlesTest, AControllerDrivesItsUnitsAndRemovesTheFinishedEffect) {
    RectTransform& empty = Child(canvas->GetRectTransform(), "Empty", {0, 0}, {10, 10});
    auto& idle = Add<UIParticleUnitController>(empty);
    idle.AutoDestroyOnComplete = true;
    idle.Play();
    EXPECT_EQ(idle.GetControlState(), ControlState::Stop) << "no units, nothing to play";
    // Stop is also the state of a controller that had nothing to play, so auto destroy may not act
    // on that state alone, or this object would go.
    Frames(3);
    EXPECT_FALSE(empty.GetGameObject().IsDestroyRequested());

    RectTransform& holder = Child(canvas->GetRectTransform(), "Holder", {0, 0}, {10, 10});
    holder.GetGameObject().SetActive(false);
    RectTransform& rect = Effect(10);
    // The effect moves under a sleeping holder, so making it active does not wake it yet. It wakes
    // together with the controller, which takes the unit over and leaves its own auto play off.
    rect.GetTransform().SetParent(&holder.GetTransform(), false);
    auto& unit = Add<UIParticleUnit>(rect);
    rect.GetGameObject().SetActive(true);
    SystemOf(rect).main.duration = 0.2f;
    SystemOf(rect).main.looping = false;
    // Without looping, emission ends after 0.2 s and the last particle at most 0.1 s later; 40
    // frames of 0.02 s make 0.8 s, well past that.
    SystemOf(rect).main.startLifetime = 0.1f;
    auto& controller = Add<UIParticleUnitController>(holder);
    controller.AutoDestroyOnComplete = true;
    bool destroyed = false;
    controller.onDestroyHandler = [&destroyed] { destroyed = true; };
    holder.GetGameObject().SetActive(true);
    ASSERT_EQ(controller.ParticleUnits.size(), 1u);
    EXPECT_TRUE(unit.IsControlled());
    EXPECT_FALSE(unit.GetAutoPlay());
    EXPECT_TRUE(controller.IsPlaying());
    Frames(40, 0.02);
    EXPECT_TRUE(destroyed) << "the finished effect removed itself";
}

} // namespace
} // namespace Zarn
