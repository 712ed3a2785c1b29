/*
 * Carries out the relay's rules for logins, rooms and events, without touching the network itself.
 * Each public call stores the time it is given and hands over to State, which maps links to
 * sessions and names to rooms. A packet goes through Received to Authenticate, Raise or Request,
 * and replies leave through RelayLinks. A session's room and actor name its seat, and the seat's
 * link points back to the session, so Joined and LeaveRoom keep the two in step. There is no lock,
 * so calls must not overlap.
 */
#include "services/relay/relay_sessions.h"

#include "services/core/log_text.h"
#include "services/relay/relay_room_plugin.h"
#include "services/relay/relay_server_room.h"

#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "engine/relay/relay_codec.h"
#include "engine/relay/relay_wire.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace Zarn::Services {

namespace {

using engine::RelayWire;
using engine::ValueDict;
using Op = RelayWire::Op;

constexpr std::size_t kMaxUserIdLength = 128;
constexpr std::size_t kMaxTokenLength = 256;
constexpr std::size_t kMaxRoomNameLength = 128;
/// The room property that says what a matched room is for.
constexpr const char* kRoomDataKey = "RoomData";

// Fail sends these numbers to the client as the kind of failure, so changing one changes the
// message.
enum class Failure : std::int32_t { Create = 0, Join = 1, JoinRandom = 2 };

// Wraps a table as a value, so that it can be encoded or nested inside another table.
engine::Value Shared(ValueDict table) {
    return engine::Value(std::make_shared<ValueDict>(std::move(table)));
}

} // namespace

struct RelaySessions::State {
    struct Session {
        /// False once the link has closed, or the server has closed it.
        bool open = true;
        std::string userId;
        bool authenticated = false;
        // Follows the latest packet read from this link, so replies are framed with or without the
        // checksum as the client's own packets are.
        bool withCrc = false;
        std::int64_t openedAtMs = 0;
        // The room's name, empty while the session holds no seat; the actor number is then 0.
        std::string room;
        std::int32_t actor = 0;
    };

    /// A room's face towards its plugins.
    class Host final : public RelayRoomHost {
    public:
        // Holds references alone and is built on the stack around each round of plugin calls, so a
        // plugin must not keep it after its method returns.
        Host(State& state, RelayServerRoom& room) : _state(state), _room(room) {}
        const RelayServerRoom& Room() const override { return _room; }
        void RaiseEvent(std::uint8_t code, std::span<const std::uint8_t> parameters, bool reliable,
                        const std::vector<std::int32_t>& actors) override {
            // Sender 0 marks the event as the room's own, since members' numbers start at 1. The
            // body is built once and framed for each link, as links may differ in their use of the
            // checksum.
            const auto body = RelayWire::EventBody(code, 0, parameters);
            for (const RelayServerMember& member : _room.Members())
                if (!member.inactive && (actors.empty() || std::ranges::find(actors, member.actor) != actors.end()))
                    _state.SendBody(member.link, Op::Event, body, reliable);
        }

    private:
        State& _state;
        RelayServerRoom& _room;
    };

    State(const RelayServerOptions& options, LoginCheck loginCheck, RelayRoster& roster, RelayLinks& links)
        : options(options), loginCheck(std::move(loginCheck)), roster(roster), links(links) {}

    // Kept by reference, like the roster and the links, so all three must outlive this object.
    const RelayServerOptions& options;
    LoginCheck loginCheck;
    RelayRoster& roster;
    RelayLinks& links;
    // A map keeps references to its entries valid while others are added or erased, so handlers
    // can pass a Session& along.
    std::map<std::uint32_t, Session> sessions;
    std::map<std::string, std::unique_ptr<RelayServerRoom>> rooms;
    /// The time of the report being handled.
    std::int64_t nowMs = 0;

    std::int64_t NowMs() const { return nowMs; }

    Session* Find(std::uint32_t link) {
        const auto found = sessions.find(link);
        return found == sessions.end() ? nullptr : &found->second;
    }

    void SendBody(std::uint32_t link, Op op, std::span<const std::uint8_t> body, bool reliable = true) {
        Session* session = Find(link);
        // A closed link is skipped here, so callers can send to a member without checking the link
        // first.
        if (session == nullptr || !session->open)
            return;
        links.Send(link, RelayWire::Frame(op, body, session->withCrc), reliable);
    }

