/*
 * Plays the room's part of an offline battle on this client. Entering a room in offline mode
 * starts a delayed routine that delivers the start-load event, while events the game raises arrive
 * through OnRaiseEvent and are answered, echoed or ignored. Both paths leave through
 * BroadcastEventToAll. The room and unit tables they send are read from the local room's custom
 * properties at that moment, so those must be set before the event is due.
 */
#include "game/battle/net/room_plugin_server.h"

#include "engine/base/log.h"
#include "engine/relay/relay_client.h"
#include "engine/scene/routine.h"
#include "game/battle/net/plane_event_code.h"
#include "game/battle/net/room_client.h"
#include "game/battle/net/room_plugin.h"

#include <memory>

namespace Zarn {

using engine::RelayClient;

void RoomPluginServer::Construct() {
    RoomPlugin::OnJoinedRoomEvent += {this, &RoomPluginServer::OnJoinedRoom};
}

void RoomPluginServer::Release() {
    RoomPlugin::OnJoinedRoomEvent -= {this, &RoomPluginServer::OnJoinedRoom};
}

void RoomPluginServer::OnJoinedRoom() {
    // Online, the relay server's plugin sends the start-load event, so starting the routine there
    // would deliver a second one.
    if (RelayClient::OfflineMode())
        StartRoutine(StartLoadAfterDelay());
}

engine::Routine RoomPluginServer::StartLoadAfterDelay() {
    co_await engine::WaitForSecondsRealtime{kStartLoadDelay};
    StartLoadBattlefield();
}

// No room, no such property and a value that is not a table all give an empty table, so callers
// still send their event, only without entries.
engine::ByteDict RoomPluginServer::RoomTable(const char* property) {
    const engine::RelayRoom* room = RelayClient::CurrentRoom();
    if (room == nullptr)
        return {};
    const engine::Value* value = room->CustomProperties().Find(property);
    const auto table = value ? value->AsByteDict() : nullptr;
    return table ? *table : engine::ByteDict{};
}

void RoomPluginServer::StartLoadBattlefield() {
    const engine::ByteDict roomData = RoomTable(RoomClient::kOfflineRoomData);
    engine::Log::Info("RoomPluginServer StartLoadBattlefield " +
                      engine::Value(std::make_shared<engine::ByteDict>(roomData)).ToString());
    BroadcastEventToAll(PlaneEventCode::StartLoadBattlefield,
                        engine::Value(std::make_shared<engine::ByteDict>(roomData)));
}

bool RoomPluginServer::BroadcastEventToAll(std::uint8_t code, const engine::Value& data) {
    engine::ByteDict content;
    content.Set(engine::kRelayCustomDataKey, data);
    // Sender 0 stands for the room itself; the room plugin drops start-load events that name
    // another player as sender.
    return RelayClient::DeliverOfflineEvent(code, content, RoomActorNr);
}

void RoomPluginServer::OnRaiseEvent(std::uint8_t code, const engine::Value& content) {
    switch (code) {
    case PlaneEventCode::BattleSceneLoaded:
        BroadcastEventToAll(PlaneEventCode::UnitJoinBattlefield,
                            engine::Value(std::make_shared<engine::ByteDict>(RoomTable(RoomClient::kOfflineUnitData))));
        break;
    case PlaneEventCode::ApplyDamage:
    case PlaneEventCode::CannonFire:
    case PlaneEventCode::MissileFire:
        // Fire and damage go back unchanged, so they take effect through the same dispatch as
        // online.
        BroadcastEventToAll(code, content);
        break;
    default:
        break;
    }
}

} // namespace Zarn
