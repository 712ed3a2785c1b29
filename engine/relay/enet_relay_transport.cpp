#include "engine/relay/enet_relay_transport.h"

#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "engine/relay/relay_wire.h"

#include <enet/enet.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>

namespace engine {

namespace {

using Op = RelayWire::Op;
using Clock = std::chrono::steady_clock;

/// How long a silent server is waited for before the link counts as lost, in milliseconds.
/// ENet's own check runs only when a retry falls due, and the retries' spacing doubles from a
/// round trip that a slow frame loop lengthens: it may not fire until long after the maximum, or
/// not at all once the link is back. Nothing acknowledged for the maximum is a lost link too.
constexpr enet_uint32 kTimeoutLimit = 32;
constexpr enet_uint32 kTimeoutMinimum = 3000;
constexpr enet_uint32 kTimeoutMaximum = 8000;
/// How often the server's clock is sampled again while connected.
constexpr std::int64_t kPingIntervalMs = 2000;
/// The server names itself as the one who closed a link with this disconnect value.
constexpr enet_uint32 kClosedByServer = 1;

void InitialiseEnet() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (enet_initialize() != 0)
            Log::Error("Relay: ENet did not start.");
        else
            std::atexit(enet_deinitialize);
    });
}

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

struct Incoming {
    enum class Kind : std::uint8_t { Connected, Packet, Disconnected };
    Kind kind = Kind::Packet;
    RelayWire::Bytes bytes;
    enet_uint32 data = 0;
};

struct Outgoing {
    std::uint8_t channel = RelayWire::kReliableChannel;
    RelayWire::Bytes bytes;
};

Value Shared(ValueDict table) {
    return Value(std::make_shared<ValueDict>(std::move(table)));
}

} // namespace

struct EnetRelayTransport::Impl {
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    std::string address;
    std::uint16_t port = 0;
    RelayAuthValues auth;

    RelayClientState state = RelayClientState::PeerCreated;
    RelayConnectionState link = RelayConnectionState::Disconnected;
    RelayClientState reportedState = RelayClientState::PeerCreated;
    RelayConnectionState reportedLink = RelayConnectionState::Disconnected;

    std::deque<Incoming> inbox;
    std::deque<Outgoing> outbox;
    bool crc = false;
    std::int32_t sendRate = 20;
    std::int64_t lastFlushMs = 0;
    std::int64_t lastPingMs = 0;
    RelayPeerDebugLevel debugLevel = RelayPeerDebugLevel::Off;

    /// ENet's clock when the link's connection was reported: nothing was acknowledged on it before.
    std::optional<enet_uint32> connectedAt;

    bool haveServerTime = false;
    std::int64_t serverOffsetMs = 0;

    /// The last room entered, for `ReconnectAndRejoin`.
    std::string roomName;
    bool rejoinAfterLogin = false;
    bool closingByClient = false;
    bool loginRefused = false;

    ~Impl() {
        if (peer != nullptr)
            enet_peer_reset(peer);
        if (host != nullptr)
            enet_host_destroy(host);
    }

    bool Ready() const { return link == RelayConnectionState::Connected; }

    void Queue(Op op, const ValueDict& table, bool reliable = true) {
        outbox.push_back({reliable ? RelayWire::kReliableChannel : RelayWire::kUnreliableChannel,
                          RelayWire::FrameTable(op, table, crc)});
    }

    /// Control messages leave at once; only events wait for the send rate.
    void Send(Op op, const ValueDict& table) {
        Queue(op, table);
        Flush();
    }

    void Flush() {
        lastFlushMs = NowMs();
        if (peer == nullptr) {
            outbox.clear();
            return;
        }
        for (Outgoing& out : outbox) {
            const enet_uint32 flags = out.channel == RelayWire::kReliableChannel ? ENET_PACKET_FLAG_RELIABLE : 0;
            ENetPacket* packet = enet_packet_create(out.bytes.data(), out.bytes.size(), flags);
            if (packet != nullptr && enet_peer_send(peer, out.channel, packet) < 0)
                enet_packet_destroy(packet);
        }
        outbox.clear();
        enet_host_flush(host);
    }