    void Send(std::uint32_t link, Op op, const ValueDict& table, bool reliable = true) {
        SendBody(link, op, engine::RelayCodec::Encode(Shared(table)), reliable);
    }

    // The default of 0 leaves nobody out, because no member has that number.
    void SendToRoom(RelayServerRoom& room, Op op, const ValueDict& table, std::int32_t except = 0) {
        for (const RelayServerMember& member : room.Members())
            if (!member.inactive && member.actor != except)
                Send(member.link, op, table);
    }

    void Close(std::uint32_t link, Session& session) {
        if (session.open)
            links.Close(link);
    }

    // Links.

    void Opened(std::uint32_t link) {
        Session session;
        session.openedAtMs = NowMs();
        // A new link starts unauthenticated, and its login time starts running from here.
        sessions.insert_or_assign(link, std::move(session));
    }

    void Closed(std::uint32_t link) {
        if (Session* session = Find(link)) {
            // Marked closed before leaving the room, so nothing is sent to this link while the
            // others are told. The session is erased last because LeaveRoom still reads it.
            session->open = false;
            LeaveRoom(*session, true);
        }
        sessions.erase(link);
    }

    // Sorts a packet by what it needs: a ping is answered even before login, an event needs a
    // login and has its own body format, and the rest must hold a readable table. Before login,
    // Authenticate is the one table request acted on. Whatever does not fit is dropped without a
    // reply.
    void Received(std::uint32_t link, std::uint8_t channel, std::span<const std::uint8_t> packet) {
        Session* session = Find(link);
        const auto message = RelayWire::Read(packet);
        if (session == nullptr || !message)
            return;
        session->withCrc = message->checked;
        if (message->op == Op::Ping) {
            Pong(link, message->body);
            return;
        }
        if (message->op == Op::RaiseEvent) {
            if (session->authenticated)
                Raise(*session, message->body, channel == RelayWire::kReliableChannel);
            return;
        }
        const auto table = RelayWire::ReadTable(message->body);
        if (!table)
            return;
        if (!session->authenticated) {
            if (message->op == Op::Authenticate)
                Authenticate(link, *session, *table);
            return;
        }
        Request(link, *session, message->op, *table);
    }

    void Pong(std::uint32_t link, std::span<const std::uint8_t> body) {
        const auto table = RelayWire::ReadTable(body);
        if (!table)
            return;
        ValueDict reply;
        // The client's number goes back as it was sent, next to the server's time, so the client
        // can match the answer to its ping. The reply is unreliable, since a resent one would
        // arrive late.
        reply.Set("client", RelayWire::Integer(*table, "client"));
        reply.Set("server", NowMs());
        Send(link, Op::Pong, reply, false);
    }

    // Accepts a link as a user or refuses and closes it. A repeat login is cut off at Received,
    // which sends an authenticated link's messages on to Request, where Authenticate falls to the
    // default case.
    void Authenticate(std::uint32_t link, Session& session, const ValueDict& table) {
        const std::string userId = RelayWire::Text(table, "user");
        // The user id is public (other players see it); the token is the proof that the link is
        // his, and only his own client was given it.
        const std::string token = RelayWire::Text(table, "token");
        // The "UserId" parameter, when given, must name the same user.
        const ValueDict parameters = RelayWire::Table(table, "params");
        const bool consistent = !parameters.Contains("UserId") || RelayWire::Text(parameters, "UserId") == userId;
        // The cheap checks come first, so the login check runs on non-empty texts within the
        // length limits. With no login check set, everybody is refused.
        if (userId.empty() || userId.size() > kMaxUserIdLength || token.empty() || token.size() > kMaxTokenLength ||
            !consistent || !loginCheck || !loginCheck(userId, token)) {
            ValueDict refusal;
            refusal.Set("message", "Authentication failed: no realtime login for this user.");
            Send(link, Op::AuthRefused, refusal);
            Close(link, session);
            return;
        }
        // The newest link of a user is the one that counts; an older one leaves its seat inactive.
        for (auto& [otherLink, other] : sessions)
            if (otherLink != link && other.authenticated && other.userId == userId) {
                // The old link gives up its seat before the new one is accepted. If the room keeps
                // seats, the user's next join finds the seat inactive and takes it over.
                LeaveRoom(other, true);
                Close(otherLink, other);
                // The old link may live a little longer while it closes; without its login, its
                // events and room requests are ignored.
                other.authenticated = false;
            }
        session.userId = userId;
        session.authenticated = true;
        ValueDict accepted;
        accepted.Set("server", NowMs());
        Send(link, Op::AuthAccepted, accepted);
    }

