#pragma once

#include "engine/relay/relay_room.h"
#include "engine/relay/relay_types.h"

#include <cstdint>
#include <span>
#include <string>

namespace engine {

/// The network side of the relay client: one link to a relay server, whose operations the
/// client asks for and whose answers come back through the `Sink` while `Service` runs on the
/// main thread. An operation returns false when it cannot even be sent (not connected, a request
/// already under way); its outcome otherwise arrives later as state changes and notifications.
/// Event parameters cross it as `RelayCodec` bytes.
class RelayTransport {
public:
    /// What the transport reports, always from inside `Service`.
    class Sink {
    public:
        virtual ~Sink() = default;
        virtual void OnTransportState(RelayClientState state, RelayConnectionState connection) = 0;
        virtual void OnTransportConnected() = 0;
        virtual void OnTransportConnectedToMaster() = 0;
        virtual void OnTransportConnectFailed(RelayDisconnectCause cause) = 0;
        virtual void OnTransportDisconnected(RelayDisconnectCause cause) = 0;
        virtual void OnTransportAuthenticationFailed(const std::string& message) = 0;
        virtual void OnTransportCreatedRoom() = 0;
        /// The room entered (created, joined or rejoined), with its members; the local one marked.
        virtual void OnTransportJoinedRoom(const RelayRoom& room) = 0;
        virtual void OnTransportLeftRoom() = 0;
        enum class Failure : std::uint8_t { Create, Join, JoinRandom };
        virtual void OnTransportRoomFailed(Failure failure, std::int16_t code, const std::string& message) = 0;
        virtual void OnTransportPlayerEntered(const RelayPlayer& player) = 0;
        virtual void OnTransportPlayerLeft(std::int32_t actorNumber) = 0;
        virtual void OnTransportPlayerActivity(std::int32_t actorNumber, bool isInactive) = 0;
        virtual void OnTransportMasterClient(std::int32_t actorNumber) = 0;
        virtual void OnTransportRoomProperties(const ValueDict& changed) = 0;
        virtual void OnTransportPlayerProperties(std::int32_t actorNumber, const ValueDict& changed) = 0;
        virtual void OnTransportEvent(std::uint8_t code, std::span<const std::uint8_t> parameters,
                                      std::int32_t sender) = 0;
    };

    virtual ~RelayTransport() = default;

    virtual bool Connect(const std::string& address, std::uint16_t port, const RelayAuthValues& auth) = 0;
    virtual bool Disconnect() = 0;
    virtual bool CreateRoom(const std::string& name, const RelayRoomOptions& options, const RelayLobby& lobby) = 0;
    virtual bool JoinRoom(const std::string& name) = 0;
    virtual bool RejoinRoom(const std::string& name, RelayRejoinMode mode) = 0;
    virtual bool JoinOrCreateRoom(const std::string& name, const RelayRoomOptions& options,
                                  const RelayLobby& lobby) = 0;
    virtual bool JoinRandomRoom(const RelayLobby& lobby, const std::string& filter, RelayMatchmakingMode mode) = 0;
    virtual bool LeaveRoom(bool becomeInactive) = 0;
    /// Connects again with these values and rejoins the last room entered.
    virtual bool ReconnectAndRejoin(const RelayAuthValues& auth) = 0;
    virtual bool RaiseEvent(std::uint8_t code, std::span<const std::uint8_t> parameters, const RelaySendOptions& send,
                            const RelayRaiseEventOptions& raise) = 0;
    virtual bool SetMasterClient(std::int32_t actorNumber) = 0;
    /// Merges properties into the room's, or a member's, for every member to see.
    virtual bool SetRoomProperties(const ValueDict& changed) = 0;
    virtual bool SetPlayerProperties(std::int32_t actorNumber, const ValueDict& changed) = 0;

    /// Reads what arrived and reports it to the sink; `dispatchEvents` false holds events back.
    virtual void Service(Sink& sink, bool dispatchEvents) = 0;
    virtual void SendOutgoingCommands() = 0;

    /// "host:port" of the master server, empty when not connected.
    virtual std::string ServerAddress() const = 0;
    virtual std::int32_t RoundTripTime() const = 0;
    virtual std::int32_t ServerTimestamp() const = 0;
    virtual void FetchServerTimestamp() = 0;
    virtual void SetCrcEnabled(bool enabled) = 0;
    virtual void SetSendRate(std::int32_t perSecond) = 0;
    virtual void SetDebugLevel(RelayPeerDebugLevel level) = 0;
};

} // namespace engine
