/*
 * Checks the battle cameras on frames stepped by the flight fixture: which camera is live, the
 * death sequence, the boost and turn zoom, the shakes and the viewpoint for a crash. The fixture
 * builds a manager with a temporary and a movie camera. A test that needs the plane's own view
 * calls PlaneWithCamera, which hangs a main camera on the plane's rig and gives it to the manager.
 * Switches are counted through a Messenger broadcast, and motion is checked by stepping time and
 * then reading transforms and public fields.
 */
#include "../flight/flight_fixture.h"

#include "engine/base/json.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/scene_collider.h"
#include "engine/render/camera.h"
#include "game/battle/camera/camera_manager.h"
#include "game/battle/camera/camera_offset_control.h"
#include "game/battle/camera/plane_camera_pos_mgr.h"
#include "game/battle/camera/zoom_camera_combine.h"
#include "game/battle/effects/plane_debris.h"
#include "game/battle/flight/player_plane_hierarchy_keeper.h"
#include "game/core/base/messenger.h"
#include "game/core/scene/layer_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_code_mgr.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Zarn::testing_flight {

namespace {

engine::Camera& CameraOn(const char* name, engine::Transform* parent = nullptr) {
    return engine::GameObject::Create(name, parent).AddComponent<engine::Camera>();
}

} // namespace

/// A battle camera manager with its three cameras, the main one on the player plane's rig.
class BattleCameraTest : public FlightTest {
protected:
    void SetUp() override {
        FlightTest::SetUp();
        engine::GameObject& holder = engine::GameObject::Create("CameraManager");
        // The holder stays inactive until both cameras are assigned, so that whatever the manager
        // does on waking finds them in place.
        holder.SetActive(false);
        manager = &holder.AddComponent<CameraManager>();
        temp = &CameraOn("TempCamera", &holder.GetTransform());
        movie = &CameraOn("MovieCamera", &holder.GetTransform());
        manager->TempCamera = temp;
        manager->MovieCamera = movie;
        holder.SetActive(true);
        Messenger<>::AddListener("MSG_SwitchWatchCamera", {this, &BattleCameraTest::OnSwitch});
    }
    void TearDown() override {
        // The listener holds this fixture's address. Left registered, a broadcast in a later test
        // would call into a destroyed object. The pair must be the same as the one given to
        // AddListener.
        Messenger<>::RemoveListener("MSG_SwitchWatchCamera", {this, &BattleCameraTest::OnSwitch});
        FlightTest::TearDown();
    }

    /// The plane with its main camera on the rig, started as the battle starts it.
    PlayerPlaneAction& PlaneWithCamera(const std::string& planeSizes = "{}") {
        // The tables are written before the plane is made and started, so that they are there when
        // its parts look for them. The default "{}" is a valid table with no sizes in it.
        WriteConfig("planesize", planeSizes);
        // The shipped positions are copied byte for byte from the source tree into the test's own
        // configuration.
        std::ifstream shipped(std::string(CW_SOURCE_DIR) + "/content/config/battle/camera/PlaneCameraPosData.json",
                              std::ios::binary);
        WriteConfig("PlaneCameraPosData", std::string(std::istreambuf_iterator<char>(shipped), {}));
        PlayerPlaneAction& plane = MakePlane();
        engine::Transform* rig = plane.GetTransform().Find("CameraOffset/CameraAero");
        engine::GameObject& eye = engine::GameObject::Create("BattleCamera", rig);
        // The same offset that the last test here expects when no asset is loaded. The zoom test
        // also measures from this z of -16.5.
        eye.GetTransform().SetLocalPosition({0.0f, 2.5f, -16.5f});
        main = &eye.AddComponent<engine::Camera>();
        zoom = &eye.AddComponent<ZoomCameraCombine>();
        manager->MainCamera = main;
        // Prepared and started only now, with the camera and the zoom already on the rig, so that
        // they are part of the plane when its components start. Preparing comes before starting.
        ExecuteOrder& order = *plane.GetComponent<ExecuteOrder>();
        order.PrepareExecuteOrder();
        order.StartOfExecuteOrder();
        return plane;
    }

    void OnSwitch() { ++switches; }