    void Ping() {
        lastPingMs = NowMs();
        ValueDict table;
        table.Set("client", lastPingMs);
        Send(Op::Ping, table);
    }

    void Pump() {
        if (host == nullptr)
            return;
        ENetEvent event;
        while (enet_host_service(host, &event, 0) > 0) {
            switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                connectedAt = enet_time_get();
                inbox.push_back({Incoming::Kind::Connected, {}, 0});
                break;
            case ENET_EVENT_TYPE_RECEIVE: {
                RelayWire::Bytes bytes(event.packet->data, event.packet->data + event.packet->dataLength);
                enet_packet_destroy(event.packet);
                // The clock sample is read at once, so that a held queue does not skew it.
                if (const auto message = RelayWire::Read(bytes); message && message->op == Op::Pong) {
                    ReadPong(message->body);
                    break;
                }
                inbox.push_back({Incoming::Kind::Packet, std::move(bytes), 0});
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT:
                inbox.push_back({Incoming::Kind::Disconnected, {}, event.data});
                peer = nullptr;
                break;
            case ENET_EVENT_TYPE_NONE:
                break;
            }
        }
        DropSilentLink();
    }

    // After the datagrams that waited have been read, so that a frame loop that stalled does not
    // count its own stall as the server's silence.
    void DropSilentLink() {
        if (peer == nullptr || !connectedAt || peer->state != ENET_PEER_STATE_CONNECTED)
            return;
        // ENet's clock wraps; its last receipt stays 0 until the first acknowledgement.
        const auto after = [](enet_uint32 a, enet_uint32 b) { return static_cast<std::int32_t>(a - b) > 0; };
        const enet_uint32 last = peer->lastReceiveTime;
        const enet_uint32 heard = last != 0 && after(last, *connectedAt) ? last : *connectedAt;
        const enet_uint32 silent = enet_time_get() - heard;
        if (silent < kTimeoutMaximum)
            return;
        Log::Warning(fmt::format("Relay: the server has acknowledged nothing for {} ms; the link is lost.", silent));
        enet_peer_reset(peer);
        peer = nullptr;
        inbox.push_back({Incoming::Kind::Disconnected, {}, 0});
    }

    void ReadPong(std::span<const std::uint8_t> body) {
        const auto table = RelayWire::ReadTable(body);
        if (!table)
            return;
        const std::int64_t sent = RelayWire::Integer(*table, "client", -1);
        const std::int64_t server = RelayWire::Integer(*table, "server", -1);
        const std::int64_t now = NowMs();
        if (sent < 0 || server < 0 || sent > now)
            return;
        serverOffsetMs = server + (now - sent) / 2 - now;
        haveServerTime = true;
    }

    void Report(Sink& sink) {
        if (state == reportedState && link == reportedLink)
            return;
        reportedState = state;
        reportedLink = link;
        sink.OnTransportState(state, link);
    }

    void Handle(Sink& sink, const Incoming& incoming) {
        switch (incoming.kind) {
        case Incoming::Kind::Connected: {
            link = RelayConnectionState::Connected;
            state = RelayClientState::Authenticating;
            Report(sink);
            sink.OnTransportConnected();
            ValueDict login;
            login.Set("user", auth.UserId);
            ValueDict parameters;
            for (const auto& [key, value] : auth.Parameters)
                parameters.Set(key, value);
            login.Set("params", Shared(std::move(parameters)));
            if (!auth.Token.empty())
                login.Set("token", auth.Token);
            Send(Op::Authenticate, login);
            Ping();
            return;
        }
        case Incoming::Kind::Disconnected:
            Disconnected(sink, incoming.data);
            return;
        case Incoming::Kind::Packet:
            break;
        }
        const auto message = RelayWire::Read(incoming.bytes);
        if (!message) {
            Log::Warning("Relay: a malformed packet from the server was dropped.");
            return;
        }
        if (message->op == Op::Event) {
            const auto event = RelayWire::ReadEvent(message->body);
            if (event)
                sink.OnTransportEvent(event->code, event->parameters, event->sender);
            return;
        }
        const auto table = RelayWire::ReadTable(message->body);
        if (!table) {
            Log::Warning(fmt::format("Relay: a malformed message {} was dropped.", static_cast<int>(message->op)));
            return;
        }
        HandleTable(sink, message->op, *table);
    }

