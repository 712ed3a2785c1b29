/*
 * Drives the shadow under a plane, first on a hand-built quad and then inside the built hangar
 * stage. UpdateShadow picks the texture by plane code and takes the transform whose heading the
 * quad follows; later frames turn the quad without another call. The fixture writes the plane
 * config and opens the texture bundle before a test runs, and closes the bundle while frames can
 * still be run.
 */
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/effects/shadow_manager.h"
#include "game/hangar/carousel/han.h"
#include "game/startup/scenes/hangar_stage.h"

#include "game/data/profile_fixture.h"
#include "game/planes/shipped_catalogue.h"
#include "support/shipped_bundles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Zarn {
namespace {

class ShadowManagerTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        WriteConfig("planeCode", testing_support::ShippedConfigText("planeCode"));
        // The callback gives Frame a step of zero, so opening the bundle can run frames without
        // moving game time on.
        testing_support::ShippedBundles::Open({"shadow/textures.ab"}, [this] { Frame(0.0); });
    }
    void TearDown() override {
        // The bundle closes before the base teardown because its callback still runs frames of the
        // fixture.
        testing_support::ShippedBundles::Close([this] { Frame(); });
        ProfileFixture::TearDown();
    }

    /// Degrees between two headings, 0 to 180.
    static float Apart(float a, float b) {
        // fmod drops whole turns and the minimum takes the shorter way round: 350 against 10 gives
        // 340, then 20.
        const float d = std::fmod(std::fabs(a - b), 360.0f);
        return std::min(d, 360.0f - d);
    }
};

TEST_F(ShadowManagerTest, TheShadowTakesThePlanesTextureAndTurnsWithItsHeading) {
    engine::GameObject& anchor = engine::GameObject::Create("ShadowAnchor");
    anchor.GetTransform().SetPosition({5.0f, 0.5f, -3.0f});
    engine::GameObject& quad = engine::GameObject::Create("PlaneShadow", &anchor.GetTransform());
    auto& renderer = quad.AddComponent<engine::MeshRenderer>();
    ShadowManager& shadow = quad.AddComponent<ShadowManager>();
    shadow.ShadowTrans = &quad.GetTransform();
    // The quad starts away from its anchor, so the zero local position checked below shows that
    // UpdateShadow moved it.
    quad.GetTransform().SetLocalPosition({2.0f, 0.0f, 1.0f});
    engine::GameObject& plane = engine::GameObject::Create("C01");
    plane.GetTransform().SetEulerAngles({0.0f, 25.0f, 0.0f});

    shadow.UpdateShadow("C01", &plane.GetTransform());
    EXPECT_EQ(renderer.SharedMaterial(), shadow.ShadowMat()) << "the quad draws with the shadow's material";
    const std::shared_ptr<engine::Texture> outline = shadow.ShadowMat()->MainTexture();
    ASSERT_TRUE(outline) << "the packed outline of the plane";
    EXPECT_EQ(outline, shadow.LoadTexture("Shadow_C01")) << "loaded once and kept";
    EXPECT_NEAR(shadow.ShadowMat()->GetMainColor().a, 200.0f / 255.0f, 1e-4f);
    EXPECT_EQ(quad.GetTransform().GetLocalPosition(), engine::Vector3::Zero()) << "under the anchor";
    // The expected heading is a plain difference that may fall outside the range Euler angles are
    // read back in, so both are compared as headings through Apart.
    EXPECT_LT(Apart(quad.GetTransform().GetEulerAngles().y, 25.0f - ShadowManager::kYawOffset), 0.01f);

    // The plane turns on its stand: the shadow follows on the next frame.
    plane.GetTransform().SetEulerAngles({0.0f, 100.0f, 0.0f});
    // No UpdateShadow call comes between the turn and this frame, so the manager has to keep the
    // transform and read its heading itself.
    Frame();
    EXPECT_LT(Apart(quad.GetTransform().GetEulerAngles().y, 100.0f - ShadowManager::kYawOffset), 0.01f);

    // Another plane swaps the texture; one without a shadow texture is reported once and shows none.
    shadow.UpdateShadow("S02", &plane.GetTransform());
    EXPECT_EQ(shadow.ShadowMat()->MainTexture(), shadow.LoadTexture("Shadow_S02"));
    EXPECT_NE(shadow.ShadowMat()->MainTexture(), outline);
    shadow.UpdateShadow("C01", &plane.GetTransform());
    EXPECT_EQ(shadow.ShadowMat()->MainTexture(), outline) << "back to the first plane's kept texture";
    // Capture starts only now, so the count covers the missing plane alone, and the three frames
    // after it would reveal an error repeated each frame.
    engine::LogCapture log;
    shadow.UpdateShadow("NoSuchPlane", &plane.GetTransform());
    Frames(3);
    EXPECT_FALSE(shadow.ShadowMat()->MainTexture());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Error path:"), 1);
}

TEST_F(ShadowManagerTest, TheHangarLaysTheShadowOnThePlatformUnderThePlanesPivot) {
    engine::GameObject& hangar = HangarStage::Build();
    Han& han = *hangar.GetComponent<Han>();
    ASSERT_TRUE(han.shadowManager);
    const engine::Vector3 pivot = han.PlanePivotTrans().GetPosition();
    const engine::Vector3 shadow = han.shadowManager->GetTransform().GetPosition();
    // Sideways the shadow must match the pivot, while its height is only bracketed: above 0.6 and
    // below the pivot.
    EXPECT_NEAR(shadow.x, pivot.x, 1e-4f);
    EXPECT_NEAR(shadow.z, pivot.z, 1e-4f);
    EXPECT_LT(shadow.y, pivot.y) << "on the floor, below the plane";
    EXPECT_GT(shadow.y, 0.6f) << "above the platform's top";
}

} // namespace
} // namespace Zarn
