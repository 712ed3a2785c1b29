/*
 * Checks single decisions of the computer pilots, mostly with one enemy and a player placed by
 * hand. The usual path is to create the planes, run a frame so that the pilot picks its target,
 * force a state or move the target, and then step frames and read the pilot's state or the plane's
 * counters. Positions set after the first frame are often relative to the enemy, because it keeps
 * flying. Other tests call the static helpers directly, with tables, transforms or numbers whose
 * results can be worked out beforehand.
 */
#include "ai_fight_fixture.h"

#include "engine/math/mathf.h"
#include "game/battle/ai/ai_move_state_param_cfg_data.h"
#include "game/battle/flight/ai/ai_aerobatic_state_general.h"
#include "game/battle/flight/ai/ai_aerobatic_tool.h"
#include "game/battle/flight/ai/ai_move_state_beta.h"
#include "game/battle/flight/ai/ai_ms_mid.h"
#include "game/battle/flight/ai/ai_state_machine.h"
#include "game/battle/flight/ai/ai_utilities.h"
#include "game/battle/flight/ai/avoid_obstacle_state.h"
#include "game/battle/flight/ai/cannon_fire_state.h"
#include "game/battle/flight/ai/mirror_plane_action.h"
#include "game/battle/flight/ai/search_target_state.h"
#include "game/battle/flight/weapons/missile_pool.h"
#include "game/battle/flight/weapons/missile_trace.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/appearance/appearance_control.h"
#include "game/planes/appearance/appearance_data.h"
#include "game/planes/catalogue/plane_code_mgr.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace Zarn::testing_flight {

class AIPilotTest : public AIFightTest {
protected:
    // Dereferences both the control and its entity, so it only suits planes that have them, such
    // as those from Enemy; several tests call it before the first frame.
    AIEntity& Pilot(AIPlaneAction& plane) { return *plane.GetComponent<AIControl>()->Entity; }
};

TEST_F(AIPilotTest, TheBankFollowsTheYawOfTheTurn) {
    const engine::Quaternion level = engine::Quaternion::Identity();
    struct Case {
        float yaw;
        float bank;
    };
    // A turn to the right gives a negative bank and the same turn to the left its mirror image. A
    // yaw of 9 degrees is too small to bank for, and doubling the yaw from 20 to 40 adds only 3.5
    // degrees, up to 45.
    for (const Case& c : {Case{9.0f, 0.0f}, Case{20.0f, -41.5f}, Case{40.0f, -45.0f}, Case{-20.0f, 41.5f}})
        EXPECT_NEAR(AIUtilities::getRotateZ_new(level, engine::Quaternion::Euler(0.0f, c.yaw, 0.0f)), c.bank, 0.01f)
            << c.yaw;
}

TEST_F(AIPilotTest, SectorsRunClockwiseAroundTheTarget) {
    engine::GameObject& target = engine::GameObject::Create("target");
    engine::GameObject& own = engine::GameObject::Create("own");
    struct Case {
        engine::Vector3 at;
        std::int32_t sector;
    };
    // The target stands at the origin facing +z, and own is moved around it. Just right of the
    // nose is sector 1 and just left of it is 8; behind, the count passes from 4 on the right to 5
    // on the left. Points exactly to the side fall on a border: due right gives 3, due left gives
    // 6.
    for (const Case& c : {Case{{10, 0, 100}, 1}, Case{{100, 0, 0}, 3}, Case{{10, 0, -100}, 4}, Case{{-10, 0, -100}, 5},
                          Case{{-100, 0, 0}, 6}, Case{{-10, 0, 100}, 8}}) {
        own.GetTransform().SetPosition(c.at);
        EXPECT_EQ(AIMoveStateBeta::DetectTargetArea(&own.GetTransform(), &target.GetTransform()), c.sector);
    }
    // Sector 0 is the answer without a transform, outside the range 1 to 8 that real positions
    // give.
    EXPECT_EQ(AIMoveStateBeta::DetectTargetArea(nullptr, &target.GetTransform()), 0);
}