    void HandleTable(Sink& sink, Op op, const ValueDict& table) {
        switch (op) {
        case Op::AuthAccepted:
            state = RelayClientState::ConnectedToMasterServer;
            Report(sink);
            sink.OnTransportConnectedToMaster();
            if (rejoinAfterLogin) {
                rejoinAfterLogin = false;
                ValueDict rejoin;
                rejoin.Set("name", roomName);
                rejoin.Set("rejoinOnly", true);
                Send(Op::RejoinRoom, rejoin);
                state = RelayClientState::Joining;
                Report(sink);
            }
            return;
        case Op::AuthRefused:
            loginRefused = true;
            sink.OnTransportAuthenticationFailed(RelayWire::Text(table, "message"));
            return;
        case Op::RoomCreated:
            sink.OnTransportCreatedRoom();
            return;
        case Op::RoomJoined:
            Joined(sink, table);
            return;
        case Op::RoomFailed: {
            state = RelayClientState::ConnectedToMasterServer;
            Report(sink);
            const auto kind = RelayWire::Integer(table, "kind");
            const auto failure = kind == 0   ? Sink::Failure::Create
                                 : kind == 2 ? Sink::Failure::JoinRandom
                                             : Sink::Failure::Join;
            sink.OnTransportRoomFailed(failure, static_cast<std::int16_t>(RelayWire::Integer(table, "code")),
                                       RelayWire::Text(table, "message"));
            return;
        }
        case Op::RoomLeft:
            state = RelayClientState::ConnectedToMasterServer;
            Report(sink);
            sink.OnTransportLeftRoom();
            return;
        case Op::PlayerEntered:
            sink.OnTransportPlayerEntered(RelayWire::ReadPlayer(RelayWire::Table(table, "player")));
            return;
        case Op::PlayerLeft:
            sink.OnTransportPlayerLeft(static_cast<std::int32_t>(RelayWire::Integer(table, "actor")));
            return;
        case Op::PlayerActivity:
            sink.OnTransportPlayerActivity(static_cast<std::int32_t>(RelayWire::Integer(table, "actor")),
                                           RelayWire::Flag(table, "inactive"));
            return;
        case Op::MasterClientSwitched:
            sink.OnTransportMasterClient(static_cast<std::int32_t>(RelayWire::Integer(table, "actor")));
            return;
        case Op::RoomPropertiesChanged:
            sink.OnTransportRoomProperties(RelayWire::Table(table, "props"));
            return;
        case Op::PlayerPropertiesChanged:
            sink.OnTransportPlayerProperties(static_cast<std::int32_t>(RelayWire::Integer(table, "actor")),
                                             RelayWire::Table(table, "props"));
            return;
        default:
            Log::Warning(fmt::format("Relay: the server sent a client's message {}.", static_cast<int>(op)));
            return;
        }
    }

    void Joined(Sink& sink, const ValueDict& table) {
        RelayRoom room(RelayWire::Text(table, "name"), RelayWire::ReadOptions(RelayWire::Table(table, "options")),
                       false);
        const auto localActor = static_cast<std::int32_t>(RelayWire::Integer(table, "actor"));
        if (const Value* players = table.Find("players"); players != nullptr && players->AsList()) {
            const auto list = players->AsList();
            for (std::size_t i = 0; i < list->Count(); ++i) {
                const auto entry = (*list)[i].AsDict();
                if (!entry)
                    continue;
                RelayPlayer player = RelayWire::ReadPlayer(*entry);
                player.IsLocal = player.ActorNumber == localActor;
                room.AddOrUpdatePlayer(std::move(player));
            }
        }
        room.SetMasterClientId(static_cast<std::int32_t>(RelayWire::Integer(table, "master")));
        roomName = room.Name();
        state = RelayClientState::Joined;
        Report(sink);
        sink.OnTransportJoinedRoom(room);
    }

