#pragma once

#include "services/relay/relay_roster.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>

namespace Zarn::Services {

class RelayServerRoom;

/// How the relay server is started.
struct RelayServerOptions {
    std::string address = "127.0.0.1";
    /// 0 takes a free port.
    std::uint16_t port = 5055;
    /// Event codes that only a room itself raises; the relay drops them from any member.
    std::set<std::uint8_t> roomOnlyEvents;
};

/// What the relay's rules need of the links beneath them: a framed packet out to a link, on the
/// reliable channel or not, and a link closed by the server.
class RelayLinks {
public:
    virtual ~RelayLinks() = default;
    virtual void Send(std::uint32_t link, std::span<const std::uint8_t> packet, bool reliable) = 0;
    virtual void Close(std::uint32_t link) = 0;
};

/// The relay's rules over numbered links, apart from any transport: logins, rooms, properties and
/// events, exactly as `RelayServer` describes them. The transport reports links opening and
/// closing and every packet that arrives; the time is the caller's own milliseconds. Used on one
/// thread.
class RelaySessions {
public:
    /// Whether a user may log in with this token: the proof, issued to his own client alone, that
    /// the link is his. A user id alone proves nothing, as other players see it.
    using LoginCheck = std::function<bool(const std::string& userId, const std::string& token)>;

    /// Unauthenticated links are closed after this long.
    static constexpr std::int64_t kLoginTimeoutMs = 10000;

    RelaySessions(const RelayServerOptions& options, LoginCheck loginCheck, RelayRoster& roster, RelayLinks& links);
    ~RelaySessions();
    RelaySessions(const RelaySessions&) = delete;
    RelaySessions& operator=(const RelaySessions&) = delete;

    void Opened(std::uint32_t link, std::int64_t nowMs);
    void Closed(std::uint32_t link, std::int64_t nowMs);
    void Received(std::uint32_t link, std::uint8_t channel, std::span<const std::uint8_t> packet, std::int64_t nowMs);
    /// Closes links that never logged in, lets inactive seats and empty rooms expire and runs the
    /// rooms' plugins.
    void Tick(std::int64_t nowMs);

    std::size_t RoomCount() const;
    /// The room a link's user sits in and his actor number there; empty and 0 outside a room.
    std::pair<std::string, std::int32_t> SeatOf(std::uint32_t link) const;
    const RelayServerRoom* FindRoom(const std::string& name) const;
    /// The user a link logged in as; empty before its login.
    std::string UserOf(std::uint32_t link) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Zarn::Services