    void Request(std::uint32_t link, Session& session, Op op, const ValueDict& table) {
        switch (op) {
        case Op::CreateRoom:
        case Op::JoinOrCreateRoom:
        case Op::JoinRoom:
        case Op::RejoinRoom:
        case Op::JoinRandomRoom:
            // A session holds one seat at a time, so it must leave its room before entering
            // another.
            if (!session.room.empty()) {
                Fail(link, op == Op::CreateRoom ? Failure::Create : Failure::Join, RelayWire::kOperationInvalid,
                     "Already in a room.");
                return;
            }
            Enter(link, session, op, table);
            return;
        case Op::LeaveRoom:
            if (!session.room.empty()) {
                // The others in the room are told first. The leaver is no longer an active member
                // by then, so it gets its own RoomLeft instead.
                LeaveRoom(session, RelayWire::Flag(table, "inactive"));
                Send(link, Op::RoomLeft, {});
            }
            return;
        case Op::SetMasterClient:
            HandOverMaster(session, static_cast<std::int32_t>(RelayWire::Integer(table, "actor")));
            return;
        case Op::SetRoomProperties:
            if (RelayServerRoom* room = RoomOf(session)) {
                ValueDict props = RelayWire::Table(table, "props");
                // The data matchmaking wrote for the room is not a member's to change.
                if (roster.RoomData(room->Name()))
                    props.Remove(kRoomDataKey);
                // A change that held nothing but the protected key is empty by now, so it is
                // neither merged nor announced.
                if (props.Count() == 0)
                    return;
                room->MergeProperties(props);
                ValueDict changed;
                changed.Set("props", engine::Value(std::make_shared<ValueDict>(std::move(props))));
                // Goes to the sender as well, who thereby learns which of the changes were
                // accepted.
                SendToRoom(*room, Op::RoomPropertiesChanged, changed);
            }
            return;
        case Op::SetPlayerProperties:
            SetPlayerProperties(session, table);
            return;
        default:
            return;
        }
    }

    void Fail(std::uint32_t link, Failure failure, std::int16_t code, const std::string& message) {
        ValueDict table;
        table.Set("kind", static_cast<std::int32_t>(failure));
        table.Set("code", static_cast<std::int32_t>(code));
        table.Set("message", message);
        Send(link, Op::RoomFailed, table);
    }

    // Handles all five ways into a room. The name is settled and checked against the roster first;
    // then a missing room is created or refused, and an existing one gives back an inactive seat
    // or offers a new one. Each way out either ends in Joined or sends one failure.
    void Enter(std::uint32_t link, Session& session, Op op, const ValueDict& table) {
        const Failure failure = op == Op::CreateRoom       ? Failure::Create
                                : op == Op::JoinRandomRoom ? Failure::JoinRandom
                                                           : Failure::Join;
        std::string name = RelayWire::Text(table, "name");
        if (op == Op::JoinRandomRoom) {
            name = RandomRoomFor(session.userId);
            if (name.empty()) {
                Fail(link, failure, RelayWire::kNoRandomMatchFound, "No match found.");
                return;
            }
        }
        // The roster is asked before the rooms are searched, so a user who is not on the list gets
        // the same answer whether or not the room exists.
        if (name.empty() || name.size() > kMaxRoomNameLength || !roster.IsAdmitted(name, session.userId)) {
            Fail(link, failure, RelayWire::kNotMatched, "Not matched into this room.");
            return;
        }
        const auto existing = rooms.find(name);
        if (op == Op::CreateRoom && existing != rooms.end()) {
            Fail(link, failure, RelayWire::kGameIdAlreadyExists, "A room of this name exists.");
            return;
        }
        if (existing == rooms.end()) {
            // Of the five requests, these two may create a room; a join or rejoin needs one that
            // is there.
            if (op != Op::CreateRoom && op != Op::JoinOrCreateRoom) {
                Fail(link, failure, RelayWire::kGameDoesNotExist, "No such room.");
                return;
            }
            Create(link, session, name, RelayWire::ReadOptions(RelayWire::Table(table, "options")));
            return;
        }
        RelayServerRoom& room = *existing->second;
        RelayServerMember* seat = room.MemberOf(session.userId);
        // Comes before the open and full checks, so a member can return to a room that has since
        // closed or filled up. Any request that reaches this point takes the seat back, not just a
        // rejoin.
        if (seat != nullptr && seat->inactive) {
            room.Reactivate(*seat, link);
            Joined(link, session, room, *seat, true);
            return;
        }
        // Without the flag, a rejoin that finds no inactive seat goes on and may take a new one.
        if (op == Op::RejoinRoom && RelayWire::Flag(table, "rejoinOnly")) {
            Fail(link, failure, RelayWire::kOperationInvalid, "No seat to rejoin.");
            return;
        }
        if (seat != nullptr) {
            Fail(link, failure, RelayWire::kOperationInvalid, "Already in this room.");
            return;
        }
        if (const auto refusal = room.RefuseNewSeat()) {
            Fail(link, failure, *refusal,
                 *refusal == RelayWire::kGameFull ? "The room is full." : "The room is closed.");
            return;
        }
        Joined(link, session, room, room.Seat(session.userId, link), false);
    }

