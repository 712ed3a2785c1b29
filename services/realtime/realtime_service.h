#pragma once

#include "services/net/realtime_link.h"
#include "services/realtime/group_hall.h"
#include "services/realtime/presence_board.h"

#include "engine/base/value.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace Zarn::Services {

class ServerContext;

/// The realtime channel's server side, over the links of the WebSocket transport. A client
/// must send "login" first, with the client id and the game server's signature for it ("cid",
/// "t", "et", "n", "s"); a bad signature closes the link with 4102, an expired one with 4106, a
/// malformed login with 4103, any other command before the login with 4105, and silence until
/// the login with 4108. A logged-in client gets "{}" for "{}", a reply with its "i" for every
/// command (an unknown command is a failure, never an empty success), and is closed with 4104
/// after a long silence; a second login of the same client id closes the first with 4111.
/// Text that is no JSON object closes the link with 4101. Time is the server's clock; a leap of
/// it by more than `kCalendarMoveSeconds` between two looks at the links is a move of the
/// calendar (a walk's or a test's), not a silence of every link.
class RealtimeService : public RealtimeHandler {
public:
    static constexpr std::int64_t kLoginTimeoutSeconds = 30;
    static constexpr std::int64_t kIdleTimeoutSeconds = 120;
    static constexpr std::int64_t kCalendarMoveSeconds = 20 * 60;

    enum CloseCode : std::uint16_t {
        kMessageFormatError = 4101,
        kSignatureFailed = 4102,
        kInvalidLogin = 4103,
        kServerTimeoutDisconnect = 4104,
        kSessionRequired = 4105,
        kSignatureExpired = 4106,
        kLoginTimeout = 4108,
        kSessionConflict = 4111,
    };

    explicit RealtimeService(ServerContext& server);

    void OnOpen(RealtimeLink& link) override;
    void OnText(RealtimeLink& link, const std::string& text) override;
    void OnClosed(RealtimeLink& link) override;
    void OnTick() override;

    /// How many links are logged in (for tests and the owner).
    std::size_t OnlineCount() const;
    /// Whether a client id has a live login made with this signature ("s"). The relay admits a
    /// user only with the signature of his live login: it reached no one but his own client.
    bool IsLoggedIn(const std::string& clientId, const std::string& signature) const;
    /// Sends a push to a logged-in client; false when it has no live link.
    bool Push(const std::string& clientId, engine::ValueDict push);

    GroupHall& Groups() { return _groups; }
    PresenceBoard& Presence() { return _presence; }

private:
    /// The server's clock at the last look at the links (at the start, before the first).
    std::int64_t _lastTickAt = 0;

    struct Session {
        std::int64_t openedAt = 0;
        std::int64_t lastMessageAt = 0;
        std::string clientId;
        /// The signature the login was made with, the proof the relay asks of the same client.
        std::string signature;
        std::int32_t fd = 0;
        bool closing = false;
    };

    void Login(RealtimeLink& link, Session& session, const engine::ValueDict& message);
    void Refuse(RealtimeLink& link, const engine::Value& id, std::uint16_t code, const std::string& reason);
    void Reply(RealtimeLink& link, engine::ValueDict reply);
    void Close(RealtimeLink& link, std::uint16_t code, const std::string& reason);
    void Forget(const std::string& clientId);
    /// The players whose online state the client may read: the game server's circle of the
    /// player, and the members of his group.
    std::set<std::int32_t> FollowCircleOf(const std::string& clientId) const;

    ServerContext& _server;
    std::map<RealtimeLink*, Session> _sessions;
    std::int32_t _nextFd = 1;
    GroupHall _groups;
    PresenceBoard _presence;
};

} // namespace Zarn::Services