    void Disconnected(Sink& sink, enet_uint32 data) {
        const RelayClientState before = state;
        peer = nullptr;
        connectedAt.reset();
        outbox.clear();
        link = RelayConnectionState::Disconnected;
        state = RelayClientState::Disconnected;
        haveServerTime = false;
        RelayDisconnectCause cause = RelayDisconnectCause::ServerTimeout;
        if (closingByClient)
            cause = RelayDisconnectCause::DisconnectByClient;
        else if (loginRefused)
            cause = RelayDisconnectCause::CustomAuthenticationFailed;
        else if (before == RelayClientState::ConnectingToMasterServer)
            cause = RelayDisconnectCause::ExceptionOnConnect;
        else if (data == kClosedByServer)
            cause = RelayDisconnectCause::DisconnectByServer;
        Report(sink);
        if (cause == RelayDisconnectCause::ExceptionOnConnect)
            sink.OnTransportConnectFailed(cause);
        sink.OnTransportDisconnected(cause);
    }
};

EnetRelayTransport::EnetRelayTransport() : _impl(std::make_unique<Impl>()) {
    InitialiseEnet();
}

EnetRelayTransport::~EnetRelayTransport() = default;

bool EnetRelayTransport::Connect(const std::string& address, std::uint16_t port, const RelayAuthValues& auth) {
    Impl& impl = *_impl;
    if (impl.link != RelayConnectionState::Disconnected || impl.peer != nullptr)
        return false;
    if (impl.host == nullptr) {
        impl.host = enet_host_create(nullptr, 1, RelayWire::kChannelCount, 0, 0);
        if (impl.host == nullptr) {
            Log::Error("Relay: no ENet host could be made.");
            return false;
        }
        impl.host->maximumPacketSize = RelayWire::kMaxPacket;
    }
    ENetAddress target{};
    if (enet_address_set_host(&target, address.c_str()) != 0) {
        Log::Error("Relay: the server address " + address + " does not resolve.");
        return false;
    }
    target.port = port;
    impl.connectedAt.reset();
    impl.peer = enet_host_connect(impl.host, &target, RelayWire::kChannelCount, 0);
    if (impl.peer == nullptr)
        return false;
    enet_peer_timeout(impl.peer, kTimeoutLimit, kTimeoutMinimum, kTimeoutMaximum);
    impl.address = address;
    impl.port = port;
    impl.auth = auth;
    impl.closingByClient = false;
    impl.loginRefused = false;
    impl.rejoinAfterLogin = false;
    impl.inbox.clear();
    impl.state = RelayClientState::ConnectingToMasterServer;
    impl.link = RelayConnectionState::Connecting;
    return true;
}

bool EnetRelayTransport::Disconnect() {
    Impl& impl = *_impl;
    if (impl.peer == nullptr)
        return false;
    impl.closingByClient = true;
    impl.state = RelayClientState::Disconnecting;
    impl.link = RelayConnectionState::Disconnecting;
    if (impl.peer->state != ENET_PEER_STATE_CONNECTED) {
        // A connect that is still under way has no link to close: ENet drops it without an event,
        // so the close is reported here, at the next service.
        enet_peer_disconnect_now(impl.peer, 0);
        impl.peer = nullptr;
        impl.inbox.push_back({Incoming::Kind::Disconnected, {}, 0});
        return true;
    }
    impl.Flush();
    enet_peer_disconnect(impl.peer, 0);
    return true;
}

namespace {

ValueDict RoomRequest(const std::string& name, const RelayRoomOptions* options, const RelayLobby& lobby) {
    ValueDict table;
    table.Set("name", name);
    if (options != nullptr)
        table.Set("options", Shared(RelayWire::OptionsTable(*options)));
    table.Set("lobby", lobby.Name);
    return table;
}

} // namespace

