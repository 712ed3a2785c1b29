/*
 * Feeds another player's plane the records it would get from the network and checks what this
 * client then shows. MakeMirror builds the plane, MissileFire launches from a fire record, and
 * UpdateUnitAction brings later changes from the room. Launched missiles are looked up in the
 * scene through Flying rather than taken from the call. Tests that wait for a hit step frames and
 * collider contacts by hand, up to a frame limit, so a miss ends in a failed check instead of an
 * endless loop.
 */
#include "../flight_fixture.h"

#include "game/battle/flight/ai/ai_control.h"
#include "game/battle/flight/ai/mirror_plane_action.h"
#include "game/battle/flight/weapons/missile_trace.h"
#include "game/battle/net/fire_data.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/pools/pool_manager.h"
#include "game/battle/units/scene_object_creator.h"
#include "game/core/base/messenger.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace Zarn::testing_flight {

/// Another player's plane as this client shows it, a target ahead of it, and the battle's pools.
class MirrorPlaneActionTest : public FlightTest {
protected:
    // Adds nothing to its base, so all behaviour seen through it is that of MirrorPlaneAction.
    struct Mirror : MirrorPlaneAction {};

    // The base set-up comes first because it prepares the engine in which the pools object is
    // created; the pools are then there before a test launches anything.
    void SetUp() override {
        FlightTest::SetUp();
        engine::GameObject::Create("Pools").AddComponent<PoolManager>();
    }

    // Builds a blue plane with hash code 30, the code the fire records name as the shooter. The
    // action and keeper are linked to the unit before InitUnitManager, so initialisation meets a
    // unit that already has both. The returned reference is to a component of the new scene object
    // and is good only while that object lives.
    Mirror& MakeMirror(engine::Vector3 position, const engine::ByteDict& more = {}) {
        engine::GameObject& object = engine::GameObject::Create("Remote");
        object.GetTransform().SetPosition(position);
        object.SetLayer(LayerMgr::Layer_FightUnit());
        auto& mirror = object.AddComponent<Mirror>();
        auto& unit = object.AddComponent<UnitManager>();
        unit.Action = mirror;
        unit.Keeper = object.AddComponent<TargetKeeper>();
        engine::ByteDict data;
        data.Set(CloudMsgKey::HashCode, engine::Value(std::uint8_t{30}));
        data.Set(CloudMsgKey::Camp, engine::Value(static_cast<std::uint8_t>(Camp::Blue)));
        data.Set(CloudMsgKey::UnitType, engine::Value(static_cast<std::uint8_t>(UnitType::RemotePlayerPlane)));
        data.Set(CloudMsgKey::UnitProperty, engine::Value(std::make_shared<PlaneProperty>(DefaultPlane())));
        MissileProperty missile = DefaultMissile();
        // One hit of 150 is more than the 100 hit points the tests give their target, so a single
        // missile is enough to shoot it down.
        missile.Damage = 150.0f;
        missile.ColliderSize = 4.0f;
        missile.Speed = 400.0f;
        missile.SpeedUp = 300.0f;
        missile.TraceAbility = 40.0f;
        missile.ParamY = 2000.0f;
        data.Set(CloudMsgKey::MissileProperty, engine::Value(std::make_shared<MissileProperty>(missile)));
        // Goes last, so an entry in `more` replaces a default under the same key, and all of them
        // are in place before the unit is initialised.
        for (const auto& [key, value] : more)
            data.Set(key, value);
        unit.InitUnitManager(data);
        return mirror;
    }

    // Counts a missile only while its component is enabled; one that is in the scene but switched
    // off is not in flight.
    static std::vector<MissileTrace*> Flying() {
        std::vector<MissileTrace*> flying;
        for (MissileTrace* missile : engine::Object::FindObjectsOfType<MissileTrace>()) {
            if (missile->IsEnabled())
                flying.push_back(missile);
        }
        return flying;
    }
};