TEST_F(AIPilotTest, TheManoeuvreTablesLoadWithTheirOpenBoundsAndWeights) {
    // These three tables replace the shipped ones that SetUp wrote under the same names, and they
    // are written before the table is fetched below.
    WriteConfig("aiMoveStateParam", R"({"far_rightHorizIn": {"minHeight": "min", "maxHeight": "max", "minDis": "0",
        "maxDis": "max", "area": "3,0", "symState": "nothing", "keepTrend": "1"},
        "mid_top": {"minDis": "0", "maxDis": "100"}})");
    WriteConfig("aiMoveStateWeight", R"({"far_rightHorizIn": "0_0_5", "mid_top": "1"})");
    WriteConfig("aiEtcParam", R"({"keepDirProb": {"2": 0.25}, "sustainScale": {"1": 2}})");
    const auto table = CfgDataCollection::GetAIMoveStateParamCfgData();
    const AIMoveStateParam* far = table->GetParam(AIMoveStateType::far_rightHorizIn);
    ASSERT_NE(far, nullptr);
    EXPECT_TRUE(far->IsInValidHeight(-5000.0f) && far->IsInValidHeight(1.0e30f));
    EXPECT_TRUE(far->IsInValidDis(std::numeric_limits<float>::max()));
    EXPECT_TRUE(far->IsInValidArea(5)) << "a list holding 0 takes every sector";
    // The symState text "nothing" names no manoeuvre and so reads as unknown.
    EXPECT_EQ(far->symStateType, AIMoveStateType::unknown);
    const AIMoveStateParam* mid = table->GetParam(AIMoveStateType::mid_top);
    EXPECT_FALSE(mid->IsInValidHeight(10.0f)) << "no height bounds accept height 0 only";
    // The weights "0_0_5" are listed by level counted from 1: level 2 reads the second entry, 0,
    // and level 3 the third, 5. Level 4 lies past the end of the list and weighs 0 instead of
    // failing.
    EXPECT_EQ(table->GetWeightValue(AIMoveStateType::far_rightHorizIn, 2), 0.0f);
    EXPECT_EQ(table->GetWeightValue(AIMoveStateType::far_rightHorizIn, 3), 5.0f);
    EXPECT_EQ(table->GetWeightValue(AIMoveStateType::far_rightHorizIn, 4), 0.0f);
    // The missing "adaptiveDiff" section leaves every level on its defaults.
    EXPECT_EQ(table->GetAiKeepDirProb(2), 0.5f);
    EXPECT_EQ(table->GetAiSustainScale(1), 1.0f);
    // Only far_rightHorizIn can be picked: mid_top takes distances up to 100 and height 0 alone,
    // and both large values here are beyond that.
    EXPECT_EQ(table->GetParam(3, 1.0e12f, 2, 800.0f)->msType, AIMoveStateType::far_rightHorizIn);
}

TEST_F(AIPilotTest, LeavingTheCannonStateEndsTheBurstWithNoNewPress) {
    PlayerPlaneAction& player = Player({0.0f, 1500.0f, 600.0f});
    player.GetComponent<ExecuteOrder>()->SetEnabled(false);
    AIPlaneAction& enemy = Enemy({0.0f, 1500.0f, 0.0f}, engine::Quaternion::Identity(), 20);
    AIEntity& pilot = Pilot(enemy);
    // One frame lets the pilot find its target before the cannon state is forced on it.
    Frame(kStep);
    pilot.getFSM().EnterFireCannonState();
    // Aim and fire for a while: the burst is held.
    for (int i = 0; i < 45; ++i)
        Frame(kStep);
    ASSERT_GT(enemy.CannonShots, 0);
    EXPECT_EQ(enemy.LastCannonFireData().IsCannonPressed, 1);
    // The target slips out of the cannon's cone: the state is left, and the last record is the
    // release, not a press that no release would follow.
    player.GetTransform().SetPosition({900.0f, 1500.0f, -600.0f});
    // The count is kept so that the check below can show that leaving the state fires no further
    // shot.
    const int shots = enemy.CannonShots;
    Frame(kStep);
    EXPECT_EQ(dynamic_cast<CannonFireState*>(pilot.getFSM().getCurrentState()), nullptr);
    EXPECT_EQ(enemy.CannonShots, shots);
    EXPECT_EQ(enemy.LastCannonFireData().IsCannonPressed, 0);
}

