/*
 * Follows missiles through their whole life: the locker picks a target, the launch takes a missile
 * and its smoke from the pools, steering brings it to the target, and the hit deals damage and
 * spawns an explosion that returns to its pool. The player's plane is held still so that the
 * geometry stays known, and enemies are moved by hand. Which unit is under a missile is kept in a
 * static dictionary that outlives a test, so it is cleared before and after. The later tests look
 * at steering, pools and the explosion effect on their own.
 */
#include "flight_fixture.h"

#include "engine/animation/sprite_sheet_animation.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "game/battle/flight/fly_control.h"
#include "game/battle/flight/player_control5.h"
#include "game/battle/flight/weapons/bullet_move.h"
#include "game/battle/flight/weapons/bullet_pool.h"
#include "game/battle/flight/weapons/local_trace.h"
#include "game/battle/flight/weapons/missile_chunk.h"
#include "game/battle/flight/weapons/missile_chunk_pool.h"
#include "game/battle/flight/weapons/missile_model_manager.h"
#include "game/battle/flight/weapons/missile_pool.h"
#include "game/battle/flight/weapons/missile_trace.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/pools/explosion_manager.h"
#include "game/battle/pools/explosion_particles_control.h"
#include "game/battle/pools/pool_manager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Zarn::testing_flight {

/// The player's plane with a chase camera, enemies around it, and the battle's pools.
class MissilesTest : public FlightTest {
protected:
    // The pool manager has to exist before a missile is fired or an effect is spawned, since the
    // tests reach it through PoolManager::Inst.
    void SetUp() override {
        FlightTest::SetUp();
        BattleContext::MissileLockedPlayerDict.clear();
        engine::GameObject::Create("Pools").AddComponent<PoolManager>();
    }
    void TearDown() override {
        BattleContext::MissileLockedPlayerDict.clear();
        FlightTest::TearDown();
    }

    // Values the tests calculate with: the damage of 150 kills a unit of 120 hit points in one
    // hit, and a lock takes 1 s. The lock range isn't set here and stays at the default.
    static MissileProperty Missile() {
        MissileProperty missile = DefaultMissile();
        missile.Damage = 150.0f;
        missile.ColliderSize = 4.0f;
        missile.Speed = 400.0f;
        missile.SpeedUp = 300.0f;
        missile.LockTime = 1.0f;
        missile.TraceAbility = 40.0f;
        missile.ParamY = 2000.0f;
        return missile;
    }

    /// The player's plane held still, looking along +z through its camera.
    PlayerPlaneAction& StillPlane() {
        PlayerPlaneAction& plane = MakePlane({0, 1000, 0}, DefaultPlane(), DefaultCannon(), Missile());
        // With its ExecuteOrder off the plane doesn't fly on by itself, so target distances stay
        // as placed while a lock builds up.
        plane.GetComponent<ExecuteOrder>()->SetEnabled(false);
        // The camera is a child of the plane without an offset, so it looks along the nose and
        // turns with it. That keeps a target behind the plane out of view.
        engine::GameObject& eye = engine::GameObject::Create("Main Camera", &plane.GetTransform());
        eye.AddComponent<engine::Camera>().fieldOfView = 60.0f;
        return plane;
    }

    // Hits come from the contact step, so a missile in flight needs this loop; waiting for a lock
    // does not.
    void FramesWithContacts(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            engine::SceneCollider::StepContacts();
        }
    }
};

