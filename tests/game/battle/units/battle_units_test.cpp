/*
 * Drives battle units through the data a network peer would report and checks what their scene
 * side does with it. A report goes into a Unit, crosses its UnitBridge and reaches the behaviour
 * and the keeper, whose test versions write their calls to gUnitCalls; a listener adds the death
 * broadcast to the same list. Comparing that list therefore checks both which calls happen and in
 * what order. Other tests cover damage, the registry, invalid poses, and the answers given offline
 * or without a room.
 */
#include "engine/relay/relay_client.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/net/unit_property.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit.h"
#include "game/battle/units/unit_bridge.h"
#include "game/core/base/messenger.h"
#include "game/planes/attributes/plane_attr_type.h"
#include "unit_fixture.h"

#include <gtest/gtest.h>

namespace {

using engine::ByteDict;
using engine::Value;
using Zarn::CloudMsgKey;

// Supplies the unit registry and a listener for death broadcasts, and helpers that make a
// networked unit and a report for it.
class BattleUnitsTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The call list is a global shared by the tests, so entries left by an earlier one would
        // spoil the comparisons.
        gUnitCalls.clear();
        registry = &engine::GameObject::Create("registry").AddComponent<Zarn::BattlefieldUnitsMgr>();
        Zarn::Messenger<std::uint8_t, std::uint8_t>::AddListener(Zarn::UnitManager::kUnitDie, onDie);
    }
    void TearDown() override {
        // Listeners are kept by the messenger's static interface, not by the scene. One left
        // behind would outlive this fixture.
        Zarn::Messenger<std::uint8_t, std::uint8_t>::RemoveListener(Zarn::UnitManager::kUnitDie, onDie);
        SceneTest::TearDown();
    }

    /// A networked unit with its bridge, as a net agent makes it.
    Zarn::Unit& MakeNetUnit(std::uint8_t totalLives, std::uint8_t livesLeft) {
        // The scene side is made and initialised first, then the agent that receives reports, and
        // last the bridge, which needs both. The hash code 5 is used on both sides and is the key
        // the tests look up in the registry.
        Zarn::UnitManager& manager = MakeUnitObject();
        manager.HashCode = 5;
        manager.Action->InitUnitAction({{CloudMsgKey::HashCode, Value(std::uint8_t{5})},
                                        {CloudMsgKey::UnitType, Value(Zarn::UnitType::AIPlane)},
                                        {CloudMsgKey::LifeCount, Value(livesLeft)}},
                                       manager);
        auto& unit = engine::GameObject::Create("agent").AddComponent<Zarn::Unit>();
        // The total number of lives is known to the agent, while the lives left went to the
        // behaviour above. A first report is judged by comparing the reported lives with this
        // total.
        unit.Init(5, {{CloudMsgKey::TotalLifeCount, Value(totalLives)}});
        unit.Bridge = std::make_shared<Zarn::UnitBridge>(unit, *manager.Keeper);
        return unit;
    }

    static ByteDict Report(float hp, std::uint8_t lives) {
        return {{CloudMsgKey::Hp, Value(hp)}, {CloudMsgKey::LifeCount, Value(lives)}};
    }

    Zarn::BattlefieldUnitsMgr* registry = nullptr;
    // Kept as a member so that the very same callback is handed to both AddListener and
    // RemoveListener.
    Zarn::Messenger<std::uint8_t, std::uint8_t>::Callback onDie{
        [](std::uint8_t, std::uint8_t) { gUnitCalls.push_back("UnitDie"); }};
};

TEST_F(BattleUnitsTest, StaleDataIsDroppedBySequence) {
    struct Case {
        std::int16_t first, next;
        bool accepted;
    };
    // Sequence numbers are 16 bits wide and wrap, so newer cannot mean simply larger: -32768
    // follows 32767 directly and is accepted, while 100 after 101 is stale. A repeated number is
    // accepted too.
    for (const Case c : {Case{101, 100, false}, Case{101, 101, true}, Case{32767, -32768, true}, Case{-1, 0, true}}) {
        auto& unit = engine::GameObject::Create("agent").AddComponent<Zarn::Unit>();
        unit.UpdateUnitData({{CloudMsgKey::Sequence, Value(c.first)}, {CloudMsgKey::Hp, Value(10.0f)}});
        unit.UpdateUnitData({{CloudMsgKey::Sequence, Value(c.next)}, {CloudMsgKey::Hp, Value(20.0f)}});
        EXPECT_EQ(unit.HP, c.accepted ? 20.0f : 10.0f) << c.first << " then " << c.next;
        // The number serves only to order the reports and must not end up in the stored data.
        EXPECT_FALSE(unit.UnitData.Contains(CloudMsgKey::Sequence));
    }
}

