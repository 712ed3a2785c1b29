#pragma once

#include "services/relay/relay_roster.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>

namespace Zarn::Services {

/// How the relay server is started.
struct RelayServerOptions {
    std::string address = "127.0.0.1";
    /// 0 takes a free port.
    std::uint16_t port = 5055;
    /// Event codes that only a room itself raises; the relay drops them from any member.
    std::set<std::uint8_t> roomOnlyEvents;
};

/// The relay service of battle rooms, over ENet, on a thread of its own.
///
/// A link must authenticate first: the user id is admitted only while `LoginCheck` says it has
/// a live realtime login; anything else is refused and the link closed. A second login of the
/// same user replaces the first link, whose seat goes inactive. A user creates, joins or rejoins
/// only rooms that the `RelayRoster` names them in. In a room, members raise events to the
/// others, to all or to the master client, reliably or not; set room and member properties; and
/// leave, for good or as inactive members who may rejoin. Every packet is checked before it is
/// read: a malformed, oversized or out-of-range one is dropped, and nothing but that link's own
/// request is affected. Time is the server's own millisecond clock.
class RelayServer {
public:
    using LoginCheck = std::function<bool(const std::string& userId)>;

    /// Unauthenticated links are closed after this long.
    static constexpr std::int64_t kLoginTimeoutMs = 10000;

    RelayServer(RelayServerOptions options, LoginCheck loginCheck, RelayRoster& roster);
    ~RelayServer();

    /// Binds and serves; throws when the address cannot be bound.
    void Start();
    void Stop();

    std::uint16_t Port() const { return _port; }
    /// How many rooms are open (for tests and the owner).
    std::size_t RoomCount() const { return _roomCount.load(); }

private:
    struct State;
    void Run();

    RelayServerOptions _options;
    LoginCheck _loginCheck;
    RelayRoster& _roster;
    std::unique_ptr<State> _state;
    std::thread _thread;
    std::atomic<bool> _stopping = false;
    std::atomic<std::size_t> _roomCount = 0;
    std::uint16_t _port = 0;
};

} // namespace Zarn::Services