// Another player's plane follows the network only: no pilot flies it on this client, the master's
// included, while a seat that the computer flies keeps its pilot.
TEST_F(MirrorPlaneActionTest, AnotherPlayersPlaneHasNoPilotHereAndAComputerSeatKeepsIts) {
    std::ifstream codes(std::string(CW_SOURCE_DIR) + "/content/config/planes/catalogue/planeCode.json",
                        std::ios::binary);
    WriteConfig("planeCode", std::string(std::istreambuf_iterator<char>(codes), {}));
    // Opening the bundles needs frames to pass; stepping them by 0.0 s lets loading go on without
    // moving the game clock.
    testing_support::ShippedBundles::Open({"plane/otherprefab.ab", "plane/playerprefab.ab"}, [this] { Frame(0.0); });
    const auto seat = [](std::uint8_t hashCode) {
        engine::ByteDict table;
        table.Set(CloudMsgKey::UnitCode, engine::Value(std::string("C01")));
        table.Set(CloudMsgKey::HashCode, engine::Value(hashCode));
        table.Set(CloudMsgKey::Camp, engine::Value(static_cast<std::uint8_t>(Camp::Blue)));
        table.Set(CloudMsgKey::UnitProperty, engine::Value(std::make_shared<PlaneProperty>(DefaultPlane())));
        table.Set(CloudMsgKey::CannonProperty, engine::Value(std::make_shared<CannonProperty>(DefaultCannon())));
        table.Set(CloudMsgKey::MissileProperty, engine::Value(std::make_shared<MissileProperty>(DefaultMissile())));
        return table;
    };
    engine::ByteDict remoteSeat = seat(31);
    UnitHierarchyKeeper* remote = SceneObjectCreator::CreateMirrorPlayer(remoteSeat);
    ASSERT_NE(remote, nullptr);
    EXPECT_EQ(remote->GetGameObject().GetComponent<AIControl>(), nullptr);
    engine::ByteDict computerSeat = seat(32);
    UnitHierarchyKeeper* computer = SceneObjectCreator::CreateVirtualPlayer(computerSeat);
    ASSERT_NE(computer, nullptr);
    EXPECT_NE(computer->GetGameObject().GetComponent<AIControl>(), nullptr);
}

TEST_F(MirrorPlaneActionTest, ARemoteLaunchFliesFromThePlaneAtTheNamedTargetAndHitsIt) {
    PlaneActionBase& target = Target({0.0f, 1000.0f, 600.0f}, Camp::Red, 20, 100.0f);
    // Death takes the target's object away, so the unit is held through a Ref that can be tested,
    // not through a plain reference that would dangle.
    const engine::Ref<UnitManager> targetUnit(*target.Manager);
    Mirror& mirror = MakeMirror({0.0f, 1000.0f, 0.0f});

    MissileFireData fire;
    fire.HashCode = 30;
    fire.FireId = 5;
    fire.TargetHashCode = 20;
    fire.IsLeft = 1;
    mirror.MissileFire(fire);
    EXPECT_EQ(mirror.LastMissileFireId, 5);
    std::vector<MissileTrace*> flying = Flying();
    ASSERT_EQ(flying.size(), 1u) << "the other client's missile is shown here";
    MissileTrace& missile = *flying.front();
    EXPECT_EQ(missile.FireId, 5);
    EXPECT_EQ(missile.Attacker.Get(), mirror.Manager.Get());
    EXPECT_EQ(missile.TargetUnitManager.Get(), targetUnit.Get());
    // No frame has run since the launch, so this is the starting point itself. The record asks for
    // the left side, yet MakeMirror gives the plane no launcher mounts.
    EXPECT_LT(engine::Vector3::Distance(missile.GetTransform().GetPosition(), {0.0f, 1000.0f, 0.0f}), 1.0f)
        << "from the plane itself, whatever launcher the record names";

    // The Ref is tested before it is used, as the target may vanish during any frame. Contacts are
    // stepped after each frame, once the missile has moved. The limit of 200 frames is 4 s, while
    // 600 units at the missile's starting 400 a second take about 1.5 s.
    for (int i = 0; i < 200 && targetUnit && !targetUnit->IsDie(); ++i) {
        Frame();
        engine::SceneCollider::StepContacts();
    }
    EXPECT_TRUE(!targetUnit || targetUnit->IsDie()) << "it hits like any missile";
}

TEST_F(MirrorPlaneActionTest, AHitNamesTheLifeTheRoomLastReported) {
    PlaneActionBase& target = Target({0.0f, 1000.0f, 600.0f}, Camp::Red, 20, 100.0f);
    // Shot down once and born again: the room's report carries the new life.
    engine::ByteDict report;
    report.Set(CloudMsgKey::Hp, engine::Value(100.0f));
    report.Set(CloudMsgKey::LifeCount, engine::Value(std::uint8_t{2}));
    report.Set(CloudMsgKey::DieCount, engine::Value(std::uint8_t{1}));
    target.UpdateUnitData(report);
    EXPECT_EQ(target.DieCount, 1);
    // The second report still carries the hit points and life count; only the death count is
    // missing, which must read as unchanged and not as zero.
    report.Remove(CloudMsgKey::DieCount);
    target.UpdateUnitData(report);
    EXPECT_EQ(target.DieCount, 1) << "a report without the count keeps it";

    Mirror& mirror = MakeMirror({0.0f, 1000.0f, 0.0f});
    MissileFireData fire;
    fire.FireId = 1;
    fire.TargetHashCode = 20;
    mirror.MissileFire(fire);
    std::vector<MissileTrace*> flying = Flying();
    ASSERT_EQ(flying.size(), 1u);
    const engine::Ref<MissileTrace> missile(flying.front());
    // The record's hash code stays 0 until the missile hits, so it serves as the signal to stop.
    // The missile is watched here, not the target, because the record must be read after the hit.
    for (int i = 0; i < 200 && missile->DamageRecord().HashCode == 0; ++i) {
        Frame();
        engine::SceneCollider::StepContacts();
    }
    EXPECT_EQ(missile->DamageRecord().HashCode, 20) << "it hit";
    EXPECT_EQ(missile->DamageRecord().DieCount, 1);
}

