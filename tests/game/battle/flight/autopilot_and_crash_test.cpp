/*
 * Covers what happens when the player leaves the battle area or flies into ground or water. The
 * autopilot tests place a plane near or past the limits, step frames and watch control pass from
 * ExecuteOrder to PlayerAutoPilot and back. The crash tests build a small terrain and sea, fly a
 * plane with a FighterOnContact at a set speed, and judge the outcome by whether it lives and by
 * how many explosion effects are active in the pools.
 */
#include "flight_fixture.h"

#include "engine/physics/height_field.h"
#include "engine/physics/scene_collider.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/pools/pool_manager.h"
#include "game/core/scene/layer_mgr.h"

#include <gtest/gtest.h>

namespace Zarn::testing_flight {

using AutoPilotTest = FlightTest;

TEST_F(AutoPilotTest, BoundsAreStrictAcrossAndInclusiveInHeight) {
    struct Case {
        engine::Vector3 position;
        const char* hint;
    };
    // 7200.1 across is already too far on either side of the centre, while a height of exactly
    // 4500 is already too high. The last row breaks both limits, and the distance gives the hint.
    const Case cases[] = {
        {{7200.0f, 1000.0f, 0.0f}, ""},         {{7200.1f, 1000.0f, 0.0f}, "Too Far"},
        {{0.0f, 1000.0f, -7200.1f}, "Too Far"}, {{0.0f, 4500.0f, 0.0f}, "Too High"},
        {{8000.0f, 5000.0f, 0.0f}, "Too Far"},
    };
    for (const Case& c : cases) {
        PlayerPlaneAction& plane = MakePlane(c.position);
        PlayerAutoPilot& pilot = *plane.GetComponent<PlayerAutoPilot>();
        plane.GetComponent<ExecuteOrder>()->SetEnabled(false);
        EXPECT_EQ(pilot.IsInAutoPolitingCondition(), *c.hint != '\0') << c.hint;
        EXPECT_EQ(pilot.Hint(), c.hint);
        // Removed at once, so the next case does not share the scene with this plane.
        engine::Object::DestroyImmediate(&plane.GetGameObject());
    }
}

TEST_F(AutoPilotTest, TheAutopilotTurnsBackHoldsAtLeastItsTimeAndHandsBack) {
    PlayerPlaneAction& plane = MakePlane({7150.0f, 1000.0f, 0.0f});
    plane.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f}); // heading out along +x
    PlayerAutoPilot& pilot = *plane.GetComponent<PlayerAutoPilot>();
    ExecuteOrder& order = *plane.GetComponent<ExecuteOrder>();
    // At 200 units a second the 50 units to the limit take about 0.25 s, or 13 frames; the cap of
    // 100 frames ends the loop if the autopilot never takes over.
    int frames = 0;
    while (!pilot.IsAutoPiloting() && frames++ < 100)
        Frame();
    ASSERT_TRUE(pilot.IsAutoPiloting());
    EXPECT_FALSE(order.IsEnabled()) << "the player's controls are off";
    EXPECT_EQ(pilot.Hint(), "Too Far");

    // Back inside within a second, but the autopilot keeps on for its 2.5 s.
    Seconds(2.0);
    EXPECT_LT(plane.GetTransform().GetPosition().x, 7200.0f);
    EXPECT_TRUE(pilot.IsAutoPiloting());
    // Together with the 2.0 s above this makes 2.6 s, just past the 2.5 s hold.
    Seconds(0.6);
    EXPECT_FALSE(pilot.IsAutoPiloting());
    EXPECT_TRUE(order.IsEnabled());
    EXPECT_LT(plane.GetTransform().Forward().x, 0.0f) << "heading back toward the centre";
}

TEST_F(AutoPilotTest, NoAutopilotDuringAManoeuvre) {
    PlayerPlaneAction& plane = MakePlane({9000.0f, 1000.0f, 0.0f});
    Control(plane).IsAerobatic = true;
    plane.GetComponent<ExecuteOrder>()->SetEnabled(false);
    Frames(10);
    EXPECT_FALSE(plane.GetComponent<PlayerAutoPilot>()->IsAutoPiloting());
}

class CrashTest : public FlightTest {
protected:
    // A flat plain at height 0 with a thin ridge along x = 0, 300 high, and the sea beyond z = 500.
    void SetUp() override {
        FlightTest::SetUp();
        GameRoomMgr::Inst()->SetTerrainName(TerrainName::PY);
        const int columns = 41, rows = 41;
        std::vector<float> heights(columns * rows, 0.0f);
        // Column 20 lies at x = -200 + 20 * 10 = 0. Its neighbours 10 units away are at height 0,
        // so the ridge rises to a sharp edge.
        for (int row = 0; row < rows; ++row)
            heights[row * columns + 20] = 300.0f;
        auto field = std::make_shared<engine::HeightField>(
            columns, rows, heights, engine::Vector3{-200.0f, 0.0f, -200.0f}, engine::Vector2{10.0f, 10.0f});
        engine::GameObject& ground = engine::GameObject::Create("Terrain");
        ground.SetLayer(LayerMgr::Layer_Terrain());
        ground.AddComponent<engine::TerrainCollider>().SetHeightField(field);

        engine::GameObject& sea = engine::GameObject::Create("Sea");
        sea.SetLayer(LayerMgr::Layer_Water());
        sea.GetTransform().SetPosition({0.0f, -10.0f, 1000.0f});
        // Centred at y = -10 and 20 high, the box has its surface at y = 0; in z it reaches from
        // 500 to 1500.
        sea.AddComponent<engine::BoxCollider>().SetSize({4000.0f, 20.0f, 1000.0f});
        engine::GameObject::Create("Pools").AddComponent<PoolManager>();
        Frame();
    }