// The lock has stages: the target in view is chosen at once, counts as locking while the time
// builds up, and enters the locker's list when the lock time is over.
TEST_F(MissilesTest, ATargetAheadLocksAfterItsLockTimeAndOneBehindNever) {
    PlayerPlaneAction& plane = StillPlane();
    PlaneActionBase& ahead = Target({0.0f, 1000.0f, 600.0f});
    Target({0.0f, 1000.0f, -300.0f}, Camp::Red, 21);
    TargetLockerManager& locker = *plane.TargetLockerManager();
    auto& receiver = *ahead.GetComponent<MissileTarget>();

    // Half of the 1 s lock time has passed, so the target is chosen but not yet locked. The next
    // wait brings the total to 1.1 s, just past it.
    Seconds(0.5);
    EXPECT_EQ(plane.MissileGlobalTarget.Get(), ahead.Manager.Get()) << "the one in view, not the nearer one behind";
    EXPECT_EQ(receiver.GetLockState(), LockState::Locking);
    EXPECT_TRUE(locker.GetTargets().empty());
    Seconds(0.6);
    ASSERT_EQ(locker.GetTargets().size(), 1u);
    EXPECT_EQ(locker.FirstLockedUnit(), ahead.Manager.Get());

    // Jamming shrinks the range: 1200 x (1 - 0.6) = 480 leaves a target at 600 out of reach.
    receiver.InterferMLockRng = 0.6f;
    // A single frame is enough: a lock already won is lost as soon as the target is out of range,
    // without any time to fade.
    Frame();
    EXPECT_EQ(receiver.GetLockState(), LockState::Unlocked);
    EXPECT_TRUE(locker.GetTargets().empty());
    // The jamming is taken away again so that the target could be locked once more; the 1.2 s that
    // follow would be enough, and only the switched-off locker prevents it.
    receiver.InterferMLockRng = 0.0f;
    locker.OnEnableLocker(false);
    Seconds(1.2);
    EXPECT_EQ(receiver.GetLockState(), LockState::Unlocked) << "a locker switched off locks nothing";
}

TEST_F(MissilesTest, AMissileAtALockedTargetKillsItLeavesSmokeAndAnExplosion) {
    PlayerPlaneAction& plane = StillPlane();
    // Off to the side and crossing: the missile has to lead it.
    PlaneActionBase& enemy = Target({150.0f, 1000.0f, 700.0f}, Camp::Red, 20, 120.0f);
    // The reference reads as empty once the unit has been destroyed. The loop and the check after
    // it therefore accept both a unit marked dead and one that is already gone.
    const engine::Ref<UnitManager> enemyUnit(*enemy.Manager);
    Seconds(1.2);
    ASSERT_EQ(plane.TargetLockerManager()->FirstLockedUnit(), enemyUnit.Get());

    plane.MissileFire();
    EXPECT_EQ(plane.LastMissileFireData().TargetHashCode, 20);
    // The entry is made at launch and must be gone after the hit, or the target would go on being
    // treated as under attack.
    EXPECT_EQ(BattleContext::MissileLockedPlayerDict.size(), 1u) << "the offline bridge tracks the lock";
    MissileTrace* missile = nullptr;
    // The search can also turn up missiles that aren't flying, so the enabled one is taken.
    for (MissileTrace* flying : engine::Object::FindObjectsOfType<MissileTrace>()) {
        if (flying->IsEnabled())
            missile = flying;
    }
    ASSERT_NE(missile, nullptr);
    // The smoke gets a reference of its own now, because it parts from the missile at the hit and
    // is examined after that.
    const engine::Ref<MissileChunk> smoke(*missile->Chunk());
    FramesWithContacts(5);
    EXPECT_TRUE(smoke->ParticleSystem->IsEmitting()) << "smoke pours from the missile's tail";
    // At most 150 frames, or 3 s, of flight. The enemy drifts 60 a second to the left, 1.2 in a
    // frame, and so crosses in front of the launcher.
    for (int i = 0; i < 150 && enemyUnit && !enemyUnit->IsDie(); ++i) {
        enemy.GetTransform().Translate({-60.0f * static_cast<float>(kFrame), 0.0f, 0.0f});
        FramesWithContacts(1);
    }
    ASSERT_TRUE(!enemyUnit || enemyUnit->IsDie()) << "the missile hit and killed it";
    EXPECT_TRUE(BattleContext::MissileLockedPlayerDict.empty());
    EXPECT_GT(PoolManager::Inst()->GetActiveCount("MissileExplosionLongPool"), 0) << "it blew up";
    EXPECT_TRUE(smoke->IsDrifting()) << "the smoke stays behind, fading";
    // Long enough for the explosion to play out and return itself to the pool.
    Seconds(3.0);
    EXPECT_EQ(PoolManager::Inst()->GetActiveCount("MissileExplosionLongPool"), 0) << "the effect went back";
}

