/*
 * Runs the realtime links from opening to close: a link starts as a session without a client, a
 * signed login gives it one, and later messages go to the command table and come back as replies.
 * The group hall and the presence board reach clients through Push, which finds the live session
 * by client id. Logouts go through Forget, whether the service closes the link or the transport
 * reports its end. OnTick drops silent links and then drives the groups and the features' own
 * ticks.
 */
#include "services/realtime/realtime_service.h"

#include <algorithm>

#include "services/core/crypto.h"
#include "services/game/social/presence/follow_circle.h"
#include "services/realtime/realtime_commands.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"

#include <memory>
#include <vector>

namespace Zarn::Services {
namespace {

constexpr const char* kHeartbeat = "{}";
constexpr std::int32_t kUnknownCommand = 404;

// A missing key and a value of another type both give nothing, so callers check once for either.
std::optional<std::string> TextOf(const engine::ValueDict& message, const char* key) {
    const engine::Value* value = message.Find(key);
    if (value == nullptr || !value->Is<std::string>())
        return std::nullopt;
    return value->Get<std::string>();
}

std::optional<std::int64_t> IntOf(const engine::ValueDict& message, const char* key) {
    const engine::Value* value = message.Find(key);
    if (value == nullptr || !value->Is<std::int64_t>())
        return std::nullopt;
    return value->Get<std::int64_t>();
}

} // namespace

// The hall and the board call each other through these lambdas. That works although one is built
// before the other, because their constructors only store the callbacks. The tick time is set here
// so that the first tick does not take the whole clock value for a leap.
RealtimeService::RealtimeService(ServerContext& server)
    : _server(server),
      _groups(
          server, [this](const std::string& clientId, engine::ValueDict push) { Push(clientId, std::move(push)); },
          [this](const std::string& clientId) { _presence.Refresh(clientId); }),
      _presence([this](const std::string& clientId, engine::ValueDict push) { Push(clientId, std::move(push)); },
                [this](const std::string& clientId) { return _groups.InGroup(clientId); },
                [this](const std::string& clientId) { return FollowCircleOf(clientId); }) {
    _lastTickAt = _server.Clock().NowSeconds();
}

// Group mates are added afresh at each request, so the circle follows the current group. A client
// id without a player number gets an empty circle and can read no one's state.
std::set<std::int32_t> RealtimeService::FollowCircleOf(const std::string& clientId) const {
    const auto playerId = PresenceBoard::PlayerIdOf(clientId);
    if (!playerId)
        return {};
    std::set<std::int32_t> circle = FollowCircle::Of(_server, *playerId);
    for (const std::string& mate : _groups.MatesOf(clientId))
        if (const auto mateId = PresenceBoard::PlayerIdOf(mate))
            circle.insert(*mateId);
    return circle;
}

// Gives false when the client has no live link; the push is then dropped, not queued.
bool RealtimeService::Push(const std::string& clientId, engine::ValueDict push) {
    for (auto& [link, session] : _sessions) {
        if (session.clientId == clientId && !session.closing) {
            Reply(*link, std::move(push));
            return true;
        }
    }
    return false;
}

void RealtimeService::Forget(const std::string& clientId) {
    // The id is empty for a link that never logged in and for one that Close has already handled.
    // Without this check, the late end of a replaced link could log out the newer login of the
    // same client.
    if (clientId.empty())
        return;
    _groups.ClientGone(clientId);
    _presence.LoggedOut(clientId);
}

void RealtimeService::OnOpen(RealtimeLink& link) {
    const std::int64_t now = _server.Clock().NowSeconds();
    _sessions[&link] = Session{now, now, {}, {}, 0, false};
}

void RealtimeService::OnClosed(RealtimeLink& link) {
    auto found = _sessions.find(&link);
    if (found == _sessions.end())
        return;
    // Copied before the erase destroys the session. The erase comes before Forget, so pushes sent
    // while the client leaves its group cannot pick this link.
    const std::string clientId = found->second.clientId;
    _sessions.erase(found);
    Forget(clientId);
}

std::size_t RealtimeService::OnlineCount() const {
    std::size_t count = 0;
    // Close empties the client id, so links on their way out are not counted.
    for (const auto& [link, session] : _sessions)
        count += session.clientId.empty() ? 0 : 1;
    return count;
}

bool RealtimeService::IsLoggedIn(const std::string& clientId, const std::string& signature) const {
    if (clientId.empty() || signature.empty())
        return false;
    for (const auto& [link, session] : _sessions)
        if (session.clientId == clientId && !session.closing)
            return Crypto::SameSecret(session.signature, signature);
    return false;
}

void RealtimeService::Reply(RealtimeLink& link, engine::ValueDict reply) {
    link.SendText(engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(std::move(reply)))));
}

void RealtimeService::Refuse(RealtimeLink& link, const engine::Value& id, std::uint16_t code,
                             const std::string& reason) {
    engine::ValueDict reply;
    reply.Set("i", id);
    reply.Set("code", static_cast<std::int32_t>(code));
    reply.Set("msg", reason);
    // The reply goes out before the close, so the client can match the refusal to its request by
    // "i".
    Reply(link, std::move(reply));
    Close(link, code, reason);
}