TEST_F(AIPilotTest, TheCannonHoldsFireUntilTheTargetIsWithinTheShellsReach) {
    PlayerPlaneAction& player = Player({0.0f, 1500.0f, 1300.0f});
    player.GetComponent<ExecuteOrder>()->SetEnabled(false);
    AIPlaneAction& enemy = Enemy({0.0f, 1500.0f, 0.0f}, engine::Quaternion::Identity(), 20);
    AIEntity& pilot = Pilot(enemy);
    Frame(kStep);
    // Shells that carry 600: the target at 1300 is inside the distance the state fires at.
    enemy.CannonProperty.SetDistance(600.0f);
    pilot.getFSM().EnterFireCannonState();
    // Past the second of aiming that the state gives before its first shot.
    for (int i = 0; i < 45; ++i)
        Frame(kStep);
    EXPECT_NE(dynamic_cast<CannonFireState*>(pilot.getFSM().getCurrentState()), nullptr)
        << "the target is still in the cannon's cone";
    EXPECT_EQ(enemy.CannonShots, 0) << "no shot beyond the shells' reach";
    // Placed from the enemy's present position and heading, since the plane has been flying
    // meanwhile. 400 ahead is inside the 600 the shells carry, and ten frames, a third of a
    // second, must be enough for a shot because the aiming is already done.
    player.GetTransform().SetPosition(enemy.GetTransform().GetPosition() + enemy.GetTransform().Forward() * 400.0f);
    for (int i = 0; i < 10; ++i)
        Frame(kStep);
    EXPECT_GT(enemy.CannonShots, 0);
}

TEST_F(AIPilotTest, ProbesMissTheOwnPlaneAndSeeTheGroundBelow) {
    AIPlaneAction& enemy = Enemy({0.0f, 1500.0f, 0.0f}, engine::Quaternion::Identity(), 20);
    Frame(kStep);
    // EscapeDirection answers with the plane's own forward when nothing is in the way, and with
    // straight up when the probes find an obstacle.
    EXPECT_EQ(AvoidObstacleState::EscapeDirection(Pilot(enemy)), enemy.GetTransform().Forward())
        << "the plane's own box is no obstacle";
    engine::GameObject& ground = engine::GameObject::Create("ground");
    ground.SetLayer(LayerMgr::Layer_Terrain());
    // The box is 10 high and centred on 1200, so its top lies at 1205, about 295 below the plane.
    ground.GetTransform().SetPosition({0.0f, 1200.0f, 0.0f});
    ground.AddComponent<engine::BoxCollider>().SetSize({2000.0f, 10.0f, 2000.0f});
    // A frame passes between adding the collider and asking for the direction again.
    Frame(kStep);
    EXPECT_EQ(AvoidObstacleState::EscapeDirection(Pilot(enemy)), engine::Vector3::Up());
}

TEST_F(AIPilotTest, TheTargetAheadIsNoObstacleButAnotherPlaneIs) {
    PlayerPlaneAction& player = Player({10.0f, 1500.0f, 900.0f});
    AIPlaneAction& enemy = Enemy({0.0f, 1500.0f, 0.0f}, engine::Quaternion::Identity(), 20);
    Frame(kStep);
    AIEntity& pilot = Pilot(enemy);
    ASSERT_EQ(AIUtilities::Target(pilot), &player.GetTransform());
    // Within the probes' reach ahead, a little to the right of the plane's nose line.
    player.GetTransform().SetPosition(enemy.GetTransform().GetPosition() + engine::Vector3{10.0f, 0.0f, 300.0f});
    Frame(kStep);
    EXPECT_EQ(AvoidObstacleState::EscapeDirection(pilot), enemy.GetTransform().Forward())
        << "a pilot does not climb away from the target it attacks";
    // This plane is in the same camp, Red, and is not the target, so the exception made for the
    // player does not cover it.
    Enemy({-10.0f, 1500.0f, 250.0f}, engine::Quaternion::Identity(), 21);
    Frame(kStep);
    EXPECT_EQ(AvoidObstacleState::EscapeDirection(pilot), engine::Vector3::Up()) << "a wingman ahead is avoided";
}

