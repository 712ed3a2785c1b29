#pragma once

#include "engine/base/event.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/relay/relay_types.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

/// The one long-lived component between the game and the relay client. It applies the
/// connection settings and the custom authentication, receives every battle event of the room
/// (from the room's plugin on the relay server online, from the local room plugin offline) and
/// dispatches it, samples the client's state once per frame, and re-raises the client's
/// notifications as class-level events, so that the rest of the room layer listens without
/// holding the plugin.
///
/// The events that start and end a battle, change the master client or carry debug commands
/// are the room plugin's alone: when another player of the room is named as their sender they
/// are dropped, so that no player can start, close or take over a battle.
class RoomPlugin : public engine::Component {
public:
    static constexpr const char* kObjectName = "RoomPlugin";
    static constexpr const char* kNotConnected = "<not connected>";

    engine::RelayLogLevel RoomLogLevel = engine::RelayLogLevel::ErrorsOnly;
    engine::RelayPeerDebugLevel DebugLevel = engine::RelayPeerDebugLevel::Off;
    bool ShowLog = true;

    /// The live plugin; null when none was made.
    static RoomPlugin* Instance();

    /// Installs the custom authentication for the next connection: the relay's user id is the
    /// player's realtime client id, which the relay's check looks up with its login.
    void SetAuth(const std::string& clientId);
    /// The user id this client connects as, which is also how the room names the local player.
    static const std::string& LocalClientId();

    /// The incoming-event handler registered with the relay client.
    void EventCall(std::uint8_t code, const engine::ByteDict& parameters, std::int32_t sender);

    /// "host:port" of the master server, or "<not connected>" without a link.
    static std::string MasterServerAddress();

    /// Whether the event can only come from the room itself and not from a member.
    static bool IsRoomOnlyEvent(std::uint8_t code);

    static inline engine::Event<engine::RelayClientState> OnClientStateChangedEvent;
    static inline engine::Event<engine::RelayConnectionState> OnConnectionStateChangedEvent;
    static inline engine::Event<> OnConnectedToRoomEvent;
    static inline engine::Event<> OnConnectedToMasterEvent;
    static inline engine::Event<engine::RelayDisconnectCause> OnFailedToConnectToRoomEvent;
    static inline engine::Event<engine::RelayDisconnectCause> OnConnectionFailEvent;
    static inline engine::Event<> OnDisconnectedFromRoomEvent;
    static inline engine::Event<std::string> OnCustomAuthenticationFailedEvent;
    static inline engine::Event<> OnCreatedRoomEvent;
    static inline engine::Event<> OnJoinedRoomEvent;
    static inline engine::Event<> OnLeftRoomEvent;
    static inline engine::Event<std::vector<engine::Value>> OnRoomCreateRoomFailedEvent;
    static inline engine::Event<std::vector<engine::Value>> OnRoomJoinRoomFailedEvent;
    static inline engine::Event<std::vector<engine::Value>> OnRoomRandomJoinFailedEvent;
    static inline engine::Event<> OnJoinedLobbyEvent;
    static inline engine::Event<> OnLeftLobbyEvent;
    static inline engine::Event<engine::RelayPlayer> OnMasterClientSwitchedEvent;
    static inline engine::Event<engine::RelayPlayer> OnRoomPlayerConnectedEvent;
    static inline engine::Event<engine::RelayPlayer> OnRoomPlayerDisconnectedEvent;
    static inline engine::Event<engine::RelayPlayer> OnRoomPlayerActivityChangedEvent;

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;
    void OnFrame() override;

private:
    void PrepareToRejoinGroup(const engine::Value& content);
    void StartLoadBattlefield(const engine::Value& content);
    void GameOver(const engine::Value& content);
    void Rematch(const engine::Value& content);
    void ChangeMasterClient(const engine::Value& content);
    void GameOverComplete(const engine::Value& content);

    void Note(std::string_view notification, std::string_view argument = {}) const;

    void OnConnected();
    void OnConnectedToMaster();
    void OnConnectFailed(engine::RelayDisconnectCause cause);
    void OnConnectionFailed(engine::RelayDisconnectCause cause);
    void OnDisconnected(engine::RelayDisconnectCause cause);
    void OnCustomAuthenticationFailed(std::string message);
    void OnCreatedRoom();
    void OnJoinedRoom();
    void OnLeftRoom();
    void OnCreateRoomFailed(std::int16_t code, std::string message);
    void OnJoinRoomFailed(std::int16_t code, std::string message);
    void OnJoinRandomFailed(std::int16_t code, std::string message);
    void OnJoinedLobby();
    void OnLeftLobby();
    void OnMasterClientSwitched(engine::RelayPlayer player);
    void OnPlayerEntered(engine::RelayPlayer player);
    void OnPlayerLeft(engine::RelayPlayer player);
    void OnPlayerActivity(engine::RelayPlayer player);

    engine::RelayClientState _clientState = engine::RelayClientState::PeerCreated;
    engine::RelayConnectionState _connectionState = engine::RelayConnectionState::Disconnected;
};

} // namespace Zarn