// A missile fired in a steep dive or climb, or while the plane turns, flies at the target it was
// fired at: the enemy ahead of the nose, off it by a few degrees, and flying on along the same line.
TEST_F(MissilesTest, AMissileFiredInADiveOrAClimbOrATurnHitsTheLockedTarget) {
    // One launch situation. The target's offset is given in the plane's own space, so the same
    // small angle off the nose can be reused at any pitch.
    struct Case {
        const char* what;
        float pitchDown;          // degrees, nose down
        engine::Vector3 off;      // the target's direction in the plane's own space, before normalising
        engine::Vector3 turnRate; // degrees a second, as the stick turns the plane
    };
    // The offsets are small: 0.15 sideways for 1 ahead is about 8.5 degrees. The two turning cases
    // add a rotation rate at the moment of launch.
    const Case cases[] = {
        {"a dive of 40 degrees, the target below the nose", 40.0f, {0.0f, -0.1f, 1.0f}, {}},
        {"a dive of 47 degrees, the target off to the side", 47.0f, {0.15f, 0.0f, 1.0f}, {}},
        {"a dive of 35 degrees while pulling up", 35.0f, {0.0f, -0.05f, 1.0f}, {-40.0f, 0.0f, 0.0f}},
        {"a dive of 40 degrees while turning", 40.0f, {0.05f, -0.05f, 1.0f}, {0.0f, 30.0f, 0.0f}},
        {"a climb of 40 degrees", -40.0f, {0.0f, 0.05f, 1.0f}, {}},
    };
    // Raised for each case, so an enemy never shares its hash code with one from an earlier case.
    std::uint8_t hash = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPlaneAction& plane = StillPlane();
        // The height leaves room for the dives. In the one of 47 degrees the target starts about
        // 796 lower and sinks at most 549 more in 5 s, so it ends above 1150.
        plane.GetTransform().SetPosition({0.0f, 2500.0f, 0.0f});
        plane.GetTransform().SetRotation(engine::Quaternion::Euler(c.pitchDown, 0.0f, 0.0f));
        ASSERT_LT(plane.GetTransform().Forward().y * c.pitchDown, 0.0f) << "a positive pitch puts the nose down";
        // Turns the offset from the plane's space into a world direction. It is normalised first,
        // so that the 1100 below is the true distance, just inside the lock range of 1200.
        const engine::Vector3 along = plane.GetTransform().TransformDirection(c.off.Normalized());
        PlaneActionBase& enemy =
            Target(plane.GetTransform().GetPosition() + along * 1100.0f, Camp::Red, hash++, 120.0f);
        // The enemy gets the plane's attitude, so it flies away along the plane's line instead of
        // crossing it.
        enemy.GetTransform().SetRotation(plane.GetTransform().GetRotation());
        const engine::Ref<UnitManager> enemyUnit(*enemy.Manager);
        // Longer than the 1 s lock time; the launch below needs a finished lock.
        Seconds(1.2);
        ASSERT_EQ(plane.TargetLockerManager()->FirstLockedUnit(), enemyUnit.Get());

        if (FlyControl* fly = plane.GetComponent<PlayerControl5>()->GetFlyControl())
            fly->currentRotateSpeed = c.turnRate;
        plane.MissileFire();
        // Taken once at launch, so the enemy keeps to a straight line.
        const engine::Vector3 flight = plane.GetTransform().Forward();
        // Starts above any distance that can occur; it serves the failure message and decides
        // nothing.
        float nearest = 1e9f;
        MissileTrace* missile = nullptr;
        for (MissileTrace* flying : engine::Object::FindObjectsOfType<MissileTrace>()) {
            if (flying->IsEnabled())
                missile = flying;
        }
        ASSERT_NE(missile, nullptr);
        // The missile leaves play after a hit, so it is followed through a reference and measured
        // only while it is still enabled.
        const engine::Ref<MissileTrace> tracked(*missile);
        for (int i = 0; i < 250 && enemyUnit && !enemyUnit->IsDie(); ++i) {
            // The direction is already in world space. The enemy is rotated, so moving it in its
            // own space would apply the pitch twice. At 150 a second it advances 3 in a frame.
            enemy.GetTransform().Translate(flight * (150.0f * static_cast<float>(kFrame)), engine::Space::World);
            FramesWithContacts(1);
            if (tracked && tracked->IsEnabled()) {
                nearest = std::min(
                    nearest, (tracked->GetTransform().GetPosition() - enemy.GetTransform().GetPosition()).Magnitude());
            }
        }
        EXPECT_TRUE(!enemyUnit || enemyUnit->IsDie()) << "the missile came no closer than " << nearest << " m";
        // The next case starts from a clean sky.
        if (enemyUnit)
            engine::Object::Destroy(&enemyUnit->GetGameObject());
        // Destroying the plane takes its child camera with it, so the next case doesn't find two.
        // The frame lets the removal finish before new objects are built.
        engine::Object::Destroy(&plane.GetGameObject());
        Frame();
    }
}

