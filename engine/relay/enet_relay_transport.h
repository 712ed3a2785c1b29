#pragma once

#include "engine/relay/relay_transport.h"

#include <memory>

namespace engine {

/// The relay transport over ENet: one peer to a relay server, two channels (reliable, and
/// unreliable but sequenced), the messages of `RelayWire`.
///
/// A connection runs connect, authenticate, ready; room operations then wait for the server's
/// answer. Outgoing messages collect and leave at the send rate, or at once on
/// `SendOutgoingCommands`. While dispatch is held, whatever arrived after the first held event
/// waits behind it, so that the room never changes under events that have not been read yet.
/// The server's clock is estimated from a ping exchange at connection, every few seconds and on
/// request. `ReconnectAndRejoin` connects again with the login it is given and rejoins the last room; an
/// earlier connect that has had no answer gives way to it.
class EnetRelayTransport final : public RelayTransport {
public:
    EnetRelayTransport();
    ~EnetRelayTransport() override;

    bool Connect(const std::string& address, std::uint16_t port, const RelayAuthValues& auth) override;
    bool Disconnect() override;
    bool CreateRoom(const std::string& name, const RelayRoomOptions& options, const RelayLobby& lobby) override;
    bool JoinRoom(const std::string& name) override;
    bool RejoinRoom(const std::string& name, RelayRejoinMode mode) override;
    bool JoinOrCreateRoom(const std::string& name, const RelayRoomOptions& options, const RelayLobby& lobby) override;
    bool JoinRandomRoom(const RelayLobby& lobby, const std::string& filter, RelayMatchmakingMode mode) override;
    bool LeaveRoom(bool becomeInactive) override;
    bool ReconnectAndRejoin(const RelayAuthValues& auth) override;
    bool RaiseEvent(std::uint8_t code, std::span<const std::uint8_t> parameters, const RelaySendOptions& send,
                    const RelayRaiseEventOptions& raise) override;
    bool SetMasterClient(std::int32_t actorNumber) override;
    bool SetRoomProperties(const ValueDict& changed) override;
    bool SetPlayerProperties(std::int32_t actorNumber, const ValueDict& changed) override;

    void Service(Sink& sink, bool dispatchEvents) override;
    void SendOutgoingCommands() override;

    std::string ServerAddress() const override;
    std::int32_t RoundTripTime() const override;
    std::int32_t ServerTimestamp() const override;
    void FetchServerTimestamp() override;
    void SetCrcEnabled(bool enabled) override;
    void SetSendRate(std::int32_t perSecond) override;
    void SetDebugLevel(RelayPeerDebugLevel level) override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine
