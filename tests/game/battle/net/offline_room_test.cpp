/*
 * Runs a battle against the local plugin that stands in for the server, from creating the offline
 * room to loading the terrain and the units joining. Frames drive the plugin's delay and the scene
 * loads, and the events that come back are collected in received. GameRoomMgr holds the state of
 * the battle and a gate that can hold the load back; the tests look at both after events from the
 * room, from a player and from a stranger. CreateOfflineRoom comes first in each test, since the
 * plugin and the room data are set up there.
 */
#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/plane_event_code.h"
#include "game/battle/net/room_client.h"
#include "game/battle/net/unit_property.h"
#include "room_fixture.h"

#include <gtest/gtest.h>

namespace {

using engine::ByteDict;
using engine::RelayClient;
using engine::Value;
using Zarn::CloudMsgKey;
using Zarn::GameRoomMgr;
using Zarn::PlaneEventCode;

// Nested tables are held in a Value through a shared pointer, so this wraps one for the data
// below.
std::shared_ptr<ByteDict> Table(ByteDict table) {
    return std::make_shared<ByteDict>(std::move(table));
}

/// A campaign battle on HL, as the campaign map starts it: the game table and the player.
ByteDict RoomData(Zarn::GameMode mode = Zarn::GameMode::Map_Duel) {
    // One player only; hash code 9 and the blue camp are repeated in UnitData, so both tables
    // describe the same unit.
    auto actors = std::make_shared<engine::ValueList>();
    actors->Add(Value(Table({{CloudMsgKey::ClientId, Value("client-7")},
                             {CloudMsgKey::HashCode, Value(std::uint8_t{9})},
                             {CloudMsgKey::Camp, Value(Zarn::Camp::Blue)}})));
    return {{CloudMsgKey::GroupProperties, Value(Table({{CloudMsgKey::GameMode, Value(mode)},
                                                        {CloudMsgKey::Terrain, Value(Zarn::TerrainName::HL)},
                                                        {CloudMsgKey::Stage, Value(5)},
                                                        {CloudMsgKey::MapPosId, Value("M3")}}))},
            {CloudMsgKey::ActorProperties, Value(actors)}};
}

ByteDict UnitData() {
    Zarn::UnitProperty property;
    property.OriginalHP = 1200.0f;
    return {{CloudMsgKey::HashCode, Value(std::uint8_t{9})},
            {CloudMsgKey::Camp, Value(Zarn::Camp::Blue)},
            {CloudMsgKey::UnitProperty, Value(std::make_shared<Zarn::UnitProperty>(property))}};
}

// Returns the table an event carries, or null if it has no custom data. The pointer is borrowed,
// so the parameters must outlive it.
const ByteDict* Content(const ByteDict& parameters) {
    const Value* content = parameters.Find(engine::kRelayCustomDataKey);
    return content ? content->AsByteDict().get() : nullptr;
}

using OfflineRoomTest = RoomTest;

TEST_F(OfflineRoomTest, StartRunsFromTheLocalRoomToTheUnitsJoining) {
    Zarn::RoomClient::CreateOfflineRoom(RoomData(), UnitData());
    EXPECT_TRUE(RelayClient::OfflineMode());
    // 20 frames of 0.02 seconds are 0.4 seconds, short of the half second; the next 20 bring it to
    // 0.8 and past it.
    Frames(20, 0.02);
    EXPECT_TRUE(received.empty()) << "nothing before the plugin's half second";

    Frames(20, 0.02);
    ASSERT_GE(received.size(), 2u);
    EXPECT_EQ(received[0].code, PlaneEventCode::StartLoadBattlefield);
    // Sender 0 is the room itself; players have numbers from 1.
    EXPECT_EQ(received[0].sender, 0);

    GameRoomMgr& room = *GameRoomMgr::Inst();
    EXPECT_EQ(room.GetGameMode(), Zarn::GameMode::Map_Duel);
    EXPECT_EQ(room.Stage, 5);
    EXPECT_EQ(room.MapPosId, "M3");
    EXPECT_EQ(room.MyCamp, Zarn::Camp::Blue);
    EXPECT_TRUE(room.IsInBattle());
    EXPECT_EQ(Zarn::HashCodeMgr::PlayerHashCode, 9) << "the player's code comes from the room";
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("HL").IsLoaded());
    EXPECT_TRUE(RelayClient::IsMessageQueueRunning()) << "the terrain's load resumes the queue";