TEST_F(AIPilotTest, AComputerPilotsMissileFliesAndHitsItsTarget) {
    PlayerPlaneAction& player = Player({0.0f, 1500.0f, 800.0f});
    player.GetComponent<ExecuteOrder>()->SetEnabled(false);
    AIPlaneAction& enemy = Enemy({0.0f, 1500.0f, 0.0f}, engine::Quaternion::Identity(), 20);
    // The pilot is held: only the launch below may hurt the player.
    enemy.GetComponent<AIControl>()->SetEnabled(false);
    // With AIControl disabled no pilot picks a target, so the test sets the one that MissileFire
    // aims at.
    enemy.target = &player.GetTransform();
    enemy.MissileProperty.Damage = 150.0f;
    Frame(kStep);
    const float before = player.HP;
    // Read before the launch, because the check below compares the pool with this count.
    const int idle = MissilePool::Inst()->IdleCount();
    enemy.MissileFire();
    // 9 is the hash under which Player registers its plane.
    EXPECT_EQ(enemy.LastMissileFireData().TargetHashCode, 9);
    EXPECT_EQ(MissilePool::Inst()->IdleCount(), idle - 1) << "a missile left the pool";
    // At most 180 frames, six seconds, and it ends at the first damage. The missile has some 800
    // units to cover at a speed of 600, so a straight flight needs well under two seconds.
    // Contacts are stepped as well, since the hit is a contact.
    for (int i = 0; i < 30 * 6 && player.HP == before; ++i) {
        Frame(kStep);
        engine::SceneCollider::StepContacts();
    }
    EXPECT_LT(player.HP, before) << "the missile reached the player";
    // No cannon shot was fired, so the lost health comes from the missile.
    EXPECT_EQ(enemy.CannonShots, 0);
}

TEST_F(AIPilotTest, EachBattleStartsThePilotsClockAndTheirSharedChoicesAnew) {
    // Moves the clock off zero first; otherwise the check after StartBattle would pass without any
    // reset.
    Frame(kStep * 10);
    SearchTargetState::lastWaitTimeIndex = 3;
    AIMs_mid::ignoreStateList = {AIMoveStateType::mid_leftHoriz};
    AIUtilities::StartBattle();
    EXPECT_FLOAT_EQ(AIUtilities::Now(), 0.0f);
    EXPECT_EQ(SearchTargetState::lastWaitTimeIndex, 0);
    EXPECT_TRUE(AIMs_mid::ignoreStateList.empty());
    Frame(kStep);
    EXPECT_NEAR(AIUtilities::Now(), kStep, 1e-5);
}

