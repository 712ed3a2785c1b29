/*
 * Keeps one process-wide client state and routes each call of the static interface either to the
 * installed transport or, in offline mode, to a one-player room simulated here. Online requests
 * only go out; the room, the state and the notifications change when the transport reports back
 * through the sink that Service hands it. Offline there are no reports, so the calls change the
 * state and raise the notifications themselves before they return. Events from either path meet in
 * one queue, which keeps their order while the message queue is stopped, and reach the handler
 * decoded. Service has to be called regularly for any of this to move.
 */
#include "engine/relay/relay_client.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/relay/relay_codec.h"
#include "engine/relay/relay_transport.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

#include <cmath>
#include <deque>
#include <fmt/format.h>
#include <optional>

namespace engine {

namespace {

/// The offline room's one member.
constexpr std::int32_t kOfflineActorNumber = 1;

// An event that waits for the message queue. It owns its encoded parameters, since the buffer they
// arrived in need not outlive the report, and they are decoded only on delivery.
struct HeldEvent {
    std::uint8_t code = 0;
    RelayCodec::Bytes parameters;
    std::int32_t sender = 0;
};

// Joins four zero-padded groups of 8 hex digits into 32 and cuts them 8-4-4-4-12. The padding
// matters: a draw of 0x1f gives 0000001f, and without it the string could end before the last cuts
// at 16 and 20.
std::string NewRoomName() {
    Random& random = Random::Shared();
    std::string hex;
    for (int i = 0; i < 4; ++i)
        hex += fmt::format("{:08x}", random.NextUInt());
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20, 12);
}

// The state behind the static functions, and the receiver of the transport's reports. The fields
// are public because the functions read and write them directly.
class ClientCore final : public RelayTransport::Sink {
public:
    RelayNotifications notifications;
    RelayClient::EventHandler handler;
    // Null until SetTransport, and again after Shutdown; offline mode works without it. Online
    // operations check it through Online first.
    std::unique_ptr<RelayTransport> transport;
    RelayClientState state = RelayClientState::PeerCreated;
    RelayConnectionState connection = RelayConnectionState::Disconnected;
    // Holds a value only while in a room. CurrentRoom and LocalPlayer give out pointers into it,
    // so those end when the room is left or replaced.
    std::optional<RelayRoom> room;
    bool offline = false;
    // False while events must wait. Room operations and their notifications do not look at it
    // here; it is also passed to the transport on each Service.
    bool queueRunning = true;
    // Events in order of arrival, emptied from the front by FlushHeld. As long as it has entries,
    // later events must queue behind them.
    std::deque<HeldEvent> held;
    RelayAuthValues auth;
    std::function<std::string()> tokenSource;
    bool crcEnabled = false;
    // This and the other settings are kept here as well as in the transport, so that they can be
    // set before one exists.
    std::int32_t sendRate = 20;
    RelayLogLevel logLevel = RelayLogLevel::ErrorsOnly;
    RelayPeerDebugLevel debugLevel = RelayPeerDebugLevel::Off;
    bool autoJoinLobby = true;

    // Runs before each connect and reconnect, so that a login uses a token fetched just then.
    // Without a source, the token given with the auth values stays.
    void RenewToken() {
        if (tokenSource)
            auth.Token = tokenSource();
    }

    // Logs the reason and returns false in every case, so that callers can return its result
    // directly.
    bool Refuse(std::string_view operation) const {
        Log::Error(fmt::format("Relay: {} refused: {}", operation,
                               transport ? "not ready in this state" : "no transport for online play"));
        return false;
    }

    // The room and the Joined state are complete before the first notification, so a listener that
    // asks InRoom or LocalPlayer gets the final answer. CreatedRoom comes before JoinedRoom. An
    // empty name gets a generated one.
    void EnterOfflineRoom(const std::string& name, const RelayRoomOptions& options, bool created) {
        room.emplace(name.empty() ? NewRoomName() : name, options, true);
        RelayPlayer self;
        self.ActorNumber = kOfflineActorNumber;
        self.UserId = auth.UserId;
        self.IsLocal = true;
        room->AddOrUpdatePlayer(std::move(self));
        room->SetMasterClientId(kOfflineActorNumber);
        state = RelayClientState::Joined;
        if (created)
            notifications.CreatedRoom.Invoke();
        notifications.JoinedRoom.Invoke();
    }

