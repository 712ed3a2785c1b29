#include "services/relay/relay_server.h"

#include "services/core/log_text.h"
#include "services/relay/relay_server_room.h"

#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "engine/relay/relay_codec.h"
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
using engine::ValueDict;
using Op = RelayWire::Op;

constexpr std::size_t kMaxLinks = 4000;
constexpr std::size_t kMaxUserIdLength = 128;
constexpr std::size_t kMaxRoomNameLength = 128;
/// The room property that says what a matched room is for.
constexpr const char* kRoomDataKey = "RoomData";
/// How long one wait for traffic may last, so that stopping and time-to-live checks stay prompt.
constexpr enet_uint32 kServiceWaitMs = 5;
/// The value a link closed by the server carries, so that the client can tell it from a timeout.
constexpr enet_uint32 kClosedByServer = 1;

enum class Failure : std::int32_t { Create = 0, Join = 1, JoinRandom = 2 };

void InitialiseEnet() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (enet_initialize() != 0)
            throw std::runtime_error("ENet did not start");
    });
}

engine::Value Shared(ValueDict table) {
    return engine::Value(std::make_shared<ValueDict>(std::move(table)));
}

} // namespace

struct RelayServer::State {
    struct Session {
        ENetPeer* peer = nullptr;
        std::string userId;
        bool authenticated = false;
        bool withCrc = false;
        std::int64_t openedAtMs = 0;
        std::string room;
        std::int32_t actor = 0;
    };

    /// A room's face towards its plugins.
    class Host final : public RelayRoomHost {
    public:
        Host(State& state, RelayServerRoom& room) : _state(state), _room(room) {}
        const RelayServerRoom& Room() const override { return _room; }
        void RaiseEvent(std::uint8_t code, std::span<const std::uint8_t> parameters, bool reliable,
                        const std::vector<std::int32_t>& actors) override {
            const auto body = RelayWire::EventBody(code, 0, parameters);
            for (const RelayServerMember& member : _room.Members())
                if (!member.inactive && (actors.empty() || std::ranges::find(actors, member.actor) != actors.end()))
                    _state.SendBody(member.link, Op::Event, body, reliable);
        }

    private:
        State& _state;
        RelayServerRoom& _room;
    };

    State(const RelayServerOptions& options, const LoginCheck& loginCheck, RelayRoster& roster)
        : options(options), loginCheck(loginCheck), roster(roster), started(std::chrono::steady_clock::now()) {}

    const RelayServerOptions& options;
    const LoginCheck& loginCheck;
    RelayRoster& roster;
    std::chrono::steady_clock::time_point started;
    ENetHost* host = nullptr;
    std::map<std::uint32_t, Session> sessions;
    std::map<std::string, std::unique_ptr<RelayServerRoom>> rooms;
    std::uint32_t nextLink = 1;