    // The loaded terrain raised BattleSceneLoaded, which the local plugin answers with the unit,
    // its custom records read back from their bytes.
    EXPECT_EQ(received[1].code, PlaneEventCode::UnitJoinBattlefield);
    const ByteDict* unit = Content(received[1].parameters);
    ASSERT_NE(unit, nullptr);
    const auto property = unit->At(CloudMsgKey::UnitProperty).AsObject<Zarn::UnitProperty>();
    ASSERT_NE(property, nullptr);
    // The unit's record was passed in as an object and comes back through its byte form, so a
    // field lost in the layout would show here.
    EXPECT_EQ(property->OriginalHP, 1200.0f);
    // The camp comes back as a plain byte, and Blue is 2.
    EXPECT_EQ(unit->At(CloudMsgKey::Camp).ToUInt8(), 2);
}

TEST_F(OfflineRoomTest, FireAndDamageComeBackAndOtherReportsDoNot) {
    Zarn::RoomClient::CreateOfflineRoom(RoomData(), UnitData());
    Frames(40, 0.02);
    // Drops the events of the start, so that only what the reports below bring back is compared.
    received.clear();
    for (std::uint8_t code : {PlaneEventCode::ApplyDamage, PlaneEventCode::CannonFire, PlaneEventCode::MissileFire,
                              PlaneEventCode::LoadingSceneUnloaded, PlaneEventCode::SyncTime})
        Zarn::RoomClient::RaiseEvent(code, Value(std::int16_t{7}));
    // The three reports of fire and damage come back in the order they were raised; the scene and
    // time reports are taken without an echo.
    EXPECT_EQ(Codes(), (std::vector<std::uint8_t>{47, 48, 49})) << "echoes arrive before RaiseEvent returns";
    EXPECT_EQ(received[0].parameters.At(engine::kRelayCustomDataKey).ToInt16(), 7);

    Zarn::RoomClient::RaiseEvent(PlaneEventCode::BattleSceneLoaded, Value());
    EXPECT_EQ(Codes().back(), PlaneEventCode::UnitJoinBattlefield) << "each report of the scene is answered";
}

TEST_F(OfflineRoomTest, AMissingTransitionSceneIsLoggedAndLetsEventsFlow) {
    // Without the transition scene the load cannot go through, and the queue paused for it must be
    // resumed by the failure path instead.
    engine::SceneManager::Unregister(GameRoomMgr::kLoadingScene);
    engine::LogCapture log;
    Zarn::RoomClient::CreateOfflineRoom(RoomData(), UnitData());
    Frames(40, 0.02);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Level3"));
    EXPECT_TRUE(RelayClient::IsMessageQueueRunning());
    // The echo proves that events are really delivered again, beyond what the queue's own flag
    // says.
    Zarn::RoomClient::RaiseEvent(PlaneEventCode::CannonFire, Value(1));
    EXPECT_EQ(Codes().back(), PlaneEventCode::CannonFire);
}