    // Clears the room before LeftRoom is raised, so listeners already see none. Waiting events
    // belong to that room and go with it. The connection state is left to the caller, since
    // leaving a room and leaving offline mode end in different states.
    void DropOfflineRoom() {
        if (!room)
            return;
        room.reset();
        held.clear();
        notifications.LeftRoom.Invoke();
    }

    // Decodes and delivers one event. Malformed bytes cost only that event: a decoding error or a
    // value that is not a byte table is logged and dropped, and the events after it still run.
    // Exceptions from the handler itself are not caught here.
    void Hand(std::uint8_t code, std::span<const std::uint8_t> bytes, std::int32_t sender) {
        Value decoded;
        try {
            decoded = RelayCodec::Decode(bytes);
        } catch (const Error& error) {
            Log::Error(fmt::format("Relay: event {} from {} dropped: {}", code, sender, error.what()));
            return;
        }
        const auto parameters = decoded.AsByteDict();
        if (!parameters) {
            Log::Error(fmt::format("Relay: event {} from {} dropped: its parameters are not a table", code, sender));
            return;
        }
        if (handler)
            handler(code, *parameters, sender);
    }

    void Deliver(std::uint8_t code, RelayCodec::Bytes bytes, std::int32_t sender) {
        // A running queue is not enough to deliver at once. If A and B were held and the queue was
        // just started again, a new C must still go behind them until FlushHeld has run.
        if (!queueRunning || !held.empty()) {
            held.push_back({code, std::move(bytes), sender});
            return;
        }
        Hand(code, bytes, sender);
    }

    void FlushHeld() {
        // Both conditions are tested again after each event, because a handler may stop the queue.
        // With three events held and the first one stopping it, the other two stay for a later
        // Service.
        while (queueRunning && !held.empty()) {
            // The event is taken out before it is handed over: the handler may leave the offline
            // room, which clears the queue, or raise an event that is added to it.
            HeldEvent next = std::move(held.front());
            held.pop_front();
            Hand(next.code, next.parameters, next.sender);
        }
    }