TEST_F(MirrorPlaneActionTest, ALaunchWithoutALivingTargetFliesStraight) {
    Mirror& mirror = MakeMirror({0.0f, 1000.0f, 0.0f});
    // Neither code belongs to a unit in this scene: the only one has code 30. The fire ids become
    // 1 and 78, so the two launches stay distinct and a failure message tells which one went
    // wrong.
    for (const std::uint8_t targetCode : {std::uint8_t{0}, std::uint8_t{77}}) {
        MissileFireData fire;
        fire.HashCode = 30;
        fire.FireId = static_cast<std::int16_t>(targetCode + 1);
        fire.TargetHashCode = targetCode;
        mirror.MissileFire(fire);
    }
    const std::vector<MissileTrace*> flying = Flying();
    ASSERT_EQ(flying.size(), 2u);
    for (MissileTrace* missile : flying)
        EXPECT_EQ(missile->TargetUnitManager.Get(), nullptr) << "fire id " << missile->FireId;
}

} // namespace Zarn::testing_flight

namespace Zarn::testing_flight {

// Online the room sends every plane's characters with its unit: another player's plane takes
// them when it is made and whenever they change, while only the own plane's go to the HUD.
TEST_F(MirrorPlaneActionTest, AnotherPlayersPlaneTakesTheCharactersTheRoomSendsAndLeavesTheHudAlone) {
    GameRoomMgr::Inst()->SetGameMode(GameMode::PVP_2v2);
    int shown = 0;
    // Kept in a named variable so that the very same callback can be handed to RemoveListener at
    // the end; it captures the local counter and must not outlive the test.
    const Messenger<PlaneCharProperty*>::Callback count = [&shown](PlaneCharProperty*) { ++shown; };
    Messenger<PlaneCharProperty*>::AddListener("MSG_RefreshPlaneChars", count);
    engine::ByteDict born;
    born.Set(
        CloudMsgKey::PlayerPlaneChar,
        engine::Value(std::string(R"([{"id":"SUBSTDYC1","add":0.02,"add2":0,"et":0,"it":true,"phc":30,"at":true}])")));
    Mirror& mirror = MakeMirror({0.0f, 1000.0f, 0.0f}, born);
    ASSERT_EQ(mirror.PlaneCharProperty.ActivatePlaneChars.size(), 1u);
    EXPECT_EQ(mirror.PlaneCharProperty.ActivatePlaneChars[0].CharFullTypeId, "SUBSTDYC1");

    engine::ByteDict changed;
    changed.Set(
        CloudMsgKey::PlayerPlaneChar,
        engine::Value(std::string(R"([{"id":"SUBSTDYC1","add":0.02,"add2":0,"et":0,"it":true,"phc":30,"at":true},)"
                                  R"({"id":"SUBWINGC1","add":0.02,"add2":0,"et":0,"it":true,"phc":31,"at":true}])")));
    // The update carries the whole list again, the first character included. A count of 2 and not
    // 3 shows that the new list replaces the old one.
    mirror.UpdateUnitAction(changed);
    ASSERT_EQ(mirror.PlaneCharProperty.ActivatePlaneChars.size(), 2u);
    EXPECT_EQ(mirror.PlaneCharProperty.ActivatePlaneChars[1].PlaneHashCode, 31);
    EXPECT_EQ(shown, 0) << "another player's characters are not the HUD's";
    Messenger<PlaneCharProperty*>::RemoveListener("MSG_RefreshPlaneChars", count);
    // The room manager is shared beyond this test, so the mode set at the start is put back to
    // Null.
    GameRoomMgr::Inst()->SetGameMode(GameMode::Null);
}

} // namespace Zarn::testing_flight
