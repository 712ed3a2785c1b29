/*
 * Runs an ENet host on its own thread and turns its events into calls on the relay's rules. Start
 * binds the host and launches Run, which feeds connects, packets and disconnects to RelaySessions
 * and ticks it once a round. Replies come back through the RelayLinks side of State, which finds
 * the peer by link number. State belongs to the thread while it runs; other threads see the atomic
 * stop flag and room count, and Stop joins the thread before it tears the host down.
 */
#include "services/relay/relay_server.h"

#include "engine/base/log.h"
#include "engine/relay/relay_wire.h"

#include <enet/enet.h>
#include <fmt/format.h>

#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>

namespace Zarn::Services {

namespace {

using engine::RelayWire;

// ENet takes at most 4095 peers per host, and enet_host_create returns null for more.
constexpr std::size_t kMaxLinks = 4000;
/// How long one wait for traffic may last, so that stopping and time-to-live checks stay prompt.
constexpr enet_uint32 kServiceWaitMs = 5;
/// The value a link closed by the server carries, so that the client can tell it from a timeout.
constexpr enet_uint32 kClosedByServer = 1;

// If the call throws, the flag stays unset, so a later Start tries again.
void InitialiseEnet() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (enet_initialize() != 0)
            throw std::runtime_error("ENet did not start");
    });
}

} // namespace

/// The ENet side of the relay: peers numbered as links for the rules.
struct RelayServer::State final : RelayLinks {
    State(const RelayServerOptions& options, LoginCheck loginCheck, RelayRoster& roster)
        : sessions(options, std::move(loginCheck), roster, *this), started(std::chrono::steady_clock::now()) {}

    void Send(std::uint32_t link, std::span<const std::uint8_t> bytes, bool reliable) override {
        const auto peer = peers.find(link);
        // The peer may have gone since the rules looked up its link; the message is then dropped.
        if (peer == peers.end())
            return;
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
        if (packet != nullptr &&
            enet_peer_send(peer->second, reliable ? RelayWire::kReliableChannel : RelayWire::kUnreliableChannel,
                           packet) < 0)
            enet_packet_destroy(packet);
    }

    void Close(std::uint32_t link) override {
        // Disconnecting later lets queued packets go out first, so a refusal sent just before the
        // close is not cut off.
        if (const auto peer = peers.find(link); peer != peers.end())
            enet_peer_disconnect_later(peer->second, kClosedByServer);
    }

    // Counts from the creation of this State on the steady clock, so changes to the system time
    // cannot move timeouts.
    std::int64_t NowMs() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
            .count();
    }

    void Opened(ENetPeer* peer) {
        const std::uint32_t link = nextLink++;
        // The link number itself is stored in the pointer field, which lets later events name
        // their link without a search.
        peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(link));
        peers[link] = peer;
        sessions.Opened(link, NowMs());
    }

    void Closed(std::uint32_t link) {
        // The peer goes first, so nothing the rules send while handling the close can reach it.
        peers.erase(link);
        sessions.Closed(link, NowMs());
    }

    RelaySessions sessions;
    std::chrono::steady_clock::time_point started;
    ENetHost* host = nullptr;
    std::map<std::uint32_t, ENetPeer*> peers;
    // Starts at 1 because a room member uses link 0 to mean no link.
    std::uint32_t nextLink = 1;
};

RelayServer::RelayServer(RelayServerOptions options, LoginCheck loginCheck, RelayRoster& roster)
    : _options(std::move(options)), _loginCheck(std::move(loginCheck)), _roster(roster) {}

RelayServer::~RelayServer() {
    Stop();
}

void RelayServer::Start() {
    InitialiseEnet();
    ENetAddress address{};
    // Tries the address as a numeric IP first and looks it up as a host name when that fails.
    if (enet_address_set_host_ip(&address, _options.address.c_str()) != 0 &&
        enet_address_set_host(&address, _options.address.c_str()) != 0)
        throw std::runtime_error("relay: cannot resolve " + _options.address);
    address.port = _options.port;
    _state = std::make_unique<State>(_options, _loginCheck, _roster);
    // The two zeros leave incoming and outgoing bandwidth unlimited.
    _state->host = enet_host_create(&address, kMaxLinks, RelayWire::kChannelCount, 0, 0);
    if (_state->host == nullptr)
        throw std::runtime_error(fmt::format("relay: cannot listen on {}:{}", _options.address, _options.port));
    _state->host->maximumPacketSize = RelayWire::kMaxPacket;
    // Read back from the host, so Port() and the log give what the host reports.
    _port = _state->host->address.port;
    _stopping = false;
    _thread = std::thread([this] { Run(); });
    engine::Log::Info(fmt::format("relay: serving on {}:{}", _options.address, _port));
}

void RelayServer::Stop() {
    // Does nothing before Start or on a second call, so the destructor can call it after an
    // explicit Stop.
    if (!_thread.joinable())
        return;
    _stopping = true;
    _thread.join();
    enet_host_destroy(_state->host);
    _state.reset();
}

void RelayServer::Run() {
    State& state = *_state;
    auto handle = [&state](ENetEvent& event) {
        const auto link = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(event.peer->data));
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
            state.Opened(event.peer);
            break;
        case ENET_EVENT_TYPE_RECEIVE:
            state.sessions.Received(link, event.channelID,
                                    std::span<const std::uint8_t>(event.packet->data, event.packet->dataLength),
                                    state.NowMs());
            // The rules get a view into the packet's bytes, so it may be freed once Received has
            // returned.
            enet_packet_destroy(event.packet);
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            state.Closed(link);
            event.peer->data = nullptr;
            break;
        case ENET_EVENT_TYPE_NONE:
            break;
        }
    };
    ENetEvent event;
    while (!_stopping) {
        // One wait for traffic, then whatever else has arrived; the rooms' clocks run every round,
        // however busy the links are, and replies leave on the next round, after the count below.
        if (enet_host_service(state.host, &event, kServiceWaitMs) > 0) {
            handle(event);
            while (enet_host_check_events(state.host, &event) > 0)
                handle(event);
        }
        state.sessions.Tick(state.NowMs());
        _roomCount = state.sessions.RoomCount();
    }
    // This sends the notice at once and raises no disconnect event, so the rules and room plugins
    // are not told of links closed by stopping.
    for (auto& [link, peer] : state.peers)
        enet_peer_disconnect_now(peer, kClosedByServer);
}

} // namespace Zarn::Services