void RealtimeService::OnText(RealtimeLink& link, const std::string& text) {
    auto found = _sessions.find(&link);
    if (found == _sessions.end() || found->second.closing)
        return;
    Session& session = found->second;
    // Stamped before the text is looked at, so a heartbeat also puts off the idle timeout.
    session.lastMessageAt = _server.Clock().NowSeconds();
    if (text == kHeartbeat) {
        link.SendText(kHeartbeat);
        return;
    }
    const auto parsed = engine::Json::TryParse(text);
    const auto message = parsed ? parsed->AsDict() : nullptr;
    const auto cmd = message ? TextOf(*message, "cmd") : std::nullopt;
    if (!cmd) {
        Close(link, kMessageFormatError, "message format error");
        return;
    }
    const engine::Value id = message->Find("i") ? *message->Find("i") : engine::Value();
    // Handled before the check for a client id, since a link has none until this succeeds.
    if (*cmd == "login") {
        Login(link, session, *message);
        return;
    }
    if (session.clientId.empty()) {
        Close(link, kSessionRequired, "log in first");
        return;
    }
    engine::ValueDict reply;
    reply.Set("i", id);
    // Success is the default; a handler that refuses overwrites the code. An unknown command is
    // answered with 404 and the link stays open, unlike a message without a readable "cmd".
    reply.Set("code", 0);
    const RealtimeCommands::Handler* handler = RealtimeCommands::Find(*cmd);
    if (handler == nullptr) {
        reply.Set("code", kUnknownCommand);
        reply.Set("msg", "unknown command " + *cmd);
    } else {
        RealtimeCommand command{_server, *this, session.clientId, *message, reply};
        (*handler)(command);
    }
    // Sent after the handler returns, so pushes the handler makes to this same client arrive
    // before the reply.
    Reply(link, std::move(reply));
}

void RealtimeService::Login(RealtimeLink& link, Session& session, const engine::ValueDict& message) {
    const engine::Value id = message.Find("i") ? *message.Find("i") : engine::Value();
    const auto clientId = TextOf(message, "cid");
    const auto issuedAt = IntOf(message, "t");
    const auto expiresAt = IntOf(message, "et");
    const auto nonce = TextOf(message, "n");
    const auto signature = TextOf(message, "s");
    // A link logs in once: a second login on it is refused and closes it, even with the same
    // client id.
    if (!session.clientId.empty() || !clientId || clientId->empty()) {
        Refuse(link, id, kInvalidLogin, "invalid login");
        return;
    }
    if (!issuedAt || !expiresAt || !nonce || !signature) {
        Refuse(link, id, kSignatureFailed, "no signature");
        return;
    }
    const auto check =
        _server.Signer().Verify(*clientId, *issuedAt, *expiresAt, *nonce, *signature, _server.Clock().NowSeconds());
    if (check == RealtimeSigner::Check::Bad) {
        engine::Log::Warning("realtime: a login with a bad signature was refused");
        Refuse(link, id, kSignatureFailed, "signature failed");
        return;
    }
    if (check == RealtimeSigner::Check::Expired) {
        Refuse(link, id, kSignatureExpired, "signature expired");
        return;
    }
    // One link per client: the newer login wins.
    std::vector<RealtimeLink*> older;
    // The older links are gathered first and closed after the loop, because closing runs group and
    // presence callbacks and the transport's own close, which must not disturb this iteration.
    for (auto& [other, otherSession] : _sessions) {
        if (other != &link && otherSession.clientId == *clientId)
            older.push_back(other);
    }
    for (RealtimeLink* other : older)
        Close(*other, kSessionConflict, "logged in elsewhere");
    session.clientId = *clientId;
    session.signature = *signature;
    session.fd = _nextFd++;
    // Has to follow the closing of older links: each of those logs the same client id out, and
    // would remove the new entry if it were already there.
    _presence.LoggedIn(*clientId);
    engine::ValueDict reply;
    reply.Set("i", id);
    reply.Set("code", 0);
    reply.Set("fd", session.fd);
    Reply(link, std::move(reply));
}

void RealtimeService::OnTick() {
    const std::int64_t now = _server.Clock().NowSeconds();
    // A jump of the clock is not silence, so the stamps move along with it. If the last tick was
    // at 1000 and this one is at 5000, a message from 990 counts as 4990, still 10 seconds old.
    // The cap at `now` covers stamps made after the jump.
    if (now - _lastTickAt > kCalendarMoveSeconds) {
        const std::int64_t leap = now - _lastTickAt;
        for (auto& [link, session] : _sessions) {
            session.openedAt = std::min(now, session.openedAt + leap);
            session.lastMessageAt = std::min(now, session.lastMessageAt + leap);
        }
    }
    _lastTickAt = now;
    std::vector<std::pair<RealtimeLink*, CloseCode>> closing;
    for (const auto& [link, session] : _sessions) {
        if (session.closing)
            continue;
        // Before login the time runs from the opening, so heartbeats do not extend it; after login
        // it runs from the last message.
        if (session.clientId.empty() && now - session.openedAt > kLoginTimeoutSeconds)
            closing.emplace_back(link, kLoginTimeout);
        else if (!session.clientId.empty() && now - session.lastMessageAt > kIdleTimeoutSeconds)
            closing.emplace_back(link, kServerTimeoutDisconnect);
    }
    for (const auto& [link, code] : closing)
        Close(*link, code, code == kLoginTimeout ? "login timeout" : "idle");
    // Timed-out clients have left their groups by now, so the hall does not match them in this
    // tick.
    _groups.Tick();
    RealtimeTicks::RunAll(_server);
}

void RealtimeService::Close(RealtimeLink& link, std::uint16_t code, const std::string& reason) {
    // The session stays until the transport reports the end of the link, but counts no more.
    Session& session = _sessions[&link];
    // Marked and stripped of its client before anything is sent or called, so pushes caused by
    // Forget skip this link and its later OnClosed finds no client to log out again.
    session.closing = true;
    const std::string clientId = std::move(session.clientId);
    // Cleared explicitly because a moved-from string is not guaranteed to be empty, and an empty
    // id is what marks the session as logged out.
    session.clientId.clear();
    session.signature.clear();
    link.Close(code, reason);
    Forget(clientId);
}

} // namespace Zarn::Services