bool EnetRelayTransport::CreateRoom(const std::string& name, const RelayRoomOptions& options, const RelayLobby& lobby) {
    Impl& impl = *_impl;
    if (!impl.Ready() || impl.state != RelayClientState::ConnectedToMasterServer)
        return false;
    impl.Send(Op::CreateRoom, RoomRequest(name, &options, lobby));
    impl.state = RelayClientState::Joining;
    return true;
}

bool EnetRelayTransport::JoinRoom(const std::string& name) {
    Impl& impl = *_impl;
    if (!impl.Ready() || impl.state != RelayClientState::ConnectedToMasterServer)
        return false;
    impl.Send(Op::JoinRoom, RoomRequest(name, nullptr, {}));
    impl.state = RelayClientState::Joining;
    return true;
}

bool EnetRelayTransport::RejoinRoom(const std::string& name, RelayRejoinMode mode) {
    Impl& impl = *_impl;
    if (!impl.Ready() || impl.state != RelayClientState::ConnectedToMasterServer)
        return false;
    ValueDict table;
    table.Set("name", name);
    table.Set("rejoinOnly", mode == RelayRejoinMode::RejoinOnly);
    impl.Send(Op::RejoinRoom, table);
    impl.state = RelayClientState::Joining;
    return true;
}

bool EnetRelayTransport::JoinOrCreateRoom(const std::string& name, const RelayRoomOptions& options,
                                          const RelayLobby& lobby) {
    Impl& impl = *_impl;
    if (!impl.Ready() || impl.state != RelayClientState::ConnectedToMasterServer)
        return false;
    impl.Send(Op::JoinOrCreateRoom, RoomRequest(name, &options, lobby));
    impl.state = RelayClientState::Joining;
    return true;
}

bool EnetRelayTransport::JoinRandomRoom(const RelayLobby& lobby, const std::string& filter, RelayMatchmakingMode mode) {
    Impl& impl = *_impl;
    if (!impl.Ready() || impl.state != RelayClientState::ConnectedToMasterServer)
        return false;
    ValueDict table;
    table.Set("lobby", lobby.Name);
    table.Set("filter", filter);
    table.Set("mode", static_cast<std::int32_t>(mode));
    impl.Send(Op::JoinRandomRoom, table);
    impl.state = RelayClientState::Joining;
    return true;
}

bool EnetRelayTransport::LeaveRoom(bool becomeInactive) {
    Impl& impl = *_impl;
    if (!impl.Ready() || impl.state != RelayClientState::Joined)
        return false;
    ValueDict table;
    table.Set("inactive", becomeInactive);
    impl.Send(Op::LeaveRoom, table);
    impl.state = RelayClientState::Leaving;
    if (!becomeInactive)
        impl.roomName.clear();
    return true;
}

bool EnetRelayTransport::ReconnectAndRejoin(const RelayAuthValues& auth) {
    Impl& impl = *_impl;
    if (impl.roomName.empty() || impl.address.empty())
        return false;
    if (impl.link == RelayConnectionState::Connecting && !impl.connectedAt && impl.peer != nullptr) {
        // The last attempt has had no answer, as when its datagrams went into a cut link: ENet
        // would go on sending the same connect at ever longer intervals, seconds past the link's
        // return. A new attempt starts afresh instead.
        Log::Info("Relay: the unanswered connect gives way to a new attempt.");
        enet_peer_reset(impl.peer);
        impl.peer = nullptr;
        impl.link = RelayConnectionState::Disconnected;
    }
    if (impl.link != RelayConnectionState::Disconnected)
        return false;
    const std::string room = impl.roomName;
    if (!Connect(impl.address, impl.port, auth))
        return false;
    impl.roomName = room;
    impl.rejoinAfterLogin = true;
    return true;
}