// The roles are swapped: the player is the target, and both the lock warning and the damage
// reduction are checked.
TEST_F(MissilesTest, AnEnemyMissileLocksThePlayerAndHitsItsReducedDamage) {
    PlaneProperty property = DefaultPlane();
    property.MissileDmgReduce = 0.25f;
    PlayerPlaneAction& plane = MakePlane({0, 1000, 0}, property);
    plane.GetComponent<ExecuteOrder>()->SetEnabled(false);
    // The layer and the box make the plane something the missile can touch.
    plane.GetGameObject().SetLayer(LayerMgr::Layer_FightUnit());
    plane.GetGameObject().AddComponent<engine::BoxCollider>().SetSize({12.0f, 4.0f, 12.0f});
    PlaneActionBase& enemy = Target({0.0f, 1000.0f, 800.0f}, Camp::Red, 30);
    // Turned round to face the player, so the missile starts out head-on.
    enemy.GetTransform().SetRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));

    MissileFireData fire;
    fire.HashCode = 30;
    fire.FireId = 1;
    fire.TargetHashCode = plane.HashCode;
    // The launch has two halves. The message to the bridge records who is being shot at, and
    // MissileFire_Base puts the missile into the air. Both use fire id 1 and name the same
    // launcher and target.
    Game::Container().MsgBridge().MissileFire(fire);
    UnitActionBase::MissileFire_Base(1, enemy.Manager.Get(), Missile(), enemy.GetTransform().GetPosition(),
                                     enemy.GetTransform().GetRotation(), 0.0f, {}, plane.Manager.Get(), true);
    EXPECT_TRUE(plane.LockedByOtherMissile()) << "the warning has something to show";
    const float before = plane.HP;
    // Stops at the first change of hit points, so the difference holds this one hit: 150 less a
    // quarter is 112.5.
    for (int i = 0; i < 150 && plane.HP == before; ++i)
        FramesWithContacts(1);
    EXPECT_NEAR(before - plane.HP, 150.0f * 0.75f, 0.01f) << "head-on from 800: no critical, a quarter taken off";
    EXPECT_FALSE(plane.LockedByOtherMissile());
}

// Steers with LocalTrace alone, stepped by hand, so speed and turning can be checked at chosen
// times without frames, collisions or a launch.
TEST_F(MissilesTest, SteeringFollowsItsTuning) {
    // Offline a missile whose launcher died lets go of its target: this one's launcher lives.
    PlaneActionBase& launcher = Target({0.0f, 0.0f, -500.0f}, Camp::Red, 40);
    engine::GameObject& object = engine::GameObject::Create("Probe");
    auto& missile = object.AddComponent<MissileTrace>();
    MissileProperty property = Missile();
    property.Speed = 300.0f;
    property.SpeedUp = 100.0f;
    // The missile component is switched off so that its own update can't move the object as well.
    missile.SetEnabled(false);
    LocalTrace trace(missile);
    engine::GameObject& target = engine::GameObject::Create("Goal");
    target.GetTransform().SetPosition({0.0f, 0.0f, 1000.0f});
    trace.SetUp(property, launcher.Manager.Get(), object.GetTransform(), &target.GetTransform(), 1000.0f, 0.0f, 0.0f,
                0.0f, {}, 40.0f);
    EXPECT_FLOAT_EQ(trace.MaxRotateAngle(), 75.0f);
    EXPECT_FLOAT_EQ(trace.RealMaxSpeed(), 300.0f) << "raised to the missile's speed";
    // The time is kept across both loops, so the second continues the same flight. A speed of 300
    // at 100 a second takes 3 s to reach: 1.5 s is halfway, and 3.2 s is past the end.
    float t = 0.0f;
    for (; t < 1.5f; t += 0.02f)
        trace.Trace(t, 0.02f);
    // An even climb from rest would stand at 150 here. More than 250 shows that the speed rises
    // fast at first and levels off towards the top.
    EXPECT_GT(trace.NowSpeed(), 250.0f);
    EXPECT_LT(trace.NowSpeed(), 300.0f) << "still easing in halfway";
    for (; t < 3.2f; t += 0.02f)
        trace.Trace(t, 0.02f);
    EXPECT_FLOAT_EQ(trace.NowSpeed(), 300.0f);
    EXPECT_LT(trace.LastDisMul(), 1.0f) << "the lead shrinks as it closes in";

    // Far past the target's side the missile would have to turn too far: it lets go for good.
    target.GetTransform().SetPosition(object.GetTransform().GetPosition() + engine::Vector3{0.0f, 0.0f, -200.0f});
    // One step is enough for the missile to give up, with the target now 200 behind it.
    trace.Trace(t, 0.02f);
    EXPECT_FALSE(trace.HasTarget());
}