    // Takes the first fitting room in name order rather than drawing one. Rooms where the user
    // already has a seat, even an inactive one, are passed over. An empty result means none fits.
    std::string RandomRoomFor(const std::string& userId) {
        for (const std::string& name : roster.RoomsOf(userId)) {
            const auto found = rooms.find(name);
            if (found == rooms.end())
                continue;
            RelayServerRoom& room = *found->second;
            if (room.Options().IsVisible && !room.RefuseNewSeat() && room.MemberOf(userId) == nullptr)
                return name;
        }
        return {};
    }

    // Called when no room has this name. The room is complete, with its data and plugins, before
    // it enters the map and before anyone is seated.
    void Create(std::uint32_t link, Session& session, const std::string& name, engine::RelayRoomOptions options) {
        // A room that matchmaking made carries the data matchmaking wrote, whatever its creator
        // put there; it travels as clients send it, a list of the JSON text's bytes.
        if (const std::optional<std::string> data = roster.RoomData(name)) {
            auto bytes = std::make_shared<engine::ValueList>();
            // One list entry per byte: the text {} becomes the two values 123 and 125.
            for (const char c : *data)
                bytes->Add(engine::Value(static_cast<std::uint8_t>(c)));
            options.CustomRoomProperties.Set(kRoomDataKey, engine::Value(std::move(bytes)));
        }
        auto room = std::make_unique<RelayServerRoom>(name, std::move(options), NowMs());
        // Plugins are kept in the order the options list them, and later calls follow that order.
        // An unknown name is logged and skipped, and the room opens without it.
        for (const std::string& pluginName : room->Options().Plugins) {
            if (auto plugin = RelayRoomPlugins::Create(pluginName))
                room->Plugins().push_back(std::move(plugin));
            else
                engine::Log::Warning("Relay: room " + LogText(name) + " asks for plugin " + LogText(pluginName) +
                                     ", which is not here.");
        }
        RelayServerRoom& created = *rooms.emplace(name, std::move(room)).first->second;
        Host host(*this, created);
        // Nobody is seated yet, so an event raised from OnCreated reaches no one.
        for (auto& plugin : created.Plugins())
            plugin->OnCreated(host);
        Send(link, Op::RoomCreated, {});
        Joined(link, session, created, created.Seat(session.userId, link), false);
    }

