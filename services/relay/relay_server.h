#pragma once

#include "services/relay/relay_roster.h"
#include "services/relay/relay_sessions.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>

namespace Zarn::Services {

/// The relay service of battle rooms, over ENet, on a thread of its own.
///
/// A link must authenticate first: the user id is admitted only with a token that `LoginCheck`
/// accepts for it, the proof of a live realtime login of that user's own client; anything else
/// is refused and the link closed. A second login of the
/// same user replaces the first link, whose seat goes inactive. A user creates, joins or rejoins
/// only rooms that the `RelayRoster` names them in. In a room, members raise events to the
/// others, to all or to the master client, reliably or not; set room and member properties; and
/// leave, for good or as inactive members who may rejoin. Every packet is checked before it is
/// read: a malformed, oversized or out-of-range one is dropped, and nothing but that link's own
/// request is affected. Time is the server's own millisecond clock. The rules themselves are
/// `RelaySessions`; this class carries them over ENet.
class RelayServer {
public:
    using LoginCheck = RelaySessions::LoginCheck;

    /// Unauthenticated links are closed after this long.
    static constexpr std::int64_t kLoginTimeoutMs = RelaySessions::kLoginTimeoutMs;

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