// What the pools hand out are copies of the battle bundle's templates: a missile with every
// missile model, its exhaust and its hit box; a smoke trail dense enough for a missile's speed; a
// bullet's trigger box.
TEST_F(MissilesTest, PooledWeaponsAreCopiesOfTheBattleTemplates) {
    MissileTrace* missile = MissilePool::CreatePooled({0.0f, 1000.0f, 0.0f}, engine::Quaternion::Identity());
    ASSERT_NE(missile, nullptr);
    EXPECT_EQ(missile->GetGameObject().GetLayer(), LayerMgr::Layer_Weapon());
    ASSERT_TRUE(missile->ModelManager);
    EXPECT_EQ(missile->ModelManager->MissileNames,
              (std::vector<std::string>{"M1", "M2", "M3", "M4", "M5", "M6", "M7"}));
    for (const engine::Ref<engine::GameObject>& model : missile->ModelManager->MissileModels)
        EXPECT_GT(model->GetTransform().ChildCount(), 0u) << model->GetName() << " carries its model";
    ASSERT_TRUE(missile->FireParticle);
    EXPECT_EQ(missile->FireParticle->emission.rateOverTime.constant, 120.0f) << "the exhaust's look";
    ASSERT_TRUE(missile->MyCollider);
    // Trigger boxes report a touch without pushing the plane they meet.
    EXPECT_TRUE(missile->MyCollider->IsTrigger());

    MissileChunk* chunk = MissileChunkPool::CreatePooled({}, engine::Quaternion::Identity());
    ASSERT_NE(chunk, nullptr);
    EXPECT_EQ(chunk->GetGameObject().GetLayer(), LayerMgr::Layer_Trail());
    ASSERT_TRUE(chunk->ParticleSystem);
    // Half a particle per unit of distance is one every 2 units. At a speed of 400 a missile
    // covers 8 units in a frame of 0.02 s, which gives about 4 particles.
    EXPECT_EQ(chunk->ParticleSystem->emission.rateOverDistance.constant, 0.5f);
    EXPECT_FALSE(chunk->ParticleSystem->main.playOnAwake) << "a trail starts when a missile takes it";

    BulletMove* bullet = BulletPool::CreatePooled({}, engine::Quaternion::Identity());
    ASSERT_NE(bullet, nullptr);
    ASSERT_TRUE(bullet->MyCollider);
    EXPECT_TRUE(bullet->MyCollider->IsTrigger());
    EXPECT_EQ(bullet->GetGameObject().GetLayer(), LayerMgr::Layer_Weapon());
    // What was taken from the pools goes back to them before the test ends.
    BulletPool::DestroyPooled(*bullet);
    MissileChunkPool::DestroyPooled(*chunk);
    MissilePool::DestroyPooled(*missile);
}

