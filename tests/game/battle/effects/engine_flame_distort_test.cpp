/*
 * Renders a scene that is red on one side and blue on the other, then reads single pixels back to
 * check where the flame haze bends the picture and where it leaves it alone. The fixture gives the
 * effect a constant noise, so the shift is the same wherever the mask is lit. The tests change the
 * effect's state between draws through a broadcast message and a static switch. That switch
 * outlives a test, so the teardown clears it.
 */
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "game/battle/effects/engine_flame_distort_effect.h"
#include "game/battle/effects/flame_mesh_look.h"
#include "game/core/base/messenger.h"
#include "game/core/scene/project_layers.h"
#include "game/planes/appearance/appearance_control.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::testing::kBlue;
using engine::testing::kRed;
using Zarn::EngineFlameDistortEffect;

// Every layer bit except the flame layer's, so the haze mesh can affect the picture only through
// the effect's mask.
constexpr std::uint32_t kAllButFlames = ~(1u << Zarn::ProjectLayers::kFlame);

// Red on the left half of the view and blue on the right, with a white haze mesh over the middle
// rows on the flame layer, which the camera itself does not draw.
class EngineFlameDistortTest : public engine::testing::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        camera = &engine::testing::MakeCamera();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = {0, 0, 0, 1};
        camera->cullingMask = kAllButFlames;
        // The quads are 80 wide and centred 40 to either side, so they span -80 to 0 and 0 to 80
        // and meet in the middle of the view.
        engine::testing::MakeQuad({1, 0, 0, 1}, {-40, 0, 100}, 80);
        engine::testing::MakeQuad({0, 0, 1, 1}, {40, 0, 100}, 80);
        // Dressed as the shipped haze is.
        engine::testing::MakeQuad({1, 1, 1, 1}, {0, 0, 90}, 40, Zarn::ProjectLayers::kFlame)
            .GetGameObject()
            .AddComponent<Zarn::FlameMeshLook>();
        effect = &camera->GetGameObject().AddComponent<EngineFlameDistortEffect>();
        // A flat noise shifts the picture by the whole strength to the right of where it is seen.
        auto noise = std::make_shared<engine::Texture2D>(4, 4);
        std::vector<std::uint8_t> pixels;
        // Sixteen equal texels of four bytes fill the 4 by 4 texture, so it does not matter where
        // the noise is sampled.
        for (int i = 0; i < 16; ++i)
            pixels.insert(pixels.end(), {255, 128, 128, 255});
        noise->SetPixels(pixels);
        noise->Apply();
        effect->NoiseTexture = noise;
        effect->DistortStrength = 0.1f;
        effect->DistortTimeFactor = 0.0f;
    }
    void TearDown() override {
        Zarn::AppearanceControl::FlameDistortEffectDisable = false;
        RenderTest::TearDown();
    }

    engine::Image Draw() {
        engine::Graphics::RenderFrame();
        return engine::testing::HeadlessContext().ReadScreen();
    }

    engine::Camera* camera = nullptr;
    EngineFlameDistortEffect* effect = nullptr;
};

TEST_F(EngineFlameDistortTest, ThePictureShimmersOnlyWhereTheHazeMaskIsLit) {
    const engine::Image image = Draw();
    // A strength of 0.1 across 160 pixels is a shift of 16, so column 70 shows what lies near
    // column 86, past the colour border at 80.
    EXPECT_EQ(image.Pixel(70, 60), kBlue) << "inside the haze the picture is shifted";
    EXPECT_EQ(image.Pixel(70, 25), kRed) << "outside it stays where it is";
    EXPECT_EQ(image.Pixel(90, 60), kBlue);
    ASSERT_TRUE(effect->MaskTexture());
    EXPECT_EQ(effect->MaskTexture()->Width(), 80) << "the mask is drawn at half size";
    EXPECT_EQ(effect->MaskTexture()->Format(), engine::TextureFormat::R8);
    EXPECT_FALSE(effect->MaskCamera()->IsEnabled()) << "the mask camera draws on request only";
}

TEST_F(EngineFlameDistortTest, TheFlamesAndTheGlobalSwitchStandItDown) {
    Zarn::Messenger<bool>::Broadcast("PlaneEngineFlameOpen", false);
    EXPECT_FALSE(effect->IsEnabled());
    EXPECT_TRUE(camera->PreCullHooks().empty());
    EXPECT_TRUE(camera->RenderImageHooks().empty());
    engine::Image image = Draw();
    EXPECT_EQ(image.Pixel(70, 60), kRed);
    // Column 78 is under the haze but left of the border: it would be white if the camera drew the
    // mesh and blue if the shift still ran.
    EXPECT_EQ(image.Pixel(78, 60), kRed) << "the haze mesh itself is never seen";

    // Bringing the effect back first means the red that follows can come only from the static
    // switch.
    Zarn::Messenger<bool>::Broadcast("PlaneEngineFlameOpen", true);
    EXPECT_EQ(Draw().Pixel(70, 60), kBlue);
    Zarn::AppearanceControl::FlameDistortEffectDisable = true;
    image = Draw();
    EXPECT_EQ(image.Pixel(70, 60), kRed) << "the picture goes through untouched";
    EXPECT_FALSE(effect->MaskTexture()) << "and no mask is drawn";
}

} // namespace