    std::int64_t NowMs() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
            .count();
    }

    Session* Find(std::uint32_t link) {
        const auto found = sessions.find(link);
        return found == sessions.end() ? nullptr : &found->second;
    }

    void SendBody(std::uint32_t link, Op op, std::span<const std::uint8_t> body, bool reliable = true) {
        Session* session = Find(link);
        if (session == nullptr || session->peer == nullptr)
            return;
        const auto bytes = RelayWire::Frame(op, body, session->withCrc);
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
        if (packet != nullptr &&
            enet_peer_send(session->peer, reliable ? RelayWire::kReliableChannel : RelayWire::kUnreliableChannel,
                           packet) < 0)
            enet_packet_destroy(packet);
    }

    void Send(std::uint32_t link, Op op, const ValueDict& table, bool reliable = true) {
        SendBody(link, op, engine::RelayCodec::Encode(Shared(table)), reliable);
    }

    void SendToRoom(RelayServerRoom& room, Op op, const ValueDict& table, std::int32_t except = 0) {
        for (const RelayServerMember& member : room.Members())
            if (!member.inactive && member.actor != except)
                Send(member.link, op, table);
    }

    void Close(Session& session) {
        if (session.peer != nullptr)
            enet_peer_disconnect_later(session.peer, kClosedByServer);
    }

    // Links.

    void Opened(ENetPeer* peer) {
        const std::uint32_t link = nextLink++;
        peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(link));
        Session session;
        session.peer = peer;
        session.openedAtMs = NowMs();
        sessions.emplace(link, std::move(session));
    }

    void Closed(std::uint32_t link) {
        if (Session* session = Find(link)) {
            session->peer = nullptr;
            LeaveRoom(*session, true);
        }
        sessions.erase(link);
    }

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
        reply.Set("client", RelayWire::Integer(*table, "client"));
        reply.Set("server", NowMs());
        Send(link, Op::Pong, reply, false);
    }

    void Authenticate(std::uint32_t link, Session& session, const ValueDict& table) {
        const std::string userId = RelayWire::Text(table, "user");
        // The "UserId" parameter, when given, must name the same user.
        const ValueDict parameters = RelayWire::Table(table, "params");
        const bool consistent = !parameters.Contains("UserId") || RelayWire::Text(parameters, "UserId") == userId;
        if (userId.empty() || userId.size() > kMaxUserIdLength || !consistent || !loginCheck || !loginCheck(userId)) {
            ValueDict refusal;
            refusal.Set("message", "Authentication failed: no realtime login for this user.");
            Send(link, Op::AuthRefused, refusal);
            Close(session);
            return;
        }
        // The newest link of a user is the one that counts; an older one leaves its seat inactive.
        for (auto& [otherLink, other] : sessions)
            if (otherLink != link && other.authenticated && other.userId == userId) {
                LeaveRoom(other, true);
                Close(other);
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
            if (!session.room.empty()) {
                Fail(link, op == Op::CreateRoom ? Failure::Create : Failure::Join, RelayWire::kOperationInvalid,
                     "Already in a room.");
                return;
            }
            Enter(link, session, op, table);
            return;
        case Op::LeaveRoom:
            if (!session.room.empty()) {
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
                if (props.Count() == 0)
                    return;
                room->MergeProperties(props);
                ValueDict changed;
                changed.Set("props", engine::Value(std::make_shared<ValueDict>(std::move(props))));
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
            if (op != Op::CreateRoom && op != Op::JoinOrCreateRoom) {
                Fail(link, failure, RelayWire::kGameDoesNotExist, "No such room.");
                return;
            }
            Create(link, session, name, RelayWire::ReadOptions(RelayWire::Table(table, "options")));
            return;
        }
        RelayServerRoom& room = *existing->second;
        RelayServerMember* seat = room.MemberOf(session.userId);
        if (seat != nullptr && seat->inactive) {
            room.Reactivate(*seat, link);
            Joined(link, session, room, *seat, true);
            return;
        }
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

    void Create(std::uint32_t link, Session& session, const std::string& name, engine::RelayRoomOptions options) {
        // A room that matchmaking made carries the data matchmaking wrote, whatever its creator
        // put there; it travels as clients send it, a list of the JSON text's bytes.
        if (const std::optional<std::string> data = roster.RoomData(name)) {
            auto bytes = std::make_shared<engine::ValueList>();
            for (const char c : *data)
                bytes->Add(engine::Value(static_cast<std::uint8_t>(c)));
            options.CustomRoomProperties.Set(kRoomDataKey, engine::Value(std::move(bytes)));
        }
        auto room = std::make_unique<RelayServerRoom>(name, std::move(options), NowMs());
        for (const std::string& pluginName : room->Options().Plugins) {
            if (auto plugin = RelayRoomPlugins::Create(pluginName))
                room->Plugins().push_back(std::move(plugin));
            else
                engine::Log::Warning("Relay: room " + LogText(name) + " asks for plugin " + LogText(pluginName) +
                                     ", which is not here.");
        }
        RelayServerRoom& created = *rooms.emplace(name, std::move(room)).first->second;
        Host host(*this, created);
        for (auto& plugin : created.Plugins())
            plugin->OnCreated(host);
        Send(link, Op::RoomCreated, {});
        Joined(link, session, created, created.Seat(session.userId, link), false);
    }

    void Joined(std::uint32_t link, Session& session, RelayServerRoom& room, RelayServerMember& member, bool rejoined) {
        session.room = room.Name();
        session.actor = member.actor;
        const std::int32_t actor = member.actor;
        const bool masterChanged = room.SettleMaster().has_value();
        ValueDict entered;
        entered.Set("name", room.Name());
        entered.Set("options", Shared(RelayWire::OptionsTable(room.Options())));
        auto players = std::make_shared<engine::ValueList>();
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
        const auto found = rooms.find(session.room);
        return found == rooms.end() ? nullptr : found->second.get();
    }

    void LeaveRoom(Session& session, bool asInactive) {
        RelayServerRoom* room = RoomOf(session);
        const std::int32_t actor = session.actor;
        session.room.clear();
        session.actor = 0;
        if (room == nullptr || room->Member(actor) == nullptr)
            return;
        const std::int64_t now = NowMs();
        const bool kept = asInactive ? room->Deactivate(actor, now) : (room->Remove(actor, now), false);
        ValueDict table;
        table.Set("actor", actor);
        if (kept) {
            table.Set("inactive", true);
            SendToRoom(*room, Op::PlayerActivity, table);
        } else {
            SendToRoom(*room, Op::PlayerLeft, table);
        }
        if (room->SettleMaster())
            AnnounceMaster(*room);
        Host host(*this, *room);
        for (auto& plugin : room->Plugins())
            plugin->OnLeft(host, actor, kept);
    }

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
        SendToRoom(*room, Op::PlayerPropertiesChanged, table);
    }

    void Raise(Session& session, std::span<const std::uint8_t> body, bool reliable) {
        RelayServerRoom* room = RoomOf(session);
        const auto event = RelayWire::ReadRaiseEvent(body);
        if (room == nullptr || !event)
            return;
        if (options.roomOnlyEvents.contains(event->code)) {
            engine::Log::Warning(fmt::format("Relay: {} raised the room's own event {}; dropped.",
                                             LogText(session.userId), event->code));
            return;
        }
        Host host(*this, *room);
        for (auto& plugin : room->Plugins())
            if (!plugin->OnEvent(host, session.actor, event->code, event->parameters))
                return;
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

    void Tick() {
        const std::int64_t now = NowMs();
        for (auto& [link, session] : sessions)
            if (!session.authenticated && session.peer != nullptr && now - session.openedAtMs > kLoginTimeoutMs) {
                Close(session);
                session.openedAtMs = now;
            }
        for (auto it = rooms.begin(); it != rooms.end();) {
            RelayServerRoom& room = *it->second;
            for (const std::int32_t actor : room.ExpireInactive(now)) {
                ValueDict table;
                table.Set("actor", actor);
                SendToRoom(room, Op::PlayerLeft, table);
            }
            Host host(*this, room);
            for (auto& plugin : room.Plugins())
                plugin->OnTick(host, now);
            if (room.IsExpired(now)) {
                roster.Forget(room.Name());
                it = rooms.erase(it);
                continue;
            }
            ++it;
        }
    }
};

RelayServer::RelayServer(RelayServerOptions options, LoginCheck loginCheck, RelayRoster& roster)
    : _options(std::move(options)), _loginCheck(std::move(loginCheck)), _roster(roster) {}

RelayServer::~RelayServer() {
    Stop();
}

void RelayServer::Start() {
    InitialiseEnet();
    ENetAddress address{};
    if (enet_address_set_host_ip(&address, _options.address.c_str()) != 0 &&
        enet_address_set_host(&address, _options.address.c_str()) != 0)
        throw std::runtime_error("relay: cannot resolve " + _options.address);
    address.port = _options.port;
    _state = std::make_unique<State>(_options, _loginCheck, _roster);
    _state->host = enet_host_create(&address, kMaxLinks, RelayWire::kChannelCount, 0, 0);
    if (_state->host == nullptr)
        throw std::runtime_error(fmt::format("relay: cannot listen on {}:{}", _options.address, _options.port));
    _state->host->maximumPacketSize = RelayWire::kMaxPacket;
    _port = _state->host->address.port;
    _stopping = false;
    _thread = std::thread([this] { Run(); });
    engine::Log::Info(fmt::format("relay: serving on {}:{}", _options.address, _port));
}

void RelayServer::Stop() {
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
            state.Received(link, event.channelID,
                           std::span<const std::uint8_t>(event.packet->data, event.packet->dataLength));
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
        state.Tick();
        _roomCount = state.rooms.size();
    }
    for (auto& [link, session] : state.sessions)
        if (session.peer != nullptr)
            enet_peer_disconnect_now(session.peer, kClosedByServer);
}

} // namespace Zarn::Services