TEST_F(MissilesTest, APoolTakesBackAtOnceOrLaterAndLeavingTheBattleGathersAllButGroundBlasts) {
    PoolManager& pools = *PoolManager::Inst();
    EXPECT_EQ(PoolManager::GetResourcePath("PlaneDebris"), "PlaneDebris");
    // A name without a pool has an empty path, and a spawn under that name returns null instead of
    // failing.
    EXPECT_EQ(PoolManager::GetResourcePath("CarrierExplosion"), "");
    engine::GameObject* now = pools.Spawn("CannonExplosionPool", {}, engine::Quaternion::Identity());
    engine::GameObject* later = pools.Spawn("CannonExplosionPool", {}, engine::Quaternion::Identity());
    ASSERT_TRUE(now && later);
    EXPECT_EQ(pools.Spawn("CarrierExplosion", {}, engine::Quaternion::Identity()), nullptr);
    // A delay of zero returns the object within the call. Even a delay far shorter than a frame
    // waits for frames to pass, which is why one copy is still active right after both calls.
    pools.Unspawn("CannonExplosionPool", *now, 0.0f);
    pools.Unspawn("CannonExplosionPool", *later, 0.001f);
    EXPECT_EQ(pools.GetActiveCount("CannonExplosionPool"), 1);
    Frame();
    Frame();
    EXPECT_EQ(pools.GetActiveCount("CannonExplosionPool"), 0);

    ExplosionManager::GroundUnitExplosion({});
    ExplosionManager::MissileExplosionLong(engine::Vector3{});
    // Leaving the battle calls in effects that are still playing, so the missile's explosion is
    // gone at once and no frame is needed.
    pools.UnspawnObjectPoolWhenLeaveBattlefield();
    EXPECT_EQ(pools.GetActiveCount("MissileExplosionLongPool"), 0);
    EXPECT_EQ(pools.GetActiveCount("GroundUnitExplosionPool"), 1) << "ground blasts return themselves";
}

TEST_F(MissilesTest, AnExplosionPlaysItsSheetTurnedToTheCameraAndPutsItAwayWhenItEnds) {
    // The plane is here for its camera: the explosion turns its sheet towards it.
    PlayerPlaneAction& plane = StillPlane();
    PoolManager& pools = *PoolManager::Inst();
    const engine::Vector3 at{40.0f, 1000.0f, 300.0f};
    engine::GameObject* blast = pools.Spawn("MissileExplosionLongPool", at, engine::Quaternion::Identity());
    ASSERT_NE(blast, nullptr);
    auto* control = blast->GetComponent<ExplosionParticlesControl>();
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(control->spriteAnims.size(), 1u) << "the fireball sheet of the shipped template";
    auto* sheet = blast->GetComponentInChildren<engine::SpriteSheetAnimation>();
    ASSERT_NE(sheet, nullptr);

    // The pool's name is passed along so that the effect can return itself when its time is over.
    control->Play("MissileExplosionLongPool", nullptr);
    EXPECT_TRUE(sheet->IsPlaying());
    EXPECT_EQ(sheet->Frame(), 0);
    const engine::Vector3 eye = plane.GetTransform().GetPosition();
    const engine::Vector3 towards = (eye - sheet->GetTransform().GetPosition()).Normalized();
    // A dot product of 0.999 allows about 2.6 degrees between the sheet's direction and the line
    // to the camera.
    EXPECT_GT(engine::Vector3::Dot(sheet->GetTransform().Forward(), towards), 0.999f) << "it faces the camera";

    Seconds(control->lastTime * 0.5);
    EXPECT_GT(sheet->Frame(), 3) << "the frames move on with the effect";
    // Together with the half before it, this is 1.1 times the effect's length, so it is just over.
    Seconds(control->lastTime * 0.6);
    EXPECT_FALSE(sheet->IsPlaying());
    EXPECT_EQ(pools.GetActiveCount("MissileExplosionLongPool"), 0) << "the effect went back to its pool";

    // A copy taken again from the pool starts its sheet afresh.
    engine::GameObject* again = pools.Spawn("MissileExplosionLongPool", at, engine::Quaternion::Identity());
    ASSERT_NE(again, nullptr);
    // The pool may hand out the very copy that has just finished on its last frame, so Play has to
    // set the sheet back to frame 0.
    again->GetComponent<ExplosionParticlesControl>()->Play("MissileExplosionLongPool", nullptr);
    EXPECT_EQ(again->GetComponentInChildren<engine::SpriteSheetAnimation>()->Frame(), 0);
}

} // namespace Zarn::testing_flight
