/*
 * Checks the scenery around a battle: the screen fade, the clouds, the sky that follows the camera
 * and the fog values given to the shaders. Formulas are called directly with worked numbers, while
 * components are put on scene objects and stepped by Frame() or Frames(count, seconds). Objects
 * whose components depend on a child or a field are mostly built inactive and switched on once
 * complete. The time scale and the shader globals are static, so what a test leaves in them can
 * reach the next one.
 */
#include "../../../engine/scene/scene_fixture.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/render/camera.h"
#include "engine/render/render_fixture.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_image.h"
#include "game/battle/world/cloud_controller.h"
#include "game/battle/world/cloud_data.h"
#include "game/battle/world/cloud_manager.h"
#include "game/battle/world/fade_control.h"
#include "game/battle/world/global_fog_control.h"
#include "game/battle/world/sky_box_controller.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace Zarn;

class FadeTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::GameObject& object = engine::GameObject::Create("FadeControl");
        // Kept inactive until Image is set, so the fade control does not come to life without its
        // cover.
        object.SetActive(false);
        cover = &engine::GameObject::Create("Cover", &object.GetTransform()).AddComponent<engine::UIImage>();
        fade = &object.AddComponent<FadeControl>();
        fade->Image = cover;
        object.SetActive(true);
    }
    void TearDown() override {
        // The time scale is static and would outlive the test, slowing the scenes of later ones.
        engine::Time::SetTimeScale(1.0f);
        SceneTest::TearDown();
    }
    float Alpha() const { return cover->GetColor().a; }

    engine::UIImage* cover = nullptr;
    FadeControl* fade = nullptr;
};

TEST_F(FadeTest, StartsCoveredAndFadesClearOverItsTime) {
    fade->SetToBlack();
    EXPECT_TRUE(cover->IsEnabled());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // Five frames of 0.1 s are 0.5 s of a 2 s fade, so a quarter of the black is gone and alpha is
    // 0.75. One frame is worth 0.05, so the 0.03 tolerance still shows a fade that is a whole
    // frame early or late.
    fade->Fade(2.0f, false, false, true, {});
    Frames(5, 0.1);
    EXPECT_NEAR(Alpha(), 0.75f, 0.03f);
    EXPECT_TRUE(cover->IsEnabled());
    Frames(20, 0.1);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(cover->IsEnabled());
}

// A second fade cancels the first: its callback never runs, and the cover clears from black.
TEST_F(FadeTest, ANewFadeCancelsTheOneInProgressAndItsCallback) {
    int called = 0;
    fade->ToBlack([&called] { ++called; });
    Frames(5, 0.1);
    fade->ToTransparent();
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Frames(5, 0.1);
    EXPECT_NEAR(Alpha(), 0.5f, 0.06f);
    // The clear fade is now 1.5 s old and the cancelled one would be 2 s old, long enough for its
    // callback to have run if it were still alive.
    Frames(10, 0.1);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(cover->IsEnabled());
}

// The standard fades run in real time, so they end in a pause; a flash in game time waits.
TEST_F(FadeTest, StandardFadesFinishInAPauseAndGameTimeFlashesWait) {
    engine::Time::SetTimeScale(0.00001f);
    int called = 0;
    fade->ToBlack([&called] { ++called; });
    // At this scale 1.5 s of frames is 0.000015 s of game time, so a callback here proves that the
    // fade counts unscaled time.
    Frames(15, 0.1);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(cover->IsEnabled()) << "a fade to black that keeps nothing shown ends hidden";

    // With game time nearly stopped the flash stays at its start: cover enabled, alpha near 0.
    // Once the scale is 1 again, 0.4 s takes it past half black.
    fade->FadeOutThenFadeIn(false);
    Frames(15, 0.1);
    EXPECT_TRUE(cover->IsEnabled());
    EXPECT_LT(Alpha(), 0.01f);
    engine::Time::SetTimeScale(1.0f);
    Frames(4, 0.1);
    EXPECT_GT(Alpha(), 0.5f);
    Frames(20, 0.1);
    EXPECT_FALSE(cover->IsEnabled());
}

