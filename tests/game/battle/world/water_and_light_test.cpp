/*
 * Checks the battle's water, under-water fog and lighting, from bare reflection matrices up to
 * cameras that draw frames. The water and fog components are switched on once their object is
 * complete, and Frame() then lets them react to where the camera stands. The reflection follows
 * the camera tagged MainCamera, and a broadcast message announces that another one has taken over.
 * The water lies at height 0 in the scenes, so a camera's height is its distance to it.
 */
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/scene/game_object.h"
#include "engine/terrain/sky_dome.h"
#include "engine/terrain/terrain_data.h"
#include "engine/terrain/terrain_lightmap.h"
#include "game/battle/world/fog_control.h"
#include "game/battle/world/main_light_control.h"
#include "game/battle/world/under_water_fog.h"
#include "game/battle/world/water_control.h"
#include "game/battle/world/water_reflection.h"
#include "game/core/base/messenger.h"
#include "game/core/scene/project_layers.h"

#include <gtest/gtest.h>

namespace {

using namespace Zarn;

TEST(WaterReflection, MirrorsAboutItsPlaneAndClipsAtIt) {
    // The sea at height 10: a point 30 above it lands 30 below it.
    const engine::Matrix4x4 mirror = WaterReflection::CalculateReflectionMatrix({0.0f, 1.0f, 0.0f, -10.0f});
    // The plane is a normal with a negated distance, so w = -10 means height 10. Height 40 becomes
    // 40 - 2 * 30 = -20, and x and z stay.
    EXPECT_EQ(mirror.MultiplyPoint({5.0f, 40.0f, -3.0f}), (engine::Vector3{5.0f, -20.0f, -3.0f}));
    // A tilted surface reflects about its own normal.
    const engine::Vector3 n = engine::Vector3{1.0f, 1.0f, 0.0f}.Normalized();
    // n * 2 lies two units along the normal from a plane through the origin, so its image must be
    // -2n and the two add up to zero.
    const engine::Vector3 p =
        engine::Matrix4x4(WaterReflection::CalculateReflectionMatrix({n.x, n.y, n.z, 0.0f})).MultiplyPoint(n * 2.0f);
    EXPECT_NEAR((p + n * 2.0f).Magnitude(), 0.0f, 1e-5f);
    // A plane through the origin seen from a camera at the world's origin keeps its distance.
    const engine::Vector4 clip =
        WaterReflection::CameraSpacePlane(engine::Matrix4x4::Identity(), {0.0f, 3.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 1.0f);
    // The plane passes through height 3 with its normal up, so y is 1 and w is -(3 * 1) = -3. With
    // an identity matrix, camera space is world space.
    EXPECT_FLOAT_EQ(clip.y, 1.0f);
    EXPECT_FLOAT_EQ(clip.w, -3.0f);
}

class WaterTest : public engine::testing::RenderTest {
protected:
    // Builds the water at height 0 with a main camera 50 above it, handed back through eye. The
    // sea stays inactive until the mesh, the material and WaterControl's renderer are set, so
    // neither component starts on a half-built object.
    engine::GameObject& Sea(engine::Camera*& eye) {
        eye = &engine::testing::MakeCamera({0.0f, 50.0f, -200.0f});
        eye->GetGameObject().SetTag("MainCamera");
        engine::GameObject& sea = engine::GameObject::Create("Sea");
        sea.SetActive(false);
        auto& renderer = sea.AddComponent<engine::MeshRenderer>();
        renderer.mesh = engine::testing::Quad(100.0f);
        renderer.SetSharedMaterial(std::make_shared<engine::Material>(engine::Shader::Find("Water")));
        auto& control = sea.AddComponent<WaterControl>();
        control.renderer = &renderer;
        sea.AddComponent<WaterReflection>();
        sea.SetActive(true);
        return sea;
    }
};

TEST_F(WaterTest, ControlHandsTheSizeAndSwitchesToTheMaterial) {
    engine::Camera* eye = nullptr;
    engine::GameObject& sea = Sea(eye);
    auto* control = sea.GetComponent<WaterControl>();
    ASSERT_TRUE(control->mat);
    EXPECT_FLOAT_EQ(control->mat->GetFloat("_OceanWidth"), 1.0f / 81920.0f);
    EXPECT_TRUE(control->mat->IsKeywordEnabled("REFLECTION_ON"));
    EXPECT_TRUE(control->mat->IsKeywordEnabled("TEXTUREDEPENDENT_ON"));
    control->hasShoreLine = false;
    control->highPerformance = false;
    // Sea() has already switched the control on, so Init() is run again to pass the changed
    // switches on. The shore line has a pair of keywords, and the ON one must go off as the OFF
    // one comes on.
    control->Init();
    EXPECT_TRUE(control->mat->IsKeywordEnabled("SHORELINE_OFF"));
    EXPECT_FALSE(control->mat->IsKeywordEnabled("SHORELINE_ON"));
    EXPECT_TRUE(control->mat->IsKeywordEnabled("TEXTUREDEPENDENT_OFF"));
}

TEST_F(WaterTest, TheReflectionDrawsOnDrawnFramesAndKeepsItsCameraAcrossSwitches) {
    engine::Camera* eye = nullptr;
    engine::GameObject& sea = Sea(eye);
    auto* reflection = sea.GetComponent<WaterReflection>();
    engine::FrameRenderer drawing(*engine);
    Frame();
    engine::Camera* mirror = reflection->ReflectionCamera();
    ASSERT_NE(mirror, nullptr);
    const std::string name = mirror->GetGameObject().GetName();
    // The name carries the first viewer's id; it is kept to show later that the camera was reused,
    // not rebuilt.
    EXPECT_NE(name.find(" for " + std::to_string(eye->GetInstanceId())), std::string::npos);
    ASSERT_TRUE(mirror->targetTexture);
    EXPECT_EQ(mirror->targetTexture->Width(), 256);
    EXPECT_EQ(mirror->targetTexture->Format(), engine::TextureFormat::RGB565);
    EXPECT_FALSE(mirror->IsEnabled()) << "it draws only when asked";
    auto* control = sea.GetComponent<WaterControl>();
    EXPECT_EQ(control->mat->GetTexture(WaterReflection::shaderProperty), mirror->targetTexture);
    // The mirror stands as far below the water (raised by the clip offset) as the camera is above.
    EXPECT_NEAR(mirror->Position().y, -50.0f + 2.0f * reflection->clipPlaneOffset, 1e-3f);

    // Another camera takes over: the same reflection camera, under its first name, follows it.
    eye->SetEnabled(false);
    // The old camera gives up the tag before the broadcast, so Other is the one MainCamera left to
    // find.
    eye->GetGameObject().SetTag("Untagged");
    engine::Camera& other = engine::testing::MakeCamera({0.0f, 80.0f, 0.0f}, engine::Quaternion::Identity(), "Other");
    other.GetGameObject().SetTag("MainCamera");
    Messenger<>::Broadcast("MSG_SwitchWatchCamera");
    Frame();
    EXPECT_EQ(reflection->ReflectionCamera(), mirror);
    EXPECT_EQ(mirror->GetGameObject().GetName(), name);
    // Reflecting height h about a plane at height o gives 2 * o - h; with h now 80, the result is
    // 30 lower than for the first camera.
    EXPECT_NEAR(mirror->Position().y, -80.0f + 2.0f * reflection->clipPlaneOffset, 1e-3f);

    // Switched off, it lets the camera and its texture go.
    reflection->SetEnabled(false);
    // No frame runs in between: disabling by itself drops the camera and clears the material's
    // texture.
    EXPECT_EQ(reflection->ReflectionCamera(), nullptr);
    EXPECT_EQ(control->mat->GetTexture(WaterReflection::shaderProperty), nullptr);
}

using UnderWaterTest = engine::testing::RenderTest;

TEST_F(UnderWaterTest, TheFogComesOnAtTheWaterAndGoesAboveIt) {
    engine::Camera& eye = engine::testing::MakeCamera({0.0f, 100.0f, 0.0f});
    eye.GetGameObject().SetActive(false);
    auto& fog = eye.GetGameObject().AddComponent<UnderWaterFog>();
    auto& control = eye.GetGameObject().AddComponent<FogControl>();
    eye.GetGameObject().SetActive(true);
    Frame();
    EXPECT_FALSE(fog.IsEnabled()) << "clear air costs no pass";
    EXPECT_EQ(eye.RenderImageHooks().size(), 0u);
    // Exactly at the water counts as under it.
    eye.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_TRUE(fog.IsEnabled());
    // With the default settings one frame takes the fog to full, which is why slower values are
    // set below to catch a fade midway.
    EXPECT_FLOAT_EQ(fog.fogColor.a, 1.0f);
    EXPECT_EQ(eye.RenderImageHooks().size(), 1u);
    // A slow fade set in the scene takes its time.
    control.FadeSpeed = 10.0f;
    control.Rate = 0.1f;
    eye.GetTransform().SetPosition({0.0f, 20.0f, 0.0f});
    Frame();
    EXPECT_GT(fog.fogColor.a, 0.5f);
    EXPECT_TRUE(fog.IsEnabled());
    Frames(60);
    EXPECT_FALSE(fog.IsEnabled());
}

using LightTest = SceneTest;

TEST_F(LightTest, TheMainLightLightsOnlyWhatIsNotBaked) {
    // Applied first, since the layer names looked up below depend on it.
    ProjectLayers::Apply();
    engine::GameObject& sun = engine::GameObject::Create("Sun");
    auto& light = sun.AddComponent<engine::Light>();
    sun.AddComponent<MainLightControl>().MainLight = &light;
    EXPECT_EQ(engine::Light::Main(), &light);
    Frame();
    EXPECT_TRUE(light.Lights(engine::Layers::NameToLayer("FightUnit")));
    EXPECT_TRUE(light.Lights(engine::Layers::NameToLayer("Water")));
    EXPECT_FALSE(light.Lights(engine::Layers::NameToLayer("Terrain")));
    EXPECT_FLOAT_EQ(light.shadowNormalBias, 0.0f);
    engine::Object::DestroyImmediate(&sun);
    EXPECT_EQ(engine::Light::Main(), nullptr);
}

TEST_F(LightTest, TheSkyDomeFitsInsideTheFarPlane) {
    engine::GameObject& object = engine::GameObject::Create("Sky");
    auto& dome = object.AddComponent<engine::SkyDome>();
    // The second argument is room kept free before the far plane, so the radius may be at most
    // 18000 - 3000 = 15000. The lower bound of 9000 keeps a needlessly small dome from passing.
    dome.FitWithin(18000.0f, 3000.0f);
    EXPECT_LE(dome.Radius() + 3000.0f, 18000.0f);
    EXPECT_GT(dome.Radius(), 9000.0f);
    // With a far plane this distant the dome has its full kRadius, whatever the earlier call left.
    dome.FitWithin(45000.0f, 0.0f);
    EXPECT_FLOAT_EQ(dome.Radius(), engine::SkyDome::kRadius);
}

} // namespace