    static int Earth() { return PoolManager::Inst()->GetActiveCount("MissileToTerrainExplosionPool"); }
    static int Spray() { return PoolManager::Inst()->GetActiveCount("MissileToWaterPool"); }

    // The plane with its crash check, flying at `speed` units a second along `heading`.
    PlayerPlaneAction& FlyingPlane(engine::Vector3 position, engine::Vector3 euler, float speed) {
        // Normal and maximum speed are made equal, leaving no range between them. The contact
        // check is added here because MakePlane does not include it.
        PlaneProperty property = DefaultPlane();
        property.NormalSpeed = property.MaxSpeed = speed;
        PlayerPlaneAction& plane = MakePlane(position, property);
        plane.GetTransform().SetEulerAngles(euler);
        plane.GetGameObject().AddComponent<FighterOnContact>();
        return plane;
    }

    /// A crash takes the plane's object away: where it was last seen stays in `crashedAt`.
    bool CrashesWithin(PlayerPlaneAction& plane, int frames) {
        // The Ref is tested before each use because the object may be gone after any frame. The
        // position is stored before the frame runs, so after a crash it is the last point reached
        // alive, up to one frame's travel short of the impact.
        const engine::Ref<PlayerPlaneAction> alive(plane);
        for (int i = 0; i < frames && alive && alive->IsAlive(); ++i) {
            crashedAt = alive->GetTransform().GetPosition();
            Frame();
        }
        return !alive || !alive->IsAlive();
    }
    engine::Vector3 crashedAt;
};

TEST_F(CrashTest, APlaneFlyingThroughAThinRidgeBetweenFramesIsDestroyed) {
    // 1500 units a second is 30 a frame; the ridge is a few units thick at 150 high.
    PlayerPlaneAction& plane = FlyingPlane({-100.0f, 150.0f, 0.0f}, {0.0f, 90.0f, 0.0f}, 1500.0f);
    EXPECT_TRUE(CrashesWithin(plane, 10));
    EXPECT_GT(crashedAt.x, -30.0f) << "a frame short of the ridge: the line across the frame found it";
    EXPECT_LT(crashedAt.x, 0.0f);
    EXPECT_EQ(Earth(), 1) << "the crash throws up earth once";
    EXPECT_EQ(Spray(), 0);
}

TEST_F(CrashTest, APlanePutAcrossTheRidgeInOneStepFliesOn) {
    PlayerPlaneAction& plane = FlyingPlane({-190.0f, 150.0f, 0.0f}, {0.0f, 90.0f, 0.0f}, 60.0f);
    EXPECT_FALSE(CrashesWithin(plane, 2));
    // A jump of 370 units in one step, against 1.2 a frame in flight. Ten more frames add about 12
    // units, which keeps the plane over the terrain that ends at x = 200.
    plane.GetTransform().SetPosition({180.0f, 150.0f, 0.0f});
    EXPECT_FALSE(CrashesWithin(plane, 10)) << "a birth point beyond the ridge is no flight through it";
}

TEST_F(CrashTest, APlaneDivingIntoTheSeaIsDestroyed) {
    // Nose down by 60 degrees at 6 units a frame, the plane sinks about 5.2 a frame and meets the
    // surface after some 12 frames, well within 60. The tolerance of 8 covers the last frame's
    // travel.
    PlayerPlaneAction& plane = FlyingPlane({0.0f, 60.0f, 800.0f}, {60.0f, 0.0f, 0.0f}, 300.0f);
    EXPECT_TRUE(CrashesWithin(plane, 60));
    EXPECT_NEAR(crashedAt.y, 0.0f, 8.0f);
    EXPECT_EQ(Spray(), 1) << "the crash throws up spray once";
    EXPECT_EQ(Earth(), 0);
}

TEST_F(CrashTest, APlaneClearOfTheGroundFliesOnAndOneBelowTheCrashAltitudeDies) {
    PlayerPlaneAction& high = FlyingPlane({-100.0f, 400.0f, 0.0f}, {0.0f, 90.0f, 0.0f}, 1500.0f);
    EXPECT_FALSE(CrashesWithin(high, 10)) << "over the ridge";
    EXPECT_EQ(Earth() + Spray(), 0) << "no crash, nothing thrown up";

    // Created only after the effects were counted, so its own crash cannot disturb that count. It
    // flies along -z at x = -150, far from the ridge, and 3 high is under the crash altitude of 5.
    PlayerPlaneAction& low = FlyingPlane({-150.0f, 3.0f, -150.0f}, {0.0f, 180.0f, 0.0f}, 10.0f);
    FighterOnContact& crash = *low.GetComponent<FighterOnContact>();
    crash.AntiPenetration = false;
    EXPECT_FLOAT_EQ(crash.CrashAltitude(), 5.0f) << "the battle room's terrain, PY, gives the crash altitude";
    EXPECT_TRUE(CrashesWithin(low, 2));
}

} // namespace Zarn::testing_flight