// AlphaAt takes the squared distance. Growth ends at 500, so 400 gives 160000 / 250000 = 0.64. The
// way out runs from 2000 to 3000, also in squares: 2500 gives (9000000 - 6250000) / (9000000 -
// 4000000) = 0.55, where a fade linear in distance would give 0.5.
TEST(CloudFade, OpacityGrowsToFullAndFadesWithSquaredDistance) {
    struct Case {
        float distance, alpha;
    };
    for (const Case c : {Case{0.0f, 0.0f},
                         {400.0f, 0.64f},
                         {500.0f, 1.0f},
                         {1500.0f, 1.0f},
                         {2000.0f, 1.0f},
                         {2500.0f, 0.55f},
                         {3000.0f, 0.0f},
                         {5000.0f, 0.0f}})
        EXPECT_NEAR(CloudController::AlphaAt(c.distance * c.distance), c.alpha, 1e-4f) << c.distance;
    // 160000 is 400 squared, so 0.576 / 0.64 pins MaxAlpha at 0.9.
    EXPECT_NEAR(CloudController::MaxAlpha * CloudController::AlphaAt(160000.0f), 0.576f, 1e-4f);
}

// x and z are the camera's own. At height 1000 the sky stays at its offset of 200; at 2500, which
// is 1000 above the threshold, it has risen by 300 to 500.
TEST(SkyPlacement, FollowsTheCameraAndClimbsAboveFifteenHundred) {
    EXPECT_EQ(SkyBoxController::SkyPosition({10.0f, 1000.0f, -20.0f}, 200.0f),
              (engine::Vector3{10.0f, 200.0f, -20.0f}));
    EXPECT_EQ(SkyBoxController::SkyPosition({0.0f, 2500.0f, 0.0f}, 200.0f), (engine::Vector3{0.0f, 500.0f, 0.0f}));
}

using SkyTest = SceneTest;