    // Finishes each successful entry, for new and returning members alike: it ties the session to
    // the seat, sends the newcomer the whole room, tells the others, and calls the plugins last,
    // so that events they raise are sent after RoomJoined.
    void Joined(std::uint32_t link, Session& session, RelayServerRoom& room, RelayServerMember& member, bool rejoined) {
        session.room = room.Name();
        session.actor = member.actor;
        const std::int32_t actor = member.actor;
        // Settled before the room is described, so that the newcomer's table names the right
        // master. For the first member of a new room the master goes from 0 to 1.
        const bool masterChanged = room.SettleMaster().has_value();
        ValueDict entered;
        entered.Set("name", room.Name());
        entered.Set("options", Shared(RelayWire::OptionsTable(room.Options())));
        auto players = std::make_shared<engine::ValueList>();
        // Inactive members are listed too, each marked as such.
        for (const RelayServerMember& seat : room.Members())
            players->Add(Shared(RelayWire::PlayerTable(room.Player(seat))));
        entered.Set("players", engine::Value(players));
        entered.Set("master", room.MasterClient());
        entered.Set("actor", actor);
        Send(link, Op::RoomJoined, entered);
        if (rejoined) {
            ValueDict activity;
            activity.Set("actor", actor);
            activity.Set("inactive", false);
            SendToRoom(room, Op::PlayerActivity, activity, actor);
        } else {
            ValueDict arrival;
            arrival.Set("player", Shared(RelayWire::PlayerTable(room.Player(*room.Member(actor)))));
            SendToRoom(room, Op::PlayerEntered, arrival, actor);
        }
        // The newcomer is left out, having read the master from RoomJoined.
        if (masterChanged)
            AnnounceMaster(room, actor);
        Host host(*this, room);
        for (auto& plugin : room.Plugins())
            plugin->OnJoined(host, actor, rejoined);
    }

    void AnnounceMaster(RelayServerRoom& room, std::int32_t except = 0) {
        ValueDict table;
        table.Set("actor", room.MasterClient());
        SendToRoom(room, Op::MasterClientSwitched, table, except);
    }

    RelayServerRoom* RoomOf(const Session& session) {
        if (session.room.empty())
            return nullptr;
        // Null both for a session without a room and for a name no longer in the map.
        const auto found = rooms.find(session.room);
        return found == rooms.end() ? nullptr : found->second.get();
    }

    // Serves a leave request, a closed link and a replaced login. With asInactive the seat is kept
    // if the room's player time-to-live allows it; otherwise the member is removed.
    void LeaveRoom(Session& session, bool asInactive) {
        RelayServerRoom* room = RoomOf(session);
        const std::int32_t actor = session.actor;
        // The session lets go of the seat at once, so it ends up without a room even when the room
        // or seat is already gone.
        session.room.clear();
        session.actor = 0;
        if (room == nullptr || room->Member(actor) == nullptr)
            return;
        const std::int64_t now = NowMs();
        // The comma expression removes the member and yields false, meaning that no seat was kept.
        const bool kept = asInactive ? room->Deactivate(actor, now) : (room->Remove(actor, now), false);
        ValueDict table;
        table.Set("actor", actor);
        if (kept) {
            table.Set("inactive", true);
            SendToRoom(*room, Op::PlayerActivity, table);
        } else {
            SendToRoom(*room, Op::PlayerLeft, table);
        }
        // Follows the change of seats, because it looks for a master among those still active.
        // With nobody left active there is no change to announce.
        if (room->SettleMaster())
            AnnounceMaster(*room);
        Host host(*this, *room);
        for (auto& plugin : room->Plugins())
            plugin->OnLeft(host, actor, kept);
    }

    // The current master alone may hand over, and SetMasterClient turns down a number that is not
    // an active member. A refused request gets no reply.
    void HandOverMaster(Session& session, std::int32_t actor) {
        RelayServerRoom* room = RoomOf(session);
        if (room == nullptr || room->MasterClient() != session.actor || !room->SetMasterClient(actor))
            return;
        AnnounceMaster(*room);
    }

    void SetPlayerProperties(Session& session, const ValueDict& table) {
        RelayServerRoom* room = RoomOf(session);
        // A member changes only their own properties.
        if (room == nullptr || RelayWire::Integer(table, "actor") != session.actor)
            return;
        RelayServerMember* member = room->Member(session.actor);
        if (member == nullptr)
            return;
        const ValueDict changed = RelayWire::Table(table, "props");
        for (const auto& entry : changed)
            member->properties.Set(entry.key, entry.value);
        // The request's own table is passed on, to the sender too; its actor number has just been
        // matched to the session.
        SendToRoom(*room, Op::PlayerPropertiesChanged, table);
    }

