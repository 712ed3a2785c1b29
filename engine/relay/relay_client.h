#pragma once

#include "engine/base/delegate.h"
#include "engine/base/event.h"
#include "engine/relay/relay_room.h"
#include "engine/relay/relay_types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class RelayTransport;

/// What the relay client reports: connection and room notifications. Listeners are delegates,
/// weak on scene objects; all are raised on the main thread.
struct RelayNotifications {
    Event<> Connected;
    Event<> ConnectedToMaster;
    Event<RelayDisconnectCause> ConnectFailed;
    Event<RelayDisconnectCause> ConnectionFailed;
    Event<RelayDisconnectCause> Disconnected;
    Event<std::string> CustomAuthenticationFailed;
    Event<> CreatedRoom;
    Event<> JoinedRoom;
    Event<> LeftRoom;
    Event<std::int16_t, std::string> CreateRoomFailed;
    Event<std::int16_t, std::string> JoinRoomFailed;
    Event<std::int16_t, std::string> JoinRandomFailed;
    Event<> JoinedLobby;
    Event<> LeftLobby;
    Event<RelayPlayer> MasterClientSwitched;
    Event<RelayPlayer> PlayerEnteredRoom;
    Event<RelayPlayer> PlayerLeftRoom;
    Event<RelayPlayer> PlayerActivityChanged;
};

/// The game's one client of the room-based relay service. It connects to a master server with
/// custom authentication, creates, joins, rejoins and leaves rooms, raises events (a one-byte
/// code and a byte-keyed parameter table whose key 245 carries the content) and hands every
/// incoming event to the one registered handler, once per frame from `Service`.
///
/// In offline mode there is no link: the client counts as connected to the master server, a room
/// is made on this client alone, and the room's local plugin hands its events to the handler
/// with `DeliverOfflineEvent`. Those events still pass through the relay's byte encoding, so an
/// offline battle reads exactly what an online one would. The network itself is a
/// `RelayTransport`; without one, online operations are refused.
///
/// Operations return whether the request was accepted; their outcome comes as state changes and
/// notifications. Everything runs on the main thread.
class RelayClient {
public:
    using EventHandler = Delegate<void(std::uint8_t code, const ByteDict& parameters, std::int32_t sender)>;

    static RelayNotifications& Notifications();
    static void SetEventHandler(EventHandler handler);
    static void ClearEventHandler();
    static bool HasEventHandler();

    static void SetTransport(std::unique_ptr<RelayTransport> transport);
    /// Drops the room, the transport, the handler and every setting; the next run starts afresh.
    static void Shutdown();

    static RelayClientState State();
    static RelayConnectionState NetworkState();
    static bool IsConnected();
    static bool IsConnectedAndReady();
    static bool InRoom();
    /// Whether the local player is the room's master client (always, in an offline room).
    static bool IsMasterClient();
    static const RelayRoom* CurrentRoom();
    static const RelayPlayer* LocalPlayer();

    static bool OfflineMode();
    /// Entering offline mode drops any link and stands connected to the master server; leaving
    /// it drops the offline room and stands disconnected.
    static void SetOfflineMode(bool offline);

    static void SetAuthValues(RelayAuthValues auth);
    static const RelayAuthValues& AuthValues();
    /// Where every connection, a reconnection too, takes the authentication's token from, so that
    /// a token renewed since the values were set is the one sent.
    static void SetAuthTokenSource(std::function<std::string()> source);
    static bool CrcEnabled();
    static void SetCrcEnabled(bool enabled);
    static std::int32_t SendRate();
    static void SetSendRate(std::int32_t perSecond);
    static RelayLogLevel LogLevel();
    static void SetLogLevel(RelayLogLevel level);
    static void SetPeerDebugLevel(RelayPeerDebugLevel level);
    static void SetAutoJoinLobby(bool join);

    /// Whether there is a link (or offline mode); `MasterServerAddress` is empty without one.
    static bool HasPeer();
    static std::string MasterServerAddress();

    static bool ConnectToMaster(const std::string& address, std::uint16_t port, const std::string& appId,
                                const std::string& gameVersion);
    static bool Disconnect();
    /// An empty name lets the service (or, offline, the client) name the room.
    static bool CreateRoom(const std::string& name, const RelayRoomOptions& options, const RelayLobby& lobby = {});
    static bool JoinRoom(const std::string& name);
    static bool RejoinRoom(const std::string& name, RelayRejoinMode mode);
    static bool JoinOrCreateRoom(const std::string& name, const RelayRoomOptions& options,
                                 const RelayLobby& lobby = {});
    static bool JoinRandomRoom(const RelayLobby& lobby, const std::string& filter,
                               RelayMatchmakingMode mode = RelayMatchmakingMode::FillRoom);
    static bool LeaveRoom(bool becomeInactive);
    static bool ReconnectAndRejoin();
    static bool SetMasterClient(std::int32_t actorNumber);
    /// Merges properties into the room's, or the local member's; offline they change at once.
    static bool SetRoomProperties(const ValueDict& changed);
    static bool SetLocalPlayerProperties(const ValueDict& changed);

    /// Sends an event whose content goes under key 245. Offline, the room is this client alone:
    /// only an event addressed to everyone comes back, to the handler.
    static bool RaiseEvent(std::uint8_t code, const Value& content, const RelaySendOptions& send,
                           const RelayRaiseEventOptions& raise = {});
    /// Hands an event of the offline room's own plugin to the handler (sender 0 for the plugin).
    /// False outside offline mode or without a handler.
    static bool DeliverOfflineEvent(std::uint8_t code, const ByteDict& parameters, std::int32_t sender);

    /// Holds incoming events back while false; they are handed over, in order, once resumed.
    static bool IsMessageQueueRunning();
    static void SetMessageQueueRunning(bool running);
    static void SendOutgoingCommands();

    /// Runs the link and hands over held events; the room's owner calls it once per frame.
    static void Service();

    /// The round-trip time in milliseconds (0 offline).
    static std::int32_t Ping();
    /// The server's clock in milliseconds; offline, this client's tick count.
    static std::int32_t ServerTimestamp();
    static void FetchServerTimestamp();
    /// Milliseconds since the client started, wrapping like the server's clock.
    static std::int32_t LocalTickCount();
};

} // namespace engine