TEST_F(BattleUnitsTest, ReportsBecomeBirthDeathAndRevival) {
    Zarn::Unit& unit = MakeNetUnit(3, 3);
    unit.UpdateUnitData(Report(100.0f, 3));
    EXPECT_EQ(gUnitCalls, (std::vector<std::string>{"born", "keeper born"})) << "first report with all lives";
    EXPECT_EQ(registry->GetUnitManager(5), unit.Bridge->Action->Manager.Get());

    gUnitCalls.clear();
    // Lives fall from 3 to 2 while health is above zero, so the unit died and came back unseen
    // between the reports. Both events have to be played, the death first.
    unit.UpdateUnitData(Report(80.0f, 2));
    EXPECT_EQ(gUnitCalls, (std::vector<std::string>{"die", "keeper die", "UnitDie", "revive", "keeper revive"}))
        << "a life lost between two reports";

    gUnitCalls.clear();
    // Health of zero means a death without a return, even though one life is left. The unit also
    // leaves the registry, so a lookup by its code gives null.
    unit.UpdateUnitData(Report(0.0f, 1));
    EXPECT_EQ(gUnitCalls, (std::vector<std::string>{"die", "keeper die", "UnitDie"}));
    EXPECT_EQ(registry->GetUnitManager(5), nullptr);

    gUnitCalls.clear();
    // The unit is already dead here, so neither the behaviour nor the keeper may run its death a
    // second time.
    unit.Bridge->Action->Manager->Die({});
    EXPECT_EQ(gUnitCalls, std::vector<std::string>{"UnitDie"}) << "dying again only repeats the broadcast";
}

TEST_F(BattleUnitsTest, AFirstReportWithLivesSpentRevives) {
    // Two of three lives are left before anything was reported, so the unit's first appearance
    // counts as a return and not as a birth.
    Zarn::Unit& unit = MakeNetUnit(3, 2);
    unit.UpdateUnitData(Report(100.0f, 2));
    EXPECT_EQ(gUnitCalls, (std::vector<std::string>{"revive", "keeper revive"}));
}

TEST_F(BattleUnitsTest, DamageAndSpecialAttributes) {
    Zarn::UnitManager& manager = MakeUnitObject();
    auto& action = static_cast<TestAction&>(*manager.Action);
    action.InitUnitAction({}, manager);
    auto property = std::make_shared<Zarn::UnitProperty>();
    property->OriginalHP = 100.0f;
    action.InitUnitProperty(property);
    // The hit of 50 takes 30 to -20 without clamping at zero. The second hit changes nothing,
    // because health is already spent.
    action.HP = 30.0f;
    action.ApplyDamage(1, 50.0f, Zarn::DamageSource::Cannon);
    EXPECT_EQ(action.HP, -20.0f) << "death is the caller's decision";
    action.ApplyDamage(1, 50.0f, Zarn::DamageSource::Cannon);
    EXPECT_EQ(action.HP, -20.0f);

    // The limit is a share of the original health of 100 and is exclusive: 70 gives exactly 0.7
    // and fails, 71 gives 0.71 and passes.
    action.HP = 70.0f;
    EXPECT_FALSE(action.IsSpecialAttrActive(Zarn::PlaneAttrType::HighArmor_EnergyRec)) << "0.7 is not above 0.7";
    action.HP = 71.0f;
    EXPECT_TRUE(action.IsSpecialAttrActive(Zarn::PlaneAttrType::HighArmor_EnergyRec));
    action.energy = 0.2f;
    EXPECT_TRUE(action.IsSpecialAttrActive(Zarn::PlaneAttrType::LowEnergy_EnergyRec));
    EXPECT_FALSE(action.IsSpecialAttrActive(Zarn::PlaneAttrType::HightEnergy_Atk));
}