    // The transport's reports.
    void OnTransportState(RelayClientState next, RelayConnectionState link) override {
        // State and link change without a notification; the reports below raise those.
        state = next;
        connection = link;
    }
    void OnTransportConnected() override { notifications.Connected.Invoke(); }
    void OnTransportConnectedToMaster() override { notifications.ConnectedToMaster.Invoke(); }
    void OnTransportConnectFailed(RelayDisconnectCause cause) override { notifications.ConnectFailed.Invoke(cause); }
    // The order is LeftRoom if there was a room, then ConnectionFailed unless the client asked for
    // the end or no cause is given, then Disconnected in every case. A link lost for another cause
    // inside a room therefore raises all three, while the client's own disconnect outside a room
    // raises just the last.
    void OnTransportDisconnected(RelayDisconnectCause cause) override {
        const bool wasInRoom = room.has_value();
        // Cleared first, so that listeners of any of the notifications find no room.
        room.reset();
        if (wasInRoom)
            notifications.LeftRoom.Invoke();
        if (cause != RelayDisconnectCause::DisconnectByClient && cause != RelayDisconnectCause::None)
            notifications.ConnectionFailed.Invoke(cause);
        notifications.Disconnected.Invoke(cause);
    }
    void OnTransportAuthenticationFailed(const std::string& message) override {
        notifications.CustomAuthenticationFailed.Invoke(message);
    }
    void OnTransportCreatedRoom() override { notifications.CreatedRoom.Invoke(); }
    void OnTransportJoinedRoom(const RelayRoom& entered) override {
        // Takes a copy of the room, which the later reports then keep up to date.
        room = entered;
        notifications.JoinedRoom.Invoke();
    }
    void OnTransportLeftRoom() override {
        room.reset();
        notifications.LeftRoom.Invoke();
    }
    void OnTransportRoomFailed(Failure failure, std::int16_t code, const std::string& message) override {
        switch (failure) {
        case Failure::Create:
            notifications.CreateRoomFailed.Invoke(code, message);
            break;
        case Failure::Join:
            notifications.JoinRoomFailed.Invoke(code, message);
            break;
        case Failure::JoinRandom:
            notifications.JoinRandomFailed.Invoke(code, message);
            break;
        }
    }
    void OnTransportPlayerEntered(const RelayPlayer& player) override {
        if (!room)
            return;
        room->AddOrUpdatePlayer(player);
        notifications.PlayerEnteredRoom.Invoke(player);
    }
    void OnTransportPlayerLeft(std::int32_t actorNumber) override {
        if (!room)
            return;
        const RelayPlayer* player = room->GetPlayer(actorNumber);
        if (player == nullptr)
            return;
        // Copied because the notification needs the player after RemovePlayer has ended the entry
        // the pointer refers to.
        const RelayPlayer left = *player;
        room->RemovePlayer(actorNumber);
        notifications.PlayerLeftRoom.Invoke(left);
    }
    void OnTransportPlayerActivity(std::int32_t actorNumber, bool isInactive) override {
        if (!room)
            return;
        const RelayPlayer* player = room->GetPlayer(actorNumber);
        if (player == nullptr)
            return;
        // The room gives read-only access to its players, so a change is made on a copy and stored
        // again. OnTransportPlayerProperties does the same.
        RelayPlayer changed = *player;
        changed.IsInactive = isInactive;
        room->AddOrUpdatePlayer(changed);
        notifications.PlayerActivityChanged.Invoke(changed);
    }
    void OnTransportMasterClient(std::int32_t actorNumber) override {
        if (!room)
            return;
        // The new id is stored even if no such player is known yet; the notification needs a
        // player to pass on and is then left out.
        room->SetMasterClientId(actorNumber);
        if (const RelayPlayer* master = room->GetPlayer(actorNumber))
            notifications.MasterClientSwitched.Invoke(*master);
    }
    void OnTransportRoomProperties(const ValueDict& changed) override {
        if (!room)
            return;
        // Merges key by key: with a=1, b=2 in the room and b=3 in the change, the room ends with
        // a=1, b=3. No notification is raised.
        for (const auto& entry : changed)
            room->SetCustomProperty(entry.key, entry.value);
    }
    void OnTransportPlayerProperties(std::int32_t actorNumber, const ValueDict& changed) override {
        if (!room)
            return;
        const RelayPlayer* player = room->GetPlayer(actorNumber);
        if (player == nullptr)
            return;
        RelayPlayer updated = *player;
        for (const auto& entry : changed)
            updated.CustomProperties.Set(entry.key, entry.value);
        room->AddOrUpdatePlayer(std::move(updated));
    }
    void OnTransportEvent(std::uint8_t code, std::span<const std::uint8_t> parameters, std::int32_t sender) override {
        // The bytes are copied because Deliver may hold them long after the transport's span has
        // ended.
        Deliver(code, RelayCodec::Bytes(parameters.begin(), parameters.end()), sender);
    }
};

// Built on first use, so it does not depend on the order in which other statics start. No lock
// guards its fields, so calls must not overlap between threads.
ClientCore& Core() {
    static ClientCore core;
    return core;
}

// Checks just that a transport exists, not that it is connected; whether the operation fits the
// current state is the transport's answer. Callers deal with offline mode before they come here.
bool Online(std::string_view operation) {
    ClientCore& core = Core();
    return core.transport != nullptr || core.Refuse(operation);
}

} // namespace

RelayNotifications& RelayClient::Notifications() {
    return Core().notifications;
}
void RelayClient::SetEventHandler(EventHandler handler) {
    Core().handler = std::move(handler);
}
void RelayClient::ClearEventHandler() {
    Core().handler = EventHandler();
}
bool RelayClient::HasEventHandler() {
    return static_cast<bool>(Core().handler);
}

// Takes ownership and destroys the previous transport. The stored settings are applied to the new
// one, so it makes no difference whether they were set before or after. Null removes the
// transport.
void RelayClient::SetTransport(std::unique_ptr<RelayTransport> transport) {
    ClientCore& core = Core();
    core.transport = std::move(transport);
    if (core.transport) {
        core.transport->SetCrcEnabled(core.crcEnabled);
        core.transport->SetSendRate(core.sendRate);
        core.transport->SetDebugLevel(core.debugLevel);
    }
}

// Returns everything to its starting values without telling anyone. Listeners and handler go
// first, so nothing can reach them while the transport is destroyed. The values must match the
// field initialisers of ClientCore, or a second session would start differently from the first.
void RelayClient::Shutdown() {
    ClientCore& core = Core();
    core.notifications = RelayNotifications{};
    core.handler = EventHandler();
    core.transport.reset();
    core.state = RelayClientState::PeerCreated;
    core.connection = RelayConnectionState::Disconnected;
    core.room.reset();
    core.offline = false;
    core.queueRunning = true;
    core.held.clear();
    core.auth = RelayAuthValues{};
    core.tokenSource = nullptr;
    core.crcEnabled = false;
    core.sendRate = 20;
    core.logLevel = RelayLogLevel::ErrorsOnly;
    core.debugLevel = RelayPeerDebugLevel::Off;
    core.autoJoinLobby = true;
}