    // These pointers only borrow: the objects belong to the engine's scene, not to the fixture.
    CameraManager* manager = nullptr;
    engine::Camera* temp = nullptr;
    engine::Camera* movie = nullptr;
    // This one and the zoom stay null until PlaneWithCamera has run, so a test that uses them
    // calls it first.
    engine::Camera* main = nullptr;
    ZoomCameraCombine* zoom = nullptr;
    int switches = 0;
};

TEST_F(BattleCameraTest, FirstReadMakesTheTemporaryCameraLiveAndEverySwitchIsAnnounced) {
    // Reading has a side effect the first time: with no camera live yet, the getter switches to
    // the temporary one and so causes the first announcement.
    EXPECT_EQ(manager->CurrentCamera(), temp);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(manager->CurrentCamera(), temp);
    EXPECT_EQ(switches, 1) << "a second read switches nothing";
    EXPECT_FLOAT_EQ(temp->farClipPlane, CameraManager::FarClipPlane) << "every terrain but PY";

    manager->UnShowMovieCamera();
    EXPECT_EQ(manager->CurrentCamera(), temp) << "leaving a cut-scene that is not live changes nothing";
    manager->ShowMovieCamera();
    EXPECT_EQ(manager->CurrentCamera(), movie);
    EXPECT_FLOAT_EQ(movie->fieldOfView, CameraManager::NormalFieldView);
    EXPECT_FALSE(temp->IsEnabled());
    manager->ChangToCamera(nullptr);
    EXPECT_EQ(manager->CurrentCamera(), movie) << "a missing camera is ignored";
}

TEST_F(BattleCameraTest, DeathCameraWobblesOutsideTheBlastThenRisesOverTheBattlefield) {
    PlaneWithCamera();
    manager->ChangToCamera(main);
    // The later checks follow from these numbers. The view runs along +z, so 160 back from z -200
    // gives -360 and 60 up from 800 gives 860. The overview then stands over the starting x 300
    // and z -200, at height 1500.
    main->GetTransform().SetPosition({300.0f, 800.0f, -200.0f});
    main->fieldOfView = 52.0f;
    manager->ChangeToTempCamera(true);
    EXPECT_EQ(manager->CurrentCamera(), temp);
    EXPECT_FLOAT_EQ(temp->fieldOfView, 52.0f) << "the temporary camera takes the pose and the view";
    Seconds(0.3);
    const engine::Vector3 wobble = temp->GetTransform().GetLocalEulerAngles();
    EXPECT_NE(wobble, engine::Vector3::Zero()) << "the first second wobbles";
    Seconds(4.0);
    // Backed out of the plane's own blast, 160 back along the view and 60 up, and held there.
    const engine::Vector3 held = temp->GetTransform().GetPosition();
    EXPECT_NEAR(held.y, 860.0f, 1.0f) << "held until 5 s have passed";
    EXPECT_NEAR(held.z, -360.0f, 1.0f) << "backed out along the view";
    EXPECT_NEAR(held.x, 300.0f, 1.0f);
    // The waits so far add up to 4.3 s, still inside the 5 s hold. This second makes 5.3 s, by
    // which time the camera must be at its overview.
    Seconds(1.0);
    const engine::Vector3 eye = temp->GetTransform().GetPosition();
    EXPECT_NEAR(eye.y, 1500.0f, 0.01f);
    EXPECT_NEAR(eye.x, 300.0f, 0.01f);
    EXPECT_NEAR(eye.z, -200.0f, 0.01f);
    const float heading = temp->GetTransform().GetEulerAngles().y;
    // Two seconds at 5 degrees a second give the 10 degrees expected below.
    Seconds(2.0);
    EXPECT_NEAR(temp->GetTransform().GetEulerAngles().y - heading, 10.0f, 0.5f)
        << "with no ally to watch it turns at 5 degrees a second";

    manager->ChangToCamera(main);
    Seconds(0.5);
    EXPECT_EQ(temp->GetTransform().GetParent(), &manager->GetTransform()) << "back under the manager";
}