TEST_F(SkyTest, TheMirroredSkyStaysAsFarBelowAsTheSkyIsAbove) {
    engine::GameObject& camera = engine::GameObject::Create("Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    camera.GetTransform().SetPosition({300.0f, 2500.0f, 40.0f});
    engine::GameObject& sky = engine::GameObject::Create("Sky");
    sky.SetActive(false);
    engine::GameObject::Create("Skybox2", &sky.GetTransform());
    auto& controller = sky.AddComponent<SkyBoxController>();
    sky.SetActive(true);
    Frame();
    controller.offset = 200;
    // The offset changed after the frame had run, so Refresh() places the sky again at once. The
    // test never assigns skybox2: the controller has to find the child itself, and must put it
    // 1000 below its parent to reach -500 in world space.
    controller.Refresh();
    EXPECT_EQ(sky.GetTransform().GetPosition(), (engine::Vector3{300.0f, 500.0f, 40.0f}));
    ASSERT_TRUE(controller.skybox2);
    EXPECT_FLOAT_EQ(controller.skybox2->GetPosition().y, -500.0f);
}

TEST(TerrainClouds, TheShippedLayoutCoversEveryBattleTerrain) {
    std::ifstream file(std::string(CW_SOURCE_DIR) + "/content/config/battle/world/TerrainCloudData.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto data = TerrainCloudData::FromAsset(engine::Json::Parse(text.str()));
    for (const TerrainName terrain : {TerrainName::HL, TerrainName::HG, TerrainName::HM, TerrainName::XS,
                                      TerrainName::HY, TerrainName::DXG, TerrainName::PY}) {
        ASSERT_TRUE(data->Data.contains(terrain)) << ToString(terrain);
        const CloudData& clouds = data->Data.at(terrain);
        EXPECT_EQ(clouds.Positions.size(), clouds.Scales.size());
        EXPECT_GT(clouds.Positions.size(), 0u);
    }
    // An unknown terrain name and a position of two numbers are both refused as format errors
    // rather than skipped.
    EXPECT_THROW(TerrainCloudData::FromAsset(engine::Json::Parse(R"({"Moon": {}})")), engine::FormatError);
    EXPECT_THROW(TerrainCloudData::FromAsset(engine::Json::Parse(R"({"HL": {"Positions": [[1, 2]]}})")),
                 engine::FormatError);
}

using CloudTest = SceneTest;

TEST_F(CloudTest, TheManagerLaysOutItsChildrenAndTheyWearItsColour) {
    engine::GameObject& root = engine::GameObject::Create("Clouds");
    root.SetActive(false);
    engine::GameObject& first = engine::GameObject::Create("Cloud_0", &root.GetTransform());
    engine::GameObject::Create("Cloud_1", &root.GetTransform());
    engine::GameObject& sprite = engine::GameObject::Create("Sprite", &first.GetTransform());
    auto& renderer = sprite.AddComponent<engine::SpriteRenderer>();
    auto& cloud = sprite.AddComponent<CloudController>();
    auto& manager = root.AddComponent<CloudManager>();
    root.SetActive(true);
    manager.Apply({{{1.0f, 2.0f, 3.0f}}, {{40.0f, 20.0f, 1.0f}}, {0.8f, 0.7f, 0.6f, 1.0f}});
    Frame();
    EXPECT_EQ(first.GetTransform().GetLocalPosition(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(first.GetTransform().GetLocalScale(), (engine::Vector3{40.0f, 20.0f, 1.0f}));
    EXPECT_EQ(cloud.Manager.Get(), &manager);
    EXPECT_FLOAT_EQ(renderer.color.r, 0.8f);
    // The layout's colour has alpha 1, yet the renderer shows 0: the red is taken over, the alpha
    // is not copied straight through.
    EXPECT_FLOAT_EQ(renderer.color.a, 0.0f) << "a cloud starts unseen";
}

class FogTest : public SceneTest {
protected:
    void SetUp() override {
        engine::testing::HeadlessContext();
        SceneTest::SetUp();
    }
};

TEST_F(FogTest, FogValuesReachTheShadersWithTheLookupTexture) {
    for (const bool enabled : {true, false}) {
        engine::GameObject& object = engine::GameObject::Create("Fog");
        auto& fog = object.AddComponent<GlobalFogControl>();
        fog.fogEnabled = enabled;
        fog.fogStartDistance = 100.0f;
        fog.fogEndDistance = 900.0f;
        fog.skyboxColor = {0.5f, 0.25f, 1.0f, 1.0f};
        Frame();
        EXPECT_EQ(engine::Shader::IsKeywordEnabled("FOG_ON"), enabled);
        EXPECT_EQ(engine::Shader::IsKeywordEnabled("FOG_OFF"), !enabled);
        EXPECT_FLOAT_EQ(engine::Shader::Globals().GetFloat("_FogStart"), 100.0f);
        EXPECT_FLOAT_EQ(engine::Shader::Globals().GetFloat("_FogEnd"), 900.0f);
        EXPECT_EQ(engine::Shader::Globals().GetTexture("_DynamicTexture"), fog.DynamicTexture());
        ASSERT_TRUE(fog.DynamicTexture());
        EXPECT_EQ(fog.DynamicTexture()->Width(), 256);
        EXPECT_EQ(fog.DynamicTexture()->Height(), 2);
        // Destroying the fog must take its texture out of the shader globals at once, or shaders
        // would keep a texture whose owner is gone.
        engine::Object::DestroyImmediate(&object);
        EXPECT_EQ(engine::Shader::Globals().GetTexture("_DynamicTexture"), nullptr);
    }
}

} // namespace