TEST_F(AIPilotTest, ComputerPlanesAreShownAndHitBySizeOfTheirKind) {
    const float display = CfgDataCollection::GetTextCfg<PlaneCodeMgr>()->GetPlaneDisplayScale("C01");
    const AppearanceData& looks = AppearanceControl::Data();
    struct Case {
        SpecificType kind;
        float scale;
        engine::Vector3 box;
    };
    // The size that MakeHittable gives every enemy; a boss plane must keep it at scale 1.
    const engine::Vector3 untouched{12.0f, 4.0f, 12.0f};
    for (const Case& c :
         {Case{SpecificType::Planes, display * looks.AIPlaneColliderSizeModulus, looks.AIPlaneColliderSize},
          Case{SpecificType::RobotPlanes, display, looks.PlayerPlaneColliderSize},
          Case{SpecificType::BossPlanes, 1.0f, untouched}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        AIPlaneAction& enemy = Enemy({0.0f, 1500.0f, 0.0f}, engine::Quaternion::Identity(), 30);
        engine::Transform& root = enemy.GetTransform();
        root.GetGameObject().GetComponent<AIPlaneHierarchyKeeper>()->SetUp("C01", "C01", "F_C01", c.kind, "C1", "M1");
        EXPECT_NEAR(root.GetLocalScale().x, c.scale, 1e-4f);
        const engine::Vector3 box = root.GetGameObject().GetComponent<engine::BoxCollider>()->Size();
        // The expected boxes are world sizes, so the collider's own size is multiplied by the
        // root's scale. A box that ignored the scale would come out too large or too small here.
        const engine::Vector3 world = {box.x * root.GetLossyScale().x, box.y * root.GetLossyScale().y,
                                       box.z * root.GetLossyScale().z};
        EXPECT_NEAR(world.x, c.box.x, 1e-3f);
        EXPECT_NEAR(world.y, c.box.y, 1e-3f);
        EXPECT_NEAR(world.z, c.box.z, 1e-3f);
        // Each kind reuses hash 30 and the same position, so the plane is destroyed at once and a
        // frame passes before the next one is made.
        engine::Object::DestroyImmediate(&root.GetGameObject());
        Frame(kStep);
    }
}

TEST_F(AIPilotTest, ADeadTargetIsNoTarget) {
    PlayerPlaneAction& player = Player({0.0f, 1500.0f, 600.0f});
    AIPlaneAction& enemy = Enemy({0.0f, 1500.0f, 0.0f}, engine::Quaternion::Identity(), 20);
    Frame(kStep);
    AIEntity& pilot = Pilot(enemy);
    ASSERT_EQ(AIUtilities::Target(pilot), &player.GetTransform());
    // 20 is the enemy's hash, named as the source of the damage.
    player.ApplyDamage(20, 5000.0f, DamageSource::Cannon);
    ASSERT_FALSE(player.IsAlive());
    // Target refuses a dead plane at once, without a frame in between, whereas the transform
    // stored in the pilot is cleared only by the next frame, as the last check shows.
    EXPECT_EQ(AIUtilities::Target(pilot), nullptr);
    EXPECT_FALSE(AIUtilities::isInCannonCondition(pilot));
    Frame(kStep);
    EXPECT_EQ(pilot.targetTransform(), nullptr) << "the search drops it";
}

TEST_F(AIPilotTest, AGeneralPilotThatNeverDodgesForgetsTheThreatAfterItsDelay) {
    PlayerPlaneAction& player = Player({0.0f, 1500.0f, -1500.0f});
    AIPlaneAction& enemy = Enemy({0.0f, 1500.0f, 0.0f}, engine::Quaternion::Identity(), 20);
    AIEntity& pilot = Pilot(enemy);
    // A chance of 0 rules out a dodge, so the threat can only end through the delay, shortened
    // here to one second.
    pilot.enterAerobaticProb = 0.0f;
    pilot.aerobaticReactDelay = 1.0f;
    Frame(kStep);
    ASSERT_FALSE(pilot.isBeFiring);
    // A missile launched at the enemy is what tells its pilot.
    MissileTrace* missile = MissilePool::CreatePooled({0.0f, 1500.0f, -1400.0f}, engine::Quaternion::Identity());
    ASSERT_NE(missile, nullptr);
    // Aimed at the enemy through its unit manager; the next line shows that isBeFiring is raised
    // during this call, while isBeLocked is checked after a frame.
    missile->SetUp(1, player.Manager.Get(), EnemyMissile(), 300.0f, engine::Vector3::Zero(), enemy.Manager.Get(), true);
    EXPECT_TRUE(pilot.isBeFiring);
    Frame(kStep);
    EXPECT_TRUE(pilot.isBeLocked) << pilot.isBeFiring << " " << pilot.isInAerobatic;
    // With the frame before it, the loop makes 34 frames, or about 1.13 seconds, just past the one
    // second of delay.
    for (int i = 0; i < 33; ++i)
        Frame(kStep);
    EXPECT_FALSE(pilot.isBeLocked);
    EXPECT_FALSE(pilot.isInAerobatic);
    EXPECT_EQ(AIAerobaticStateGeneral::ChooseAerobaticCmd(0.35f).command, AIAerobaticType::right);
    EXPECT_EQ(AIAerobaticStateGeneral::ChooseAerobaticCmd(0.9f).command, AIAerobaticType::top);
}

TEST_F(AIPilotTest, AHalfLoopEndsUprightOnTheReverseHeading) {
    AIPlaneAction& enemy = Enemy({0.0f, 2000.0f, 0.0f}, engine::Quaternion::Euler(0.0f, 30.0f, 0.0f), 20);
    AIEntity& pilot = Pilot(enemy);
    AIAerobaticState::StartAerobaticMove(pilot, AIAerobaticType::back);
    // The limit of 300 frames, ten seconds, keeps a manoeuvre that never finishes from hanging the
    // test; the check after the loop then fails.
    for (int i = 0; i < 30 * 10 && pilot.isInAerobatic; ++i)
        Frame(kStep);
    EXPECT_FALSE(pilot.isInAerobatic);
    const engine::Vector3 forward = enemy.GetTransform().Forward();
    // The plane started on heading 30, so the reverse is 210, which atan2 reports as -150. The
    // test on Up adds that it is not left on its back: 0.99 allows a tilt of about 8 degrees.
    EXPECT_NEAR(std::atan2(forward.x, forward.z) * engine::Mathf::kRad2Deg, -150.0f, 1.0f);
    EXPECT_GT(enemy.GetTransform().Up().y, 0.99f);
}

TEST_F(AIPilotTest, AMirrorPlaneReplaysABurstForItsLeftTimeAndStopsOnRelease) {
    engine::GameObject& object = engine::GameObject::Create("mirror");
    object.GetTransform().SetPosition({0.0f, 1500.0f, 0.0f});
    struct Mirror : MirrorPlaneAction {};
    auto& mirror = object.AddComponent<Mirror>();
    mirror.CannonProperty = EnemyCannon();
    mirror.CannonProperty.SparkInterval = 0.0f;
    CannonFireData press;
    press.IsCannonPressed = 1;
    press.FireId = 12;
    press.CannonLeftTime = 0.04f;
    mirror.CannonFire(press);
    // held counts the frames that ran while the button was still down: the condition is tested
    // before each frame, and the limit of 10 ends the loop if the burst never stops.
    int held = 0;
    for (; held < 10 && mirror.IsRemoteCannonPressed(); ++held)
        Frame(1.0 / 60.0);
    // Three shots spend 0.05 s of the 0.04 s burst; the frame after the third ends it.
    EXPECT_EQ(held, 4);
    // 10 is lower than the 12 already seen, so this press counts as older than the last burst.
    press.FireId = 10;
    mirror.CannonFire(press);
    EXPECT_EQ(mirror.LastCannonFireId, 12) << "a stale press starts no new burst";
    // Left at its default, this record has no button pressed; it carries the burst's own id, 12.
    CannonFireData release;
    release.FireId = 12;
    mirror.CannonFire(release);
    EXPECT_FALSE(mirror.IsRemoteCannonPressed());
    // This frame lets the mirror settle at its old place, so that the next one sees exactly the 25
    // units moved.
    Frame(0.12);
    mirror.GetTransform().SetPosition({0.0f, 1500.0f, 25.0f});
    Frame(0.12);
    // The speed is 25 / 0.1 = 250; dividing by the real frame of 0.12 would give about 208.
    EXPECT_NEAR(mirror.GetSpeed(), 250.0f, 0.01f) << "25 units over the nominal 0.1 s";
}

} // namespace Zarn::testing_flight