// Only the room sends the events that start and end a battle, switch the master or debug it.
TEST_F(OfflineRoomTest, RoomOnlyEventsFromAPlayerAreDropped) {
    Zarn::RoomClient::CreateOfflineRoom(RoomData(), UnitData());
    // With the gate closed an accepted start sets GameStarted but loads no scene, so that flag
    // alone shows whether the event got through.
    GameRoomMgr::Inst()->SetCanLoadBattlefield(false);
    const ByteDict start{{engine::kRelayCustomDataKey, Value(Table(RoomData()))}};

    // The last argument is the sender: 1 is a player in the room, 42 is nobody known, and 0 is the
    // room.
    plugin->EventCall(PlaneEventCode::StartLoadBattlefield, start, 1);
    EXPECT_FALSE(GameRoomMgr::Inst()->GameStarted) << "actor 1 is a player of the room";
    plugin->EventCall(PlaneEventCode::StartLoadBattlefield, start, 42);
    EXPECT_TRUE(GameRoomMgr::Inst()->GameStarted) << "a sender who is no player is handled as before";
    // GameStarted is still set from the event before; Reset clears it so that the room's own event
    // has to set it again.
    GameRoomMgr::Inst()->Reset();
    plugin->EventCall(PlaneEventCode::StartLoadBattlefield, start, 0);
    EXPECT_TRUE(GameRoomMgr::Inst()->GameStarted);

    // Set by hand to a known state, so that only an accepted game over can make it true.
    GameRoomMgr::Inst()->GameClosed = false;
    plugin->EventCall(PlaneEventCode::GameOver, {{engine::kRelayCustomDataKey, Value("{}")}}, 1);
    EXPECT_FALSE(GameRoomMgr::Inst()->GameClosed);
    plugin->EventCall(PlaneEventCode::GameOverComplete, {{engine::kRelayCustomDataKey, Value("{}")}}, 1);
    EXPECT_FALSE(GameRoomMgr::Inst()->GameClosed);
    plugin->EventCall(PlaneEventCode::GameOver, {{engine::kRelayCustomDataKey, Value("{}")}}, 0);
    EXPECT_TRUE(GameRoomMgr::Inst()->GameClosed);

    // These codes are refused from a player; the list below must stay open to players, with fire
    // and damage, 47 to 49, among them.
    for (std::uint8_t code : {15, 67, 70, 71, 99})
        EXPECT_TRUE(Zarn::RoomPlugin::IsRoomOnlyEvent(code)) << int(code);
    for (std::uint8_t code : {4, 7, 8, 20, 47, 48, 49, 69})
        EXPECT_FALSE(Zarn::RoomPlugin::IsRoomOnlyEvent(code)) << int(code);
}

TEST_F(OfflineRoomTest, ResetEndsALoadWaitingAtTheGateButAnOpenedGateLoads) {
    Zarn::RoomClient::CreateOfflineRoom(RoomData(), UnitData());
    GameRoomMgr::Inst()->SetCanLoadBattlefield(false);
    // 0.8 seconds is past the plugin's delay, so the battle has started, but its load waits at the
    // gate and the transition scene is not there yet.
    Frames(40, 0.02);
    ASSERT_TRUE(GameRoomMgr::Inst()->GameStarted);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName(GameRoomMgr::kLoadingScene).IsValid());

    // Reset must end the waiting load itself; the frames after it give a load that survived the
    // chance to show.
    GameRoomMgr::Inst()->Reset();
    Frames(5);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName(GameRoomMgr::kLoadingScene).IsValid())
        << "an abandoned battle does not load";

    // The versus page (or a dropped link) opens the gate: that load goes on.
    GameRoomMgr::Inst()->SetCanLoadBattlefield(false);
    // Called directly, the start does not wait for the half second, so a few frames are enough to
    // bring the load to the gate.
    Zarn::RoomPluginServer::StartLoadBattlefield();
    Frames(3);
    GameRoomMgr::Inst()->SetCanLoadBattlefield(true);
    Frames(5);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("HL").IsLoaded());
}

TEST_F(OfflineRoomTest, AGameEndingBeforeTheUnitsJoinIsClosedWithoutAGroup) {
    auto data = RoomData(Zarn::GameMode::PVP_2v2);
    Zarn::RoomClient::CreateOfflineRoom(data, UnitData());
    Frames(40, 0.02);
    GameRoomMgr& room = *GameRoomMgr::Inst();
    // Set by hand, so that the check for false at the end shows the game over cleared it.
    room.IsMasterClient = true;
    // Sent as the room, sender 0, because the same event from a player would be dropped.
    plugin->EventCall(PlaneEventCode::GameOver, {{engine::kRelayCustomDataKey, Value("{\"r\":1}")}}, 0);
    Frames(3);
    EXPECT_TRUE(room.GameClosed);
    EXPECT_FALSE(room.IsMasterClient);
}

} // namespace
