#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/rudder_animation.h"
#include "game/platform/debug/debug_scene_tools.h"
#include "tests/engine/scene/scene_fixture.h"

#include <gtest/gtest.h>

namespace {

using Zarn::GizmosEx;

using SceneTools = SceneTest;

TEST_F(SceneTools, TheFrustumWithNoOffsetsIsThePlainOneAndItsFarEdgesReachTheFarPlane) {
    auto& object = engine::GameObject::Create("Cam");
    object.GetTransform().SetPosition({10, 20, 30});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.nearClipPlane = 1.0f;
    camera.farClipPlane = 100.0f;
    const auto plain = GizmosEx::DrawViewFrustum(camera, engine::Color::Red());
    const auto offset = GizmosEx::DrawViewFrustumEx(camera, 0, 0, 0, 0, engine::Color::Red());
    ASSERT_EQ(plain.size(), 12u);
    ASSERT_EQ(offset.size(), 12u);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_LT((plain[i].from - offset[i].from).Magnitude(), 1e-3f);
        EXPECT_LT((plain[i].to - offset[i].to).Magnitude(), 1e-3f);
    }
    // The first edge runs along the near plane, the second from it to the far plane.
    EXPECT_NEAR(plain[0].from.z, 31.0f, 0.05f);
    EXPECT_NEAR(plain[0].to.z, 31.0f, 0.05f);
    EXPECT_NEAR(plain[1].to.z, 130.0f, 0.05f);
    // Widening the right side moves only the right corners.
    const auto wider = GizmosEx::DrawViewFrustumEx(camera, 0, 1, 0, 0, engine::Color::Red());
    EXPECT_GT(wider[1].from.x, plain[1].from.x);
    EXPECT_LT((wider[0].from - plain[0].from).Magnitude(), 1e-3f);
}

TEST_F(SceneTools, RaysNeedAMeshAndSayWhenThereIsNone) {
    auto& eye = engine::GameObject::Create("Eye").AddComponent<engine::Camera>();
    auto& rays = engine::GameObject::Create("Model").AddComponent<Zarn::ShowRays>();
    EXPECT_TRUE(rays.DrawGizmos().empty()); // no camera yet: nothing
    rays.curCamera = &eye;
    engine::LogCapture log;
    EXPECT_TRUE(rays.DrawGizmos().empty());
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "No mesh filter found!!"));
}

TEST_F(SceneTools, KeyboardMoveGoesForwardAndTurnsInTheSameFrame) {
    auto& object = engine::GameObject::Create("Rig");
    auto& move = object.AddComponent<Zarn::KeyboardMove>();
    move.Speed = 60.0f;
    Frame();
    engine::Input::Main().InjectKeyDown("W");
    engine::Input::Main().InjectKeyDown("Right");
    engine::Input::Main().Update(1.0f);
    Frame(0.5);
    const engine::Vector3 at = object.GetTransform().GetPosition();
    EXPECT_GT(at.z, 0.0f);
    EXPECT_NE(object.GetTransform().GetRotation(), engine::Quaternion::Identity());
    engine::Input::Main().InjectKeyUp("W");
    engine::Input::Main().InjectKeyUp("Right");
    engine::Input::Main().Update(1.5f);
}

TEST_F(SceneTools, AMissileTrailFliesFiveSecondsThenGoesOut) {
    auto& object = engine::GameObject::Create("Trail");
    auto& missile = object.AddComponent<Zarn::CGMissile>();
    missile.Fire();
    Frames(60, 0.05); // three seconds
    EXPECT_TRUE(object.IsActiveSelf());
    EXPECT_GT(object.GetTransform().GetPosition().z, 0.0f);
    EXPECT_GT(missile.speed, 0.0f);
    Frames(60, 0.05);
    EXPECT_FALSE(object.IsActiveSelf());
}

TEST_F(SceneTools, MountPointsListOnlyTheChildrenAPlaneHas) {
    auto& plane = engine::GameObject::Create("Kestrel");
    engine::GameObject::Create("DC", &plane.GetTransform()).GetTransform().SetLocalPosition({1, 2, 3.5f});
    engine::GameObject::Create("EM", &plane.GetTransform()).GetTransform().SetLocalPosition({0, -0.25f, 0});
    const auto record = Zarn::GetAllPlanePosition::Record(plane.GetTransform());
    EXPECT_EQ(record.size(), 2u);
    EXPECT_EQ(record.at("弹仓"), "(1.0000, 2.0000, 3.5000)");
    EXPECT_EQ(record.at("EM"), "(0.0000, -0.2500, 0.0000)");
    EXPECT_FALSE(record.contains("EM2"));
    EXPECT_NE(Zarn::GetAllPlanePosition::GetPosition({&plane.GetTransform()}).find("\"Kestrel\""), std::string::npos);
}

TEST_F(SceneTools, PosingTakesEveryRudderAnimationOff) {
    engine::GameObject::Create("PlaneA").AddComponent<Zarn::RudderAnimation>();
    auto& hidden = engine::GameObject::Create("PlaneB");
    hidden.AddComponent<Zarn::RudderAnimation>();
    hidden.SetActive(false);
    Zarn::GetAllPlane::DestroyRudderAnimation();
    EXPECT_TRUE(engine::Object::FindObjectsOfType<Zarn::RudderAnimation>(true).empty());
}

} // namespace