RelayClientState RelayClient::State() {
    return Core().state;
}
RelayConnectionState RelayClient::NetworkState() {
    return Core().connection;
}
bool RelayClient::IsConnected() {
    // Offline mode counts as connected, so that calling code can run the same way in both modes.
    return Core().offline || Core().connection == RelayConnectionState::Connected;
}
bool RelayClient::IsConnectedAndReady() {
    const RelayClientState state = Core().state;
    return IsConnected() && (state == RelayClientState::ConnectedToMasterServer || state == RelayClientState::Joined);
}
bool RelayClient::InRoom() {
    // Both are needed: the state and the room arrive in separate reports, and between them one may
    // already have changed while the other has not.
    return Core().room.has_value() && Core().state == RelayClientState::Joined;
}
bool RelayClient::IsMasterClient() {
    const RelayRoom* room = CurrentRoom();
    const RelayPlayer* self = LocalPlayer();
    // False outside a room, where both pointers are null.
    return room != nullptr && self != nullptr && room->MasterClientId() == self->ActorNumber;
}
const RelayRoom* RelayClient::CurrentRoom() {
    return Core().room ? &*Core().room : nullptr;
}
const RelayPlayer* RelayClient::LocalPlayer() {
    return Core().room ? Core().room->LocalPlayer() : nullptr;
}

bool RelayClient::OfflineMode() {
    return Core().offline;
}

// Asking for the current mode does nothing, not even a notification. Turning it on imitates a
// finished connection to the master server, so code that waits for ConnectedToMaster can go on to
// create a room. Turning it off raises LeftRoom if a room was open, then Disconnected.
void RelayClient::SetOfflineMode(bool offline) {
    ClientCore& core = Core();
    if (core.offline == offline)
        return;
    if (offline) {
        if (core.transport && core.connection != RelayConnectionState::Disconnected) {
            Log::Warning("Relay: going offline drops the link to the relay server.");
            core.transport->Disconnect();
        }
        core.room.reset();
        // Mode, state and connection are all set before the notification, because a listener may
        // create a room from inside it.
        core.offline = true;
        core.state = RelayClientState::ConnectedToMasterServer;
        core.connection = RelayConnectionState::Connected;
        core.notifications.ConnectedToMaster.Invoke();
        return;
    }
    core.DropOfflineRoom();
    core.offline = false;
    core.state = RelayClientState::Disconnected;
    core.connection = RelayConnectionState::Disconnected;
    core.notifications.Disconnected.Invoke(RelayDisconnectCause::DisconnectByClient);
}

void RelayClient::SetAuthValues(RelayAuthValues auth) {
    Core().auth = std::move(auth);
}
const RelayAuthValues& RelayClient::AuthValues() {
    return Core().auth;
}
void RelayClient::SetAuthTokenSource(std::function<std::string()> source) {
    Core().tokenSource = std::move(source);
}
bool RelayClient::CrcEnabled() {
    return Core().crcEnabled;
}
void RelayClient::SetCrcEnabled(bool enabled) {
    Core().crcEnabled = enabled;
    if (Core().transport)
        Core().transport->SetCrcEnabled(enabled);
}
std::int32_t RelayClient::SendRate() {
    return Core().sendRate;
}
void RelayClient::SetSendRate(std::int32_t perSecond) {
    Core().sendRate = perSecond;
    if (Core().transport)
        Core().transport->SetSendRate(perSecond);
}
RelayLogLevel RelayClient::LogLevel() {
    return Core().logLevel;
}
void RelayClient::SetLogLevel(RelayLogLevel level) {
    Core().logLevel = level;
}
void RelayClient::SetPeerDebugLevel(RelayPeerDebugLevel level) {
    Core().debugLevel = level;
    if (Core().transport)
        Core().transport->SetDebugLevel(level);
}
void RelayClient::SetAutoJoinLobby(bool join) {
    Core().autoJoinLobby = join;
}

// True offline even without a transport.
bool RelayClient::HasPeer() {
    return Core().offline || Core().transport != nullptr;
}
std::string RelayClient::MasterServerAddress() {
    ClientCore& core = Core();
    if (core.offline || !core.transport)
        return {};
    return core.transport->ServerAddress();
}