    void Raise(Session& session, std::span<const std::uint8_t> body, bool reliable) {
        RelayServerRoom* room = RoomOf(session);
        const auto event = RelayWire::ReadRaiseEvent(body);
        if (room == nullptr || !event)
            return;
        // Checked before the plugins are asked, so they do not see such an event from a member.
        if (options.roomOnlyEvents.contains(event->code)) {
            engine::Log::Warning(fmt::format("Relay: {} raised the room's own event {}; dropped.",
                                             LogText(session.userId), event->code));
            return;
        }
        Host host(*this, *room);
        // The plugins are asked in order, and the first to say no ends it: those after it are not
        // told, and no member receives the event. Events a plugin raises here go out ahead of this
        // one.
        for (auto& plugin : room->Plugins())
            if (!plugin->OnEvent(host, session.actor, event->code, event->parameters))
                return;
        // The sender's number comes from the session, so receivers see the seat that really raised
        // the event.
        const auto delivered = RelayWire::EventBody(event->code, session.actor, event->parameters);
        for (const RelayServerMember& member : room->Members()) {
            if (member.inactive)
                continue;
            const bool receives =
                event->receivers == engine::RelayReceivers::All ||
                (event->receivers == engine::RelayReceivers::Others && member.actor != session.actor) ||
                (event->receivers == engine::RelayReceivers::MasterClient && member.actor == room->MasterClient());
            if (receives)
                SendBody(member.link, Op::Event, delivered, reliable);
        }
    }

    // Does the work that depends on time alone: closing links that did not log in, expiring seats,
    // running the plugins' clocks and closing empty rooms.
    void Tick() {
        const std::int64_t now = NowMs();
        for (auto& [link, session] : sessions)
            if (!session.authenticated && session.open && now - session.openedAtMs > kLoginTimeoutMs) {
                Close(link, session);
                // Restarting the count spaces out the close requests: if the link is still there,
                // the next comes after another full timeout, not on the next tick.
                session.openedAtMs = now;
            }
        for (auto it = rooms.begin(); it != rooms.end();) {
            RelayServerRoom& room = *it->second;
            // Expired seats go before the plugins tick, so they see the current members. The
            // master needs no settling here, because the seats removed were already inactive.
            for (const std::int32_t actor : room.ExpireInactive(now)) {
                ValueDict table;
                table.Set("actor", actor);
                SendToRoom(room, Op::PlayerLeft, table);
            }
            Host host(*this, room);
            for (auto& plugin : room.Plugins())
                plugin->OnTick(host, now);
            if (room.IsExpired(now)) {
                // The list and data go with the room, so nobody can enter or recreate it under
                // this name until they are admitted again.
                roster.Forget(room.Name());
                // Erasing returns the next room's iterator, which is why the increment below is
                // skipped.
                it = rooms.erase(it);
                continue;
            }
            ++it;
        }
    }
};

RelaySessions::RelaySessions(const RelayServerOptions& options, LoginCheck loginCheck, RelayRoster& roster,
                             RelayLinks& links)
    : _state(std::make_unique<State>(options, std::move(loginCheck), roster, links)) {}

RelaySessions::~RelaySessions() = default;

void RelaySessions::Opened(std::uint32_t link, std::int64_t nowMs) {
    // Set before the work starts, because seats, timeouts and replies all read this stored time.
    _state->nowMs = nowMs;
    _state->Opened(link);
}

void RelaySessions::Closed(std::uint32_t link, std::int64_t nowMs) {
    _state->nowMs = nowMs;
    _state->Closed(link);
}

void RelaySessions::Received(std::uint32_t link, std::uint8_t channel, std::span<const std::uint8_t> packet,
                             std::int64_t nowMs) {
    _state->nowMs = nowMs;
    _state->Received(link, channel, packet);
}

void RelaySessions::Tick(std::int64_t nowMs) {
    _state->nowMs = nowMs;
    _state->Tick();
}

std::size_t RelaySessions::RoomCount() const {
    return _state->rooms.size();
}

// Gives an empty name and 0 for an unknown link, just as for a link that is in no room.
std::pair<std::string, std::int32_t> RelaySessions::SeatOf(std::uint32_t link) const {
    const auto found = _state->sessions.find(link);
    if (found == _state->sessions.end())
        return {};
    return {found->second.room, found->second.actor};
}

// The pointer is good until a tick closes the room.
const RelayServerRoom* RelaySessions::FindRoom(const std::string& name) const {
    const auto found = _state->rooms.find(name);
    return found == _state->rooms.end() ? nullptr : found->second.get();
}

std::string RelaySessions::UserOf(std::uint32_t link) const {
    const auto found = _state->sessions.find(link);
    // Empty until the login is accepted, and again once a newer login has replaced this link.
    return found == _state->sessions.end() || !found->second.authenticated ? std::string() : found->second.userId;
}

} // namespace Zarn::Services