bool EnetRelayTransport::RaiseEvent(std::uint8_t code, std::span<const std::uint8_t> parameters,
                                    const RelaySendOptions& send, const RelayRaiseEventOptions& raise) {
    Impl& impl = *_impl;
    if (!impl.Ready() || impl.state != RelayClientState::Joined)
        return false;
    RelayWire::Bytes packet =
        RelayWire::Frame(Op::RaiseEvent, RelayWire::RaiseEventBody(code, raise.Receivers, parameters), impl.crc);
    if (packet.size() > RelayWire::kMaxPacket) {
        Log::Error(fmt::format("Relay: event {} is too large to send ({} bytes).", code, packet.size()));
        return false;
    }
    impl.outbox.push_back(
        {send.Reliability ? RelayWire::kReliableChannel : RelayWire::kUnreliableChannel, std::move(packet)});
    return true;
}

bool EnetRelayTransport::SetMasterClient(std::int32_t actorNumber) {
    Impl& impl = *_impl;
    if (!impl.Ready() || impl.state != RelayClientState::Joined)
        return false;
    ValueDict table;
    table.Set("actor", actorNumber);
    impl.Send(Op::SetMasterClient, table);
    return true;
}

bool EnetRelayTransport::SetRoomProperties(const ValueDict& changed) {
    Impl& impl = *_impl;
    if (!impl.Ready() || impl.state != RelayClientState::Joined)
        return false;
    ValueDict table;
    table.Set("props", Shared(changed));
    impl.Send(Op::SetRoomProperties, table);
    return true;
}

bool EnetRelayTransport::SetPlayerProperties(std::int32_t actorNumber, const ValueDict& changed) {
    Impl& impl = *_impl;
    if (!impl.Ready() || impl.state != RelayClientState::Joined)
        return false;
    ValueDict table;
    table.Set("actor", actorNumber);
    table.Set("props", Shared(changed));
    impl.Send(Op::SetPlayerProperties, table);
    return true;
}

void EnetRelayTransport::Service(Sink& sink, bool dispatchEvents) {
    Impl& impl = *_impl;
    impl.Report(sink);
    impl.Pump();
    while (!impl.inbox.empty()) {
        const Incoming& next = impl.inbox.front();
        if (!dispatchEvents && next.kind == Incoming::Kind::Packet && !next.bytes.empty() &&
            (next.bytes[0] & static_cast<std::uint8_t>(~RelayWire::kCrcFlag)) == static_cast<std::uint8_t>(Op::Event))
            break;
        const Incoming taken = std::move(impl.inbox.front());
        impl.inbox.pop_front();
        impl.Handle(sink, taken);
    }
    impl.Report(sink);
    const std::int64_t now = NowMs();
    if (impl.Ready() && impl.state != RelayClientState::Authenticating && now - impl.lastPingMs >= kPingIntervalMs)
        impl.Ping();
    const std::int64_t interval = impl.sendRate > 0 ? 1000 / impl.sendRate : 0;
    if (!impl.outbox.empty() && now - impl.lastFlushMs >= interval)
        impl.Flush();
}

void EnetRelayTransport::SendOutgoingCommands() {
    _impl->Flush();
}

std::string EnetRelayTransport::ServerAddress() const {
    if (_impl->link == RelayConnectionState::Disconnected)
        return {};
    return _impl->address + ":" + std::to_string(_impl->port);
}

std::int32_t EnetRelayTransport::RoundTripTime() const {
    return _impl->peer != nullptr ? static_cast<std::int32_t>(_impl->peer->roundTripTime) : 0;
}

std::int32_t EnetRelayTransport::ServerTimestamp() const {
    if (!_impl->haveServerTime)
        return 0;
    // The server's clock wraps like a 32-bit tick count.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(NowMs() + _impl->serverOffsetMs));
}

void EnetRelayTransport::FetchServerTimestamp() {
    if (_impl->Ready())
        _impl->Ping();
}

void EnetRelayTransport::SetCrcEnabled(bool enabled) {
    _impl->crc = enabled;
}

void EnetRelayTransport::SetSendRate(std::int32_t perSecond) {
    _impl->sendRate = perSecond;
}

void EnetRelayTransport::SetDebugLevel(RelayPeerDebugLevel level) {
    _impl->debugLevel = level;
}

} // namespace engine