TEST_F(BattleCameraTest, ThePlanesCameraIsLiveFromItsBirthAndHandsOverToTheDeathCamera) {
    PlayerPlaneHierarchyKeeper& keeper = *PlaneWithCamera().GetComponent<PlayerPlaneHierarchyKeeper>();
    // PlaneWithCamera has already given the manager this camera. Clearing it shows that Born is
    // what fills it in.
    manager->MainCamera = nullptr;
    keeper.MainCamera = main;
    keeper.Born(false);
    EXPECT_EQ(manager->MainCamera.Get(), main) << "the plane hands its camera to the manager";
    EXPECT_EQ(manager->CurrentCamera(), main);
    EXPECT_FALSE(temp->IsEnabled()) << "only the live camera draws";

    manager->ShowMovieCamera();
    keeper.Born(true);
    EXPECT_EQ(manager->CurrentCamera(), movie) << "a revive leaves the entry cinematic on";
    // Leaving the cinematic has to hand the view back to the plane's camera. The check after it is
    // fatal because the death below is meant to start from that camera.
    manager->UnShowMovieCamera();
    ASSERT_EQ(manager->CurrentCamera(), main);

    // Shot down while watched from its own camera: the death camera takes that pose and shakes.
    const engine::Vector3 seenFrom = main->GetTransform().GetPosition();
    keeper.Die();
    EXPECT_EQ(manager->CurrentCamera(), temp);
    EXPECT_FALSE(main->IsEnabled());
    // Full retreat is 160 back and 60 up, about 171 in a straight line. The 150 asked for below
    // therefore means that most of the way is covered within these 0.3 s.
    Seconds(0.3);
    EXPECT_NE(temp->GetTransform().GetLocalEulerAngles(), engine::Vector3::Zero());
    // Within a moment it has backed out of the blast, which it watches from outside.
    EXPECT_GT((temp->GetTransform().GetPosition() - seenFrom).Magnitude(), 150.0f);
}

TEST_F(BattleCameraTest, ADeathSeenThroughAnotherCameraGoesStraightToTheOverview) {
    PlayerPlaneHierarchyKeeper& keeper = *PlaneWithCamera().GetComponent<PlayerPlaneHierarchyKeeper>();
    keeper.MainCamera = main;
    keeper.Born(false);
    // With the movie camera live, the death is not seen from the plane's own camera, which is the
    // condition that skips the wobble and the hold.
    manager->ShowMovieCamera();
    keeper.Die();
    EXPECT_EQ(manager->CurrentCamera(), temp);
    // Two frames are enough here, where a death seen from the plane's camera takes more than 5 s
    // to reach the same height.
    Frames(2);
    EXPECT_NEAR(temp->GetTransform().GetPosition().y, 1500.0f, 0.01f) << "no wobble first";
}

TEST_F(BattleCameraTest, ZoomFollowsTheBoostTheBrakeAndTheTurn) {
    // The shipped catalogue is needed to turn the code C01 into a template name, so both tables
    // are written before the first lookup.
    for (const char* table : {"planeCode", "planeEtcInfo"}) {
        std::ifstream shipped((std::string(CW_SOURCE_DIR) + "/content/config/planes/catalogue/") + table + ".json",
                              std::ios::binary);
        WriteConfig(table, std::string(std::istreambuf_iterator<char>(shipped), {}));
    }
    const std::string templateName = CfgDataCollection::GetPlaneCodeMgr()->GetPlaneTemplateName(
        CfgDataCollection::GetPlaneCodeMgr()->GetPlaneName("C01"));
    // The size table is keyed by template name, not by plane code, and holds each size as text.
    // The third number, 16.2, is the length that the zoom range is checked against.
    PlayerPlaneAction& plane = PlaneWithCamera("{\"" + templateName + "\": \"(12, 3, 16.2)\"}");
    EXPECT_FLOAT_EQ(zoom->ZoomForwardMin, -7.5f) << "a plane 16.2 long";
    EXPECT_FLOAT_EQ(zoom->ZoomForwardMax, 1.4f) << "acceleration 1";
    EXPECT_FLOAT_EQ(zoom->CurrentZoomForward, 0.0f) << "the rig rests at 0, so a climb-out can end";

    SpeedControl& speed = Speed(plane);
    speed.SpeedUpAction(true);
    Seconds(1.2);
    EXPECT_NEAR(zoom->CurrentZoomForward, -7.5f, 0.01f) << "the camera falls back with the boost";
    // The zoom is added to the rig's resting offset: -16.5 and -7.5 put the camera at -24.
    EXPECT_NEAR(main->GetTransform().GetLocalPosition().z, -16.5f - 7.5f, 0.01f);
    speed.SpeedUpAction(false);
    Seconds(3.0);
    EXPECT_NEAR(zoom->CurrentZoomForward, 0.0f, 0.05f) << "and comes back at cruise";
    // Braking moves the other way, towards the plane: a zoom of 1.4 brings the camera from -16.5
    // to -15.1.
    speed.SpeedDownAction(true);
    Seconds(2.0);
    EXPECT_NEAR(zoom->CurrentZoomForward, 1.4f, 0.01f) << "braking closes in";
    speed.SpeedDownAction(false);
}

TEST_F(BattleCameraTest, ASidewaysSwingEasesToItsTargetWithoutPassingIt) {
    auto& swing = engine::GameObject::Create("Rig").AddComponent<ZoomCameraCombine>();
    float last = 0.0f;
    // The same target is asked for again on each of the 60 frames. Repeating it must neither start
    // the swing over, which would let the value drop below the last one, nor carry it past 2.9.
    for (int i = 0; i < 60; ++i) {
        swing.SetZoomCameraRight(2.9f, 2.9f, 0.1f, 0.11f, 0.1f, 0.5f, EaseType::easeOutCubic);
        EXPECT_GE(swing.CurrentZoomRight, last);
        EXPECT_LE(swing.CurrentZoomRight, 2.9f);
        // The value is read straight after the request, before the frame runs. The transform
        // follows later in the frame, so its position is checked only once the loop has ended.
        last = swing.CurrentZoomRight;
        Frame();
    }
    EXPECT_NEAR(last, 2.9f, 0.01f);
    EXPECT_NEAR(swing.GetTransform().GetLocalPosition().x, 2.9f, 0.01f) << "applied after the frame's updates";
    // The reset takes effect in the call itself; no frame is stepped before the check.
    swing.ResetZoomCameraRight();
    EXPECT_FLOAT_EQ(swing.CurrentZoomRight, 0.0f);
}

TEST_F(BattleCameraTest, AShakeAnswersItsOwnKindOnceAndComesBackToRest) {
    engine::GameObject& part = engine::GameObject::Create("HitShake");
    // A resting place away from the origin tells a return to rest apart from a reset to zero.
    part.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto& shake = part.AddComponent<CameraOffsetControl>();
    shake.shakeType = ShakeType::ShootByMissile;
    Messenger<ShakeType>::Broadcast("ShakeCameraBegin", ShakeType::ShootByCannon);
    EXPECT_FALSE(shake.isShaking) << "another kind of shake";
    Messenger<ShakeType>::Broadcast("ShakeCameraBegin", ShakeType::ShootByMissile);
    EXPECT_TRUE(shake.isShaking);
    Seconds(0.2);
    EXPECT_NE(part.GetTransform().GetLocalPosition(), engine::Vector3(0.0f, 1.0f, 0.0f));
    // Sent 0.2 s into the first shake. The check falls 0.6 s after the start: a shake of 0.5 s is
    // over by then, but one begun again here would run until 0.7 s and still be shaking.
    Messenger<ShakeType>::Broadcast("ShakeCameraBegin", ShakeType::ShootByMissile);
    Seconds(0.4);
    EXPECT_FALSE(shake.isShaking) << "the second request was dropped, so the first ends at 0.5 s";
    EXPECT_EQ(part.GetTransform().GetLocalPosition(), engine::Vector3(0.0f, 1.0f, 0.0f));
}

