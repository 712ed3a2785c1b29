/*
 * Simulates a small flame, draws it off screen and checks a few pixel colours. The emitter is
 * configured on an inactive object, switched on and run for 60 frames; the camera then renders
 * into its own texture, which is read back, saved as a PNG and sampled. The random seed is fixed
 * so that births repeat from run to run.
 */
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

#include <cmath>
#include <filesystem>

using namespace engine;
using namespace engine::testing;

namespace {

// A soft round spot: white, its alpha falling off from the middle.
std::shared_ptr<Texture2D> SoftSpot() {
    constexpr int kSize = 32;
    Image image{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4, 255)};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Maps pixel centres to -1..1, so column 0 lies at -0.96875 and the spot is symmetric
            // about the middle.
            const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
            // Corners lie about 1.37 from the middle. Without the clamp the negative -0.37 would
            // be squared below and leave a visible alpha of about 34 there.
            const float fall = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
            image.rgba[(y * kSize + x) * 4 + 3] = static_cast<std::uint8_t>(255 * fall * fall);
        }
    }
    return Texture2D::FromImage(image);
}

TEST_F(RenderTest, FlameRisesInAdditiveQuadsThatFaceTheCamera) {
    // Set far above the 1/30 s step, so the 60 frames add up to a full 2 s.
    Time::SetMaximumDeltaTime(10.0f);
    Camera& camera = MakeCamera({0, 1.2f, -6});
    camera.targetTexture = std::make_shared<RenderTexture>(320, 240);
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.05f, 0.05f, 0.1f, 1};

    GameObject& flame = GameObject::Create("Flame");
    // Kept inactive until the settings and the material are in place, so the system does not start
    // playing with defaults.
    flame.SetActive(false);
    flame.GetTransform().SetRotation(Quaternion::Euler(-90, 0, 0)); // the cone points up
    auto& system = flame.AddComponent<ParticleSystem>();
    system.random.InitState(11);
    system.main.startLifetime = ParticleCurve::Range(0.6f, 1.0f);
    system.main.startSpeed = ParticleCurve::Range(1.5f, 2.5f);
    system.main.startSize = ParticleCurve::Range(0.6f, 0.9f);
    system.main.startColor = Color{1.0f, 0.55f, 0.15f, 1.0f};
    system.main.simulationSpace = SimulationSpace::World;
    // At 120 a second and a mean life of 0.8 s, about 96 particles are alive once births and
    // deaths balance, comfortably over the 60 required below.
    system.emission.rateOverTime = 120.0f;
    system.shape.shape = EmitterShape::Cone;
    system.shape.angle = 12.0f;
    system.shape.radius = 0.25f;
    system.sizeOverLifetime.enabled = true;
    system.sizeOverLifetime.size = ParticleCurve::Over(AnimationCurve::Linear(0, 1, 1, 0.2f));
    system.colorOverLifetime.enabled = true;
    system.colorOverLifetime.color.keys = {
        {0, {1, 1, 0.8f, 0.9f}}, {0.5f, {1, 0.5f, 0.2f, 0.6f}}, {1, {0.6f, 0.1f, 0.05f, 0}}};
    auto& renderer = flame.AddComponent<ParticleSystemRenderer>();
    renderer.SetSharedMaterial(ParticleSystemRenderer::MakeMaterial(BlendMode::Additive, SoftSpot()));
    flame.SetActive(true);
    Frames(60, 1.0 / 30);
    ASSERT_GT(system.ParticleCount(), 60);

    Graphics::RenderFrame();
    const Image image = camera.targetTexture->ReadPixels();
    const auto shots = std::filesystem::path(CW_SOURCE_DIR) / "build/shots";
    std::filesystem::create_directories(shots);
    image.SavePng((shots / "particles_flame.png").string());

    // Bright and warm just above the emitter (which the camera sees below the middle), dark sky
    // in the corner.
    std::uint32_t core = 0;
    // Red is the top byte of a packed pixel, so the largest value in this 40 by 40 block is the
    // pixel with the most red.
    for (int y = 130; y < 170; ++y) {
        for (int x = 140; x < 180; ++x)
            core = std::max(core, image.Pixel(x, y));
    }
    const std::uint32_t corner = image.Pixel(5, 5);
    EXPECT_GT(core >> 24, 200u);               // red
    EXPECT_GT(core >> 24, (core >> 8) & 0xFF); // more red than blue
    // The background's red is 0.05, about 13 of 255, so 30 leaves a margin while flame in the
    // corner would fail.
    EXPECT_LT(corner >> 24, 30u);
}

} // namespace
