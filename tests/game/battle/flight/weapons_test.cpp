/*
 * Fires the player's cannon and missiles in a live scene and checks hits, heat, ammunition and
 * pooled bullets. A press opens a burst with its own id, later frames fire its rounds, and the
 * burst's record reports what it consumed. Tests that look at HP step contacts after each frame,
 * while those about timing or ammunition run plain frames. Two tests skip the trigger and launch a
 * remote bullet or tracers directly, to watch them return to their pools.
 */
#include "flight_fixture.h"

#include "engine/physics/scene_collider.h"
#include "game/battle/flight/weapons/bullet_move.h"
#include "game/battle/flight/weapons/bullet_pool.h"
#include "game/battle/flight/weapons/fake_bullet.h"
#include "game/battle/flight/weapons/fake_bullet_pool.h"
#include "game/core/base/messenger.h"
#include "game/core/scene/layer_mgr.h"
#include "game/data/tables/app_cfg_data.h"

#include <gtest/gtest.h>

namespace Zarn::testing_flight {

namespace {

// Counts the shots a test's frames fire.
struct ShotCounter {
    int shots = 0;
    // Messenger<std::string> passes an argument, so the method takes one; only the call itself is
    // counted.
    void OnShot(std::string) { ++shots; }
};

// The height of the guns' aim line above a plane at 1000 that flies along +z, `z` units ahead.
float OnTheAimLine(float z) {
    // The line rises in proportion to z, reaching the aim point's own height at the aim point's
    // own distance.
    return 1000.0f + z * PlayerPlaneAction::kCannonAimPoint.y / PlayerPlaneAction::kCannonAimPoint.z;
}

} // namespace

class PlayerWeaponsTest : public FlightTest {
protected:
    // Contacts are stepped after the frame has moved everything, so they are found along the
    // movement just made.
    void FrameWithContacts(double seconds = kFrame) {
        Frame(seconds);
        engine::SceneCollider::StepContacts();
    }
};

TEST_F(PlayerWeaponsTest, ABurstHitsThePlaneInItsPathAndMissesTheOneBeside) {
    PlayerPlaneAction& plane = MakePlane({0, 1000, 0});
    plane.GetComponent<ExecuteOrder>()->SetEnabled(false); // hold the plane still
    // Under the reticle: the guns are aimed at its point, a little above the nose line.
    PlaneActionBase& ahead = Target({0.0f, OnTheAimLine(600.0f), 600.0f});
    PlaneActionBase& beside = Target({60.0f, OnTheAimLine(600.0f), 600.0f});
    FrameWithContacts();

    plane.CannonPress(true);
    EXPECT_EQ(plane.LastCannonFireData().IsCannonPressed, 1);
    // Shots cover 30 units a frame, more than the target is deep: only the sweep can meet it.
    for (int i = 0; i < 25; ++i)
        FrameWithContacts();
    plane.CannonPress(false);
    // At 30 units a frame the 600 units take 20 frames, so rounds fired late in the burst are
    // still on their way when the trigger is released.
    for (int i = 0; i < 60; ++i)
        FrameWithContacts();

    EXPECT_LT(ahead.HP, 100.0f) << "bullets swept through the plane ahead";
    EXPECT_EQ(beside.HP, 100.0f) << "60 units aside is far outside the spread";
    EXPECT_EQ(plane.LastCannonFireData().IsCannonPressed, 0);
    EXPECT_GT(plane.LastCannonFireData().ConsumeCount, 0);
}

TEST_F(PlayerWeaponsTest, FriendlyPlanesAndTheShooterAreSpared) {
    PlayerPlaneAction& plane = MakePlane({0, 1000, 0});
    plane.GetComponent<ExecuteOrder>()->SetEnabled(false);
    // Stands on the aim line at half the distance of the enemy hit in the test above, so its full
    // HP cannot be put down to a miss.
    PlaneActionBase& friendPlane = Target({0.0f, OnTheAimLine(300.0f), 300.0f}, Camp::Blue);
    FrameWithContacts();
    plane.CannonPress(true);
    // The first rounds need about 10 frames for 300 units, so 20 frames take them well past the
    // friend.
    for (int i = 0; i < 20; ++i)
        FrameWithContacts();
    EXPECT_EQ(friendPlane.HP, 100.0f);
    EXPECT_EQ(plane.HP, plane.PlaneProperty.OriginalHP);
}

TEST_F(PlayerWeaponsTest, AHeldTriggerOverheatsCoolsAndFiresAgain) {
    PlayerPlaneAction& plane = MakePlane();
    ShotCounter counter;
    Messenger<std::string>::AddListener("PlayerFireCannon", {&counter, &ShotCounter::OnShot});
    Frame();
    plane.CannonPress(true);
    const std::int16_t firstBurst = plane.LastCannonFireId;
    // Frames of 0.04 s against a 0.1 s interval: a shot every third frame.
    for (int i = 0; i < 77; ++i)
        Frame(0.04);
    EXPECT_TRUE(plane.IsCannonCooling()) << "3 s of fire overheat the gun";
    EXPECT_EQ(plane.LastFinishCannonFireId, firstBurst) << "the burst's end was reported";
    // A shot every third frame is one per 0.12 s, and 3 s of that makes 25. The margin covers
    // where the first and last shots fall.
    EXPECT_NEAR(counter.shots, 25, 1);
    const int shots = counter.shots;
    // The cooling time is bracketed from both sides: still silent after 1.9 s, firing again within
    // a further 0.3 s.
    Seconds(1.9, 0.04);
    EXPECT_EQ(counter.shots, shots) << "nothing while cooling";
    Seconds(0.3, 0.04);
    EXPECT_FALSE(plane.IsCannonCooling());
    EXPECT_EQ(plane.LastCannonFireId, firstBurst + 1) << "a new burst starts with the button still held";
    EXPECT_GT(counter.shots, shots);
    // The counter lives on this test's stack, so its listener has to go before the test returns.
    // Removal names the same object and method that were added.
    Messenger<std::string>::RemoveListener("PlayerFireCannon", {&counter, &ShotCounter::OnShot});
}

TEST_F(PlayerWeaponsTest, TheLastRoundOfABoughtCannonFallsBackToTheFreeOne) {
    CannonProperty bought = DefaultCannon();
    bought.Count = 3;
    PlayerPlaneAction& plane = MakePlane({0, 1000, 0}, DefaultPlane(), bought);
    Frame();
    plane.CannonPress(true);
    // Three rounds at a 0.1 s interval are gone early in this second. The trigger stays held for
    // the rest of it, yet both counts below stop at 3, so the free cannon adds nothing.
    Seconds(1.0);
    EXPECT_EQ(plane.Cannon, "C1");
    EXPECT_FALSE(plane.IsCannonFiring()) << "the player has to press again";
    EXPECT_EQ(plane.LastCannonFireData().ConsumeCount, 3);
    EXPECT_EQ(plane.totalCannonConsumeCount, 3);
}

TEST_F(PlayerWeaponsTest, ANewCannonRecordMidBurstLosesWhatTheBurstSpent) {
    CannonProperty bought = DefaultCannon();
    bought.Count = 50;
    PlayerPlaneAction& plane = MakePlane({0, 1000, 0}, DefaultPlane(), bought);
    Frame();
    plane.CannonPress(true);
    // Stops in mid burst with 50 - 40 = 10 rounds spent. The fresh record of 100 does not include
    // them, so UpdateCannonProperty has to leave 90.
    while (plane.CannonProperty.Count > 40)
        Frame(0.04);
    CannonProperty refreshed = DefaultCannon();
    refreshed.Count = 100;
    plane.UpdateCannonProperty(refreshed);
    EXPECT_EQ(plane.CannonProperty.Count, 90);
}

TEST_F(PlayerWeaponsTest, MissilesAlternatePylonsAndWaitForTheReload) {
    PlayerPlaneAction& plane = MakePlane();
    Frame();
    plane.MissileFire();
    EXPECT_EQ(plane.LastMissileFireData().IsLeft, 1);
    plane.MissileFire();
    EXPECT_EQ(plane.LastMissileFireData().IsLeft, 0);
    const std::int16_t fired = plane.LastMissileFireId;
    plane.MissileFire();
    // A launch takes a new id, so an unchanged id shows that the third press was refused.
    EXPECT_EQ(plane.LastMissileFireId, fired) << "both pylons reload";
    EXPECT_FALSE(plane.IsMissileReady());
    EXPECT_EQ(plane.MissileProperty.Count, 8);
}

TEST_F(PlayerWeaponsTest, RemoteBulletsNeverHitAndReturnToThePool) {
    PlayerPlaneAction& plane = MakePlane({0, 1000, 0});
    PlaneActionBase& ahead = Target({0.0f, 1000.0f, 300.0f});
    FrameWithContacts();
    const int idle = BulletPool::Inst()->IdleCount();
    // Fired without the trigger, with false as the last argument, straight along +z through the
    // target at 300. The bullet reaches it after about 10 frames, so only its being remote can
    // spare the plane.
    PlaneActionBase::CannonFire_Base(plane, plane.CannonProperty, {0, 1000, 0}, engine::Quaternion::Identity(), 1,
                                     false);
    EXPECT_EQ(BulletPool::Inst()->IdleCount(), idle - 1);
    for (int i = 0; i < 70; ++i)
        FrameWithContacts();
    EXPECT_EQ(ahead.HP, 100.0f);
    EXPECT_EQ(BulletPool::Inst()->IdleCount(), idle) << "back after range / speed = 1 s";
}

TEST_F(PlayerWeaponsTest, TracersAreCappedAndLandAtTheirTarget) {
    const int cap = CfgDataCollection::GetAppCfgData()->FakeBulletCnt();
    // With a cap of 0 the count checked below would match without a single tracer in flight.
    ASSERT_GT(cap, 0);
    for (int i = 0; i < cap + 3; ++i)
        FakeBullet::Spawn("C1", {0, 0, 0}, {0, 0, 100});
    EXPECT_EQ(FakeBulletPool::ActiveCount(), cap) << "no more than the cap in flight";
    // Long enough for the 100 units to the target, after which the tracers must have left the
    // active count.
    Seconds(2.0);
    EXPECT_EQ(FakeBulletPool::ActiveCount(), 0);
}

} // namespace Zarn::testing_flight