TEST_F(BattleCameraTest, ABlastShakesTheHitShakeByItsNearness) {
    // Harder near, nothing at the reach and beyond.
    EXPECT_FLOAT_EQ(CameraOffsetControl::BlastShakeAmount(0.0f), CameraOffsetControl::kBlastNearAmount);
    EXPECT_GT(CameraOffsetControl::BlastShakeAmount(100.0f), CameraOffsetControl::BlastShakeAmount(400.0f));
    EXPECT_GT(CameraOffsetControl::BlastShakeAmount(400.0f), 0.0f);
    // Exactly zero at the reach, and still zero beyond it instead of turning negative.
    EXPECT_EQ(CameraOffsetControl::BlastShakeAmount(CameraOffsetControl::kBlastReach), 0.0f);
    EXPECT_EQ(CameraOffsetControl::BlastShakeAmount(5000.0f), 0.0f);

    engine::GameObject& hit = engine::GameObject::Create("HitShake");
    auto& hitShake = hit.AddComponent<CameraOffsetControl>();
    hitShake.shakeType = ShakeType::ShootByMissile;
    engine::GameObject& boost = engine::GameObject::Create("BoostShake");
    auto& boostShake = boost.AddComponent<CameraOffsetControl>();
    boostShake.shakeType = ShakeType::UpSpeed;
    // The blasts below are placed by their distance from the live camera, so the plane's camera is
    // made live first and its position taken as the reference.
    PlaneWithCamera();
    manager->ChangToCamera(main);
    const engine::Vector3 eye = main->GetTransform().GetPosition();

    CameraOffsetControl::ShakeForBlast(eye + engine::Vector3{0.0f, 0.0f, 2000.0f});
    EXPECT_FALSE(hitShake.isShaking) << "a far blast is not felt";
    CameraOffsetControl::ShakeForBlast(eye + engine::Vector3{0.0f, 0.0f, 150.0f});
    EXPECT_TRUE(hitShake.isShaking);
    EXPECT_FALSE(boostShake.isShaking) << "only the part that answers hits";
    Seconds(0.1);
    // The part was created at the origin, so its distance from there is how far the shake has
    // moved it.
    const float moved = engine::Vector3::Distance(hit.GetTransform().GetLocalPosition(), engine::Vector3::Zero());
    EXPECT_GT(moved, 0.0f);
    EXPECT_LE(moved, CameraOffsetControl::BlastShakeAmount(150.0f) * 1.8f);
    // Brings the time since the blast to 0.6 s, past the end of a 0.5 s shake.
    Seconds(0.5);
    EXPECT_FALSE(hitShake.isShaking);
    EXPECT_EQ(hit.GetTransform().GetLocalPosition(), engine::Vector3::Zero()) << "back at rest";
}

TEST_F(BattleCameraTest, TheDeathCameraTurnsAfterTheFallingWreck) {
    PlaneWithCamera();
    manager->ChangToCamera(main);
    main->GetTransform().SetPosition({0.0f, 800.0f, 0.0f});
    // Without rotation the view runs along +z, so the piece at z 40 starts straight ahead and any
    // turn comes from following it.
    main->GetTransform().SetRotation(engine::Quaternion::Identity());
    // A piece of the player's plane thrown off to the right and down.
    engine::GameObject& object = engine::GameObject::Create("PlayerPlaneDebris");
    object.GetTransform().SetPosition({0.0f, 800.0f, 40.0f});
    auto& piece = object.AddComponent<PlaneDebris>();
    piece.StartMove("PlayerPlaneDebris", {60.0f, -20.0f, 30.0f}, true);
    manager->ChangeToTempCamera(true);
    Seconds(1.5);
    // A reference to the live transform, not a copy of the pose, so the last check below reads
    // where the camera has got to by then.
    const engine::Transform& eye = temp->GetTransform();
    const engine::Vector3 toWreck = (object.GetTransform().GetPosition() - eye.GetPosition()).Normalized();
    // Both vectors have length 1, so their dot product is the cosine of the angle between them.
    // Above cos 15 degrees, about 0.966, means that the wreck is less than 15 degrees off the
    // middle.
    EXPECT_GT(engine::Vector3::Dot(eye.Forward(), toWreck), std::cos(15.0f * engine::Mathf::kDeg2Rad))
        << "the wreck stays in the middle of the view";
    // An unturned camera would give 0 here. More than 0.2 means a turn of over 11 degrees to the
    // right.
    EXPECT_GT(eye.Forward().x, 0.2f) << "turned right, after the wreck";
    // Once the pieces are gone the camera still rises to its overview.
    Seconds(4.0);
    // By now 5.5 s have passed since the death, more than the 5 s after which the overview begins.
    EXPECT_NEAR(eye.GetPosition().y, 1500.0f, 0.01f);
}