TEST_F(BattleUnitsTest, RegistryCampsAndTargets) {
    // This default makes the two Red units below count as enemies, although no player plane
    // exists.
    EXPECT_EQ(registry->PlayerCamp(), Zarn::Camp::Blue) << "offline without a player plane";
    Zarn::UnitManager& a = MakeUnitObject("a");
    Zarn::UnitManager& b = MakeUnitObject("b");
    for (Zarn::UnitManager* unit : {&a, &b})
        unit->Action->InitUnitAction({{CloudMsgKey::UnitType, Value(Zarn::UnitType::AIPlane)}}, *unit);
    a.Camp = Zarn::Camp::Red;
    b.Camp = Zarn::Camp::Red;
    // A balloon bomb is counted among the enemies like any other unit, so the total below is 2.
    b.SpecificType = Zarn::SpecificType::BalloonBomb;
    registry->AddToList(a);
    registry->AddToList(b);
    EXPECT_EQ(registry->EnemyUnitCount(), 2);
    EXPECT_FALSE(Zarn::BattlefieldUnitsMgr::IsPlayerCareTarget(&a, &b)) << "same camp";
    EXPECT_FALSE(Zarn::BattlefieldUnitsMgr::IsPlayerCareTarget(&a, nullptr));
    b.Camp = Zarn::Camp::Blue;
    EXPECT_TRUE(Zarn::BattlefieldUnitsMgr::IsPlayerCareTarget(&a, &b));
}

TEST_F(BattleUnitsTest, InvalidPosesAreAppliedOnlyWhereValid) {
    Zarn::UnitManager& manager = MakeUnitObject();
    auto& unit = engine::GameObject::Create("agent").AddComponent<Zarn::Unit>();
    Zarn::UnitBridge bridge(unit, *manager.Keeper);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Position and rotation are judged separately: the invalid rotation does not hold back the
    // valid position that comes with it.
    bridge.SetPositionAndRotation({1.0f, 2.0f, 3.0f}, engine::Quaternion(nan, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(bridge.Position(), engine::Vector3(1.0f, 2.0f, 3.0f));
    // An invalid position is ignored and the last valid one stays in place.
    bridge.SetPositionAndRotation({nan, 0.0f, 0.0f}, engine::Quaternion::Identity());
    EXPECT_EQ(bridge.Position(), engine::Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(BattleUnitsTest, OfflineADuelUnitWithLivesSpentComesBackRevived) {
    engine::RelayClient::SetOfflineMode(true);
    Zarn::GameRoomMgr::Inst()->SetGameMode(Zarn::GameMode::Map_Duel);
    // Three lives mean none is spent, so the unit is born; with two it is revived. Each pass makes
    // a new unit and clears the list, so the first entry belongs to that unit.
    for (const std::uint8_t lives : {2, 3}) {
        gUnitCalls.clear();
        MakeUnitObject().InitUnitManager(
            {{CloudMsgKey::UnitType, Value(Zarn::UnitType::AIPlane)}, {CloudMsgKey::LifeCount, Value(lives)}});
        EXPECT_EQ(gUnitCalls.front(), lives < 3 ? "revive" : "born") << int(lives);
    }
    engine::RelayClient::Shutdown();
}

// Each query must give a usable answer with no room set up: a null mode, a fallback terrain, or
// false. The current player is a null pointer, so callers have to check it.
TEST_F(BattleUnitsTest, WithoutABattleRoomTheContextAnswersNoBattle) {
    EXPECT_EQ(Zarn::BattleContext::GameMode(), Zarn::GameMode::Null);
    EXPECT_EQ(Zarn::BattleContext::TerrainName(), Zarn::TerrainName::MsoTest);
    EXPECT_FALSE(Zarn::BattleContext::IsPlayerTeamate(Zarn::Camp::Blue));
    EXPECT_FALSE(Zarn::BattleContext::IsOnlineGame());
    EXPECT_EQ(Zarn::BattleContext::CurrentPlayer(), nullptr);
}

} // namespace