bool RelayClient::ConnectToMaster(const std::string& address, std::uint16_t port, const std::string&,
                                  const std::string&) {
    ClientCore& core = Core();
    if (core.offline)
        return core.Refuse("connecting while offline");
    if (!Online("connecting"))
        return false;
    // Must come before Connect, which is handed the auth values with the renewed token.
    core.RenewToken();
    return core.transport->Connect(address, port, core.auth);
}

bool RelayClient::Disconnect() {
    ClientCore& core = Core();
    if (core.offline) {
        // Offline there is no link to close, so disconnecting means leaving the mode, together
        // with any open room.
        SetOfflineMode(false);
        return true;
    }
    return Online("disconnecting") && core.transport->Disconnect();
}

bool RelayClient::CreateRoom(const std::string& name, const RelayRoomOptions& options, const RelayLobby& lobby) {
    ClientCore& core = Core();
    if (core.offline) {
        // Offline holds one room at a time; the current one has to be left before another is made.
        if (core.room)
            return core.Refuse("creating a room while in one");
        core.EnterOfflineRoom(name, options, true);
        return true;
    }
    return Online("creating a room") && core.transport->CreateRoom(name, options, lobby);
}

bool RelayClient::JoinRoom(const std::string& name) {
    ClientCore& core = Core();
    // Offline no room exists that someone else has made, so joining by name cannot succeed.
    // JoinOrCreateRoom and JoinRandomRoom make a new one instead.
    if (core.offline)
        return core.Refuse("joining a room offline");
    return Online("joining a room") && core.transport->JoinRoom(name);
}

bool RelayClient::RejoinRoom(const std::string& name, RelayRejoinMode mode) {
    ClientCore& core = Core();
    if (core.offline)
        return core.Refuse("rejoining a room offline");
    return Online("rejoining a room") && core.transport->RejoinRoom(name, mode);
}

bool RelayClient::JoinOrCreateRoom(const std::string& name, const RelayRoomOptions& options, const RelayLobby& lobby) {
    ClientCore& core = Core();
    if (core.offline) {
        if (core.room)
            return core.Refuse("joining a room while in one");
        core.EnterOfflineRoom(name, options, true);
        return true;
    }
    return Online("joining or creating a room") && core.transport->JoinOrCreateRoom(name, options, lobby);
}

bool RelayClient::JoinRandomRoom(const RelayLobby& lobby, const std::string& filter, RelayMatchmakingMode mode) {
    ClientCore& core = Core();
    if (core.offline) {
        if (core.room)
            return core.Refuse("joining a room while in one");
        // Lobby, filter and mode have nothing to choose from offline. The empty name makes
        // EnterOfflineRoom generate one.
        core.EnterOfflineRoom({}, {}, true);
        return true;
    }
    return Online("joining a random room") && core.transport->JoinRandomRoom(lobby, filter, mode);
}

bool RelayClient::LeaveRoom(bool becomeInactive) {
    ClientCore& core = Core();
    if (core.offline) {
        if (!core.room)
            return false;
        core.DropOfflineRoom();
        // Back to the state that offline mode starts in, so that another room can follow.
        core.state = RelayClientState::ConnectedToMasterServer;
        return true;
    }
    return Online("leaving a room") && core.transport->LeaveRoom(becomeInactive);
}

bool RelayClient::ReconnectAndRejoin() {
    ClientCore& core = Core();
    if (core.offline)
        return core.Refuse("rejoining offline");
    if (!Online("reconnecting"))
        return false;
    core.RenewToken();
    return core.transport->ReconnectAndRejoin(core.auth);
}

// The actor must be in the room as known here. Offline that is just actor 1: passing 2 returns
// false and raises nothing. Online, true means the request was accepted; the room changes when
// OnTransportMasterClient reports it.
bool RelayClient::SetMasterClient(std::int32_t actorNumber) {
    ClientCore& core = Core();
    if (!core.room || core.room->GetPlayer(actorNumber) == nullptr)
        return false;
    if (core.offline) {
        core.room->SetMasterClientId(actorNumber);
        core.notifications.MasterClientSwitched.Invoke(*core.room->GetPlayer(actorNumber));
        return true;
    }
    return Online("switching the master client") && core.transport->SetMasterClient(actorNumber);
}

bool RelayClient::SetRoomProperties(const ValueDict& changed) {
    ClientCore& core = Core();
    if (!core.room)
        return false;
    if (core.offline) {
        // Offline the change is fed in as if the transport had reported it, so both modes merge it
        // by the same code. Online the local room stays as it is until that report comes.
        core.OnTransportRoomProperties(changed);
        return true;
    }
    return Online("setting room properties") && core.transport->SetRoomProperties(changed);
}

