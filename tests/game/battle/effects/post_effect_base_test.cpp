/*
 * Uses the underwater fog as a working example of a post effect, checking how its material is made
 * and what it does to a plain red picture. A missing or broken shader gives a null material, and
 * the effect then has to hand the picture on unchanged. The second test compares the same centre
 * pixel with the effect on, off and broken.
 */
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/render_fixture.h"
#include "engine/render/shader.h"
#include "engine/render/shader_library.h"
#include "engine/scene/game_object.h"
#include "game/battle/world/under_water_fog.h"

#include <gtest/gtest.h>

#include <string>

namespace Zarn {
namespace {

using PostEffectTest = engine::testing::RenderTest;

TEST_F(PostEffectTest, AMaterialComesOnlyFromAShaderThatRuns) {
    EXPECT_EQ(PostEffectBase::GenerateMaterial(nullptr), nullptr);
    // The capture is in place before the broken shader is created, so it is there for whatever the
    // failed build logs.
    engine::LogCapture log;
    auto broken = engine::Shader::Create("Broken", "void main() { gl_Position = nonsense; }", "void main() {}");
    EXPECT_EQ(PostEffectBase::GenerateMaterial(broken), nullptr);
    const auto made = PostEffectBase::GenerateMaterial(engine::Shader::Find("Unlit"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetShader(), engine::Shader::Find("Unlit"));
}

TEST_F(PostEffectTest, TheEffectWashesThePictureAndPassesItThroughWithoutItsShader) {
    engine::Camera& eye = engine::testing::MakeCamera();
    eye.clearFlags = engine::CameraClearFlags::SolidColor;
    eye.backgroundColor = {1, 0, 0, 1};
    auto& fog = eye.GetGameObject().AddComponent<UnderWaterFog>();
    fog.fogColor = {0, 0, 1, 1};
    EXPECT_EQ(fog.TargetCamera(), &eye);
    ASSERT_NE(fog.Material(), nullptr) << "the wash's shader runs here";
    // Renders a new frame on every call, so each reading reflects the effect's state at that
    // moment.
    const auto seen = [] {
        engine::Graphics::RenderFrame();
        return engine::testing::HeadlessContext().ReadScreen().Pixel(80, 60);
    };
    const std::uint32_t washed = seen();
    // Red is the top byte of the packed pixel and blue the third, so the wash must leave red under
    // a quarter and blue above three quarters of full. The bounds leave room for a wash that is
    // not total.
    EXPECT_LT(washed >> 24, 64u) << "the red picture is washed towards the fog's blue";
    EXPECT_GT((washed >> 8) & 0xFFu, 192u);

    fog.SetEnabled(false);
    EXPECT_EQ(eye.RenderImageHooks().size(), 0u);
    EXPECT_EQ(seen(), engine::testing::kRed);

    // An effect whose shader cannot run leaves the picture as it is.
    auto& bare = eye.GetGameObject().AddComponent<UnderWaterFog>();
    // The broken shader is swapped in while the effect is off, so enabling it starts from that
    // shader. The first fog stays disabled and cannot tint the reading.
    bare.SetEnabled(false);
    engine::LogCapture log;
    bare.shader = engine::Shader::Create("Broken2", "void main() { gl_Position = nonsense; }", "void main() {}");
    bare.SetEnabled(true);
    EXPECT_EQ(bare.Material(), nullptr);
    EXPECT_EQ(seen(), engine::testing::kRed);
}

} // namespace
} // namespace Zarn