TEST_F(BattleCameraTest, TheCrashCameraStandsOffTheWreckOnTheSideThePlaneCameFromAndAboveTheHills) {
    const engine::Vector3 site{0.0f, 100.0f, 0.0f};
    // Out in the open: back along the plane's way as seen from above, and up a little.
    const engine::Vector3 open = CameraManager::CrashViewpoint(site, {0.0f, 900.0f, -600.0f});
    // The offset is 170 along the ground towards the side the plane came from and 55 up, so 100
    // becomes 155. The plane's height of 900 neither stretches nor tilts it.
    EXPECT_NEAR(open.x, 0.0f, 0.01f);
    EXPECT_NEAR(open.z, -170.0f, 0.01f) << "on the side the plane came from";
    EXPECT_NEAR(open.y, 155.0f, 0.01f);
    // A plane that came straight down still leaves the camera off to one side, not over the site.
    const engine::Vector3 straight = CameraManager::CrashViewpoint(site, {0.0f, 900.0f, 0.0f});
    // Straight above the site there is no horizontal direction to follow, so only the distance
    // over the ground is checked, not the side chosen.
    EXPECT_NEAR(std::hypot(straight.x, straight.z), 170.0f, 0.01f);

    // A hillside under that place lifts the camera out of the ground; a ridge between lifts it
    // until it sees over.
    const auto hill = [](engine::Vector3 at, engine::Vector3 size) {
        engine::GameObject& object = engine::GameObject::Create("Hill");
        // The viewpoint has to count this box as ground, and the line check at the end looks only
        // at the terrain layer.
        object.SetLayer(LayerMgr::Layer_Terrain());
        object.GetTransform().SetPosition(at);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
    };
    // Centred at height 150 and 100 tall, the box reaches from 100 to 200 and holds the open
    // viewpoint at (0, 155, -170). The camera has to rise to at least 225, which is 25 above its
    // top.
    hill({0.0f, 150.0f, -170.0f}, {60.0f, 100.0f, 60.0f});
    Frames(1);
    const engine::Vector3 slope = CameraManager::CrashViewpoint(site, {0.0f, 900.0f, -600.0f});
    EXPECT_GE(slope.y, 200.0f + 25.0f) << "clear of the ground beneath it";
    // This one reaches up to 230 and lies between z -100 and -80, across the line from the camera
    // to the site. The first hill stays, so both conditions apply at once.
    hill({0.0f, 150.0f, -90.0f}, {200.0f, 160.0f, 20.0f});
    Frames(1);
    const engine::Vector3 ridge = CameraManager::CrashViewpoint(site, {0.0f, 900.0f, -600.0f});
    engine::RaycastHit hit;
    // The line ends 25 above the site, at height 125, and may touch no terrain on its way.
    EXPECT_FALSE(engine::PhysicsWorld::Main().Linecast(ridge, site + engine::Vector3::Up() * 25.0f, &hit,
                                                       LayerMgr::LayerMask_Terrain()))
        << "nothing between the camera at height " << ridge.y << " and the wreck";
}

TEST_F(BattleCameraTest, CameraPositionsComeFromTheAssetWithItsDefaultForOthers) {
    // An instance of its own, so tables loaded elsewhere do not affect it. With nothing loaded it
    // answers with a built-in position.
    PlaneCameraPosMgr positions;
    EXPECT_EQ(positions.GetPlaneCameraPos("C01"), engine::Vector3(0.0f, 2.5f, -16.5f)) << "no asset at all";
    // C01 has an entry of its own. B01 has none and takes the asset's DefaultPosition, not the
    // built-in one.
    positions.LoadConfig(engine::Json::Parse(R"({"DefaultPosition": [0, 3, -18], "Data": {"C01": [0, 2, -15]}})"));
    EXPECT_EQ(positions.GetPlaneCameraPos("C01"), engine::Vector3(0.0f, 2.0f, -15.0f));
    EXPECT_EQ(positions.GetPlaneCameraPos("B01"), engine::Vector3(0.0f, 3.0f, -18.0f));
    // Loading something that is not a record drops what was loaded before: C01 goes back to the
    // built-in position instead of keeping (0, 2, -15).
    positions.LoadConfig(engine::Value(std::string("not a record")));
    EXPECT_EQ(positions.GetPlaneCameraPos("C01"), engine::Vector3(0.0f, 2.5f, -16.5f));
}

} // namespace Zarn::testing_flight