bool RelayClient::SetLocalPlayerProperties(const ValueDict& changed) {
    ClientCore& core = Core();
    const RelayPlayer* self = LocalPlayer();
    if (self == nullptr)
        return false;
    if (core.offline) {
        core.OnTransportPlayerProperties(self->ActorNumber, changed);
        return true;
    }
    return Online("setting player properties") && core.transport->SetPlayerProperties(self->ActorNumber, changed);
}

namespace {

// Wraps the content in a table under a single key, the form Hand expects. Offline events take this
// way too, so a handler receives decoded data of the same shape in both modes and not the sender's
// own object.
RelayCodec::Bytes EncodeEvent(const Value& content) {
    auto parameters = std::make_shared<ByteDict>();
    parameters->Set(kRelayCustomDataKey, content);
    return RelayCodec::Encode(Value(parameters));
}

} // namespace

bool RelayClient::RaiseEvent(std::uint8_t code, const Value& content, const RelaySendOptions& send,
                             const RelayRaiseEventOptions& raise) {
    ClientCore& core = Core();
    if (core.offline) {
        if (!core.room)
            return false;
        // The local player is the only possible receiver offline. An event for the others has
        // nobody to go to and still counts as raised. Otherwise, with the queue running and empty,
        // the handler runs before this call returns.
        if (raise.Receivers != RelayReceivers::Others)
            core.Deliver(code, EncodeEvent(content), kOfflineActorNumber);
        return true;
    }
    if (!Online("raising an event"))
        return false;
    if (!InRoom()) {
        // Between rooms, as while a broken link is taken up again, an event is dropped; the
        // battle's own state goes out again once the room is back.
        Log::Warning("Relay: an event raised outside a room is dropped");
        return false;
    }
    const RelayCodec::Bytes bytes = EncodeEvent(content);
    return core.transport->RaiseEvent(code, bytes, send, raise);
}

// Unlike RaiseEvent, this takes the whole parameter table, not just its content, and any sender
// number. The table is copied and encoded, so the caller's stays untouched, and the event keeps
// its place behind those already held.
bool RelayClient::DeliverOfflineEvent(std::uint8_t code, const ByteDict& parameters, std::int32_t sender) {
    ClientCore& core = Core();
    if (!core.offline || !core.handler)
        return false;
    core.Deliver(code, RelayCodec::Encode(Value(std::make_shared<ByteDict>(parameters))), sender);
    return true;
}

bool RelayClient::IsMessageQueueRunning() {
    return Core().queueRunning;
}

// Starting the queue delivers nothing by itself; held events wait for the next Service.
void RelayClient::SetMessageQueueRunning(bool running) {
    Core().queueRunning = running;
}

void RelayClient::SendOutgoingCommands() {
    if (Core().transport && !Core().offline)
        Core().transport->SendOutgoingCommands();
}

void RelayClient::Service() {
    ClientCore& core = Core();
    // Older events go out before the transport can report newer ones. If a handler stops the queue
    // during this, the transport is told so in the same call, because the flag is read afterwards.
    core.FlushHeld();
    if (core.transport && !core.offline)
        core.transport->Service(core, core.queueRunning);
}

std::int32_t RelayClient::Ping() {
    ClientCore& core = Core();
    return core.transport && !core.offline ? core.transport->RoundTripTime() : 0;
}

std::int32_t RelayClient::ServerTimestamp() {
    ClientCore& core = Core();
    // Without a server clock the local one stands in, so callers still get running milliseconds.
    return core.transport && !core.offline ? core.transport->ServerTimestamp() : LocalTickCount();
}

void RelayClient::FetchServerTimestamp() {
    ClientCore& core = Core();
    if (core.transport && !core.offline)
        core.transport->FetchServerTimestamp();
}

// Milliseconds since startup as a wrapping 32-bit number, or 0 while there is no runtime. Compare
// two values by their wrapped difference, not by size, since the sign flips after about 24.9 days.
std::int32_t RelayClient::LocalTickCount() {
    if (Runtime::TryGet() == nullptr)
        return 0;
    const double ms = std::floor(Time::RealTimeSinceStartup() * 1000.0);
    // The steps through 64 and unsigned 32 bits make the value wrap; converting a double too large
    // for the target type directly is undefined. 1.2345 seconds give 1234, and 2147483648 ms give
    // -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(ms)));
}

} // namespace engine
