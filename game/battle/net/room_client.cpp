/*
 * Turns the relay client's state changes into tasks that yield true or false. An operation first
 * registers a watcher on RoomPlugin's state event, then makes its request, and settles its Pending
 * on a deciding state or a refused request. Connection does this for reaching a given master
 * server, which may take several steps. The ConnectToRoomAnd methods chain the two, master server
 * first and room second. Offline mode bypasses the relay for events, which go to RoomPluginServer
 * instead.
 */
#include "game/battle/net/room_client.h"

#include "engine/base/log.h"
#include "engine/base/regex.h"
#include "engine/relay/relay_client.h"
#include "engine/scene/time.h"
#include "game/battle/net/plane_event_code.h"
#include "game/battle/net/room_client_handler.h"
#include "game/battle/net/room_plugin.h"
#include "game/battle/net/room_plugin_server.h"

#include <fmt/format.h>
#include <memory>

namespace Zarn {

namespace {

using engine::RelayClient;
using engine::RelayClientState;

/// One pending operation: its outcome and the watcher to remove once the outcome is known.
struct Pending {
    engine::TaskSource<bool> source;
    RoomClient::StateWatcher watcher;
    engine::Delegate<void(std::vector<engine::Value>)> randomFailed;
    bool done = false;

    void Finish(bool outcome) {
        // More than one signal can try to settle the same operation, for example a state change
        // and a refused request. Only the first outcome counts, and later calls do nothing.
        if (done)
            return;
        done = true;
        // The watchers are removed before the result is set, so a continuation that starts the
        // next operation does not find this one still listening.
        RoomPlugin::OnClientStateChangedEvent.Remove(watcher);
        if (randomFailed.IsSet())
            RoomPlugin::OnRoomRandomJoinFailedEvent.Remove(randomFailed);
        source.SetResult(outcome);
    }
};

/// The room operations' reading of a settled state; none while a step is still under way.
std::optional<bool> RoomOutcome(RelayClientState state) {
    // Only Joined is a success. Being on the master server means that no room was entered, so it
    // counts as a failure here, although Connection treats the same state as its goal. PeerCreated
    // is ambiguous, and the network link decides it: a disconnected link is a failure, anything
    // else is still under way.
    switch (state) {
    case RelayClientState::Joined:
        return true;
    case RelayClientState::Disconnected:
    case RelayClientState::ConnectedToMasterServer:
        return false;
    case RelayClientState::PeerCreated:
        if (RelayClient::NetworkState() == engine::RelayConnectionState::Disconnected)
            return false;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::shared_ptr<Pending> Watch() {
    auto pending = std::make_shared<Pending>();
    // The Pending owns the watcher, so a strong pointer captured in the watcher would make the two
    // keep each other alive. The weak pointer avoids that cycle, which means that someone else
    // must hold the Pending while the operation runs.
    std::weak_ptr<Pending> weak = pending;
    pending->watcher = RoomClient::StateWatcher([weak](RelayClientState state) {
        if (auto p = weak.lock()) {
            if (const auto outcome = RoomOutcome(state))
                p->Finish(*outcome);
        }
    });
    RoomPlugin::OnClientStateChangedEvent.Add(pending->watcher);
    return pending;
}

template <typename Request>
engine::Task<bool> RoomOperation(Request request) {
    // The watcher is in place before the request is made, so a state change raised during the
    // request is not missed.
    auto pending = Watch();
    if (!request())
        pending->Finish(false);
    // The task holds the pending state alive through the watcher's strong copy below.
    auto task = pending->source.GetTask();
    task.Then([pending](engine::Task<bool>) {});
    return task;
}

} // namespace

/// Moves the client onto the requested master server: leaves a room first (as an inactive
/// member), disconnects from another master first, and connects when there is no link.
class RoomClient::Connection {
public:
    Connection(std::string address, std::uint16_t port)
        : _address(std::move(address)), _port(port), _target(fmt::format("{}:{}", _address, port)) {}

    engine::Task<bool> Start(std::shared_ptr<Connection> self) {
        // Tells OnState how to read a Disconnected state: as a planned step when true, as a
        // failure when false.
        _changingMasterServer = false;
        std::weak_ptr<Connection> weak = self;
        _pending = std::make_shared<Pending>();
        _pending->watcher = RoomClient::StateWatcher([weak](RelayClientState state) {
            if (auto c = weak.lock())
                c->OnState(state);
        });
        RoomPlugin::OnClientStateChangedEvent.Add(_pending->watcher);
        auto task = _pending->source.GetTask();
        // The empty continuation exists for its capture: it holds the Connection while the task is
        // open. The watcher has only a weak pointer, and the caller's own pointer ends when
        // ConnectToRoomAsync returns.
        task.Then([self](engine::Task<bool>) {});
        // Begin comes last because it can finish at once, for instance when the client is already
        // on the right master. By then the watcher and the task must exist.
        Begin();
        return task;
    }

private:
    // The address is compared as "address:port" text. In offline mode any master is accepted.
    bool OnMaster() const { return RelayClient::OfflineMode() || RelayClient::MasterServerAddress() == _target; }

    bool Connect() const { return RelayClient::ConnectToMaster(_address, _port, "", ""); }

    void Begin() {
        // Begin takes only the first step from the present state, and OnState carries on from
        // there. A state that fits no branch starts nothing, and the watcher waits for the next
        // change.
        const RelayClientState state = RelayClient::State();
        const auto network = RelayClient::NetworkState();
        if (state == RelayClientState::Joined) {
            if (!RelayClient::LeaveRoom(true))
                _pending->Finish(false);
        } else if (state == RelayClientState::ConnectedToMasterServer) {
            if (OnMaster())
                _pending->Finish(true);
            else
                SwitchMaster();
        } else if (network == engine::RelayConnectionState::Disconnected || state == RelayClientState::PeerCreated ||
                   state == RelayClientState::Disconnected) {
            if (!Connect())
                _pending->Finish(false);
        } else if (state == RelayClientState::Disconnecting) {
            // The last room's link is still closing (a rematch leaves it just before the new room
            // is named): connect once it is closed, as after a change of master server.
            _changingMasterServer = true;
        }
    }

    void SwitchMaster() {
        RelayClient::Disconnect();
        // Marks the coming Disconnected state as intended, so that OnState connects to the target
        // instead of reporting a failure.
        _changingMasterServer = true;
    }

    void OnState(RelayClientState state) {
        // Example for a client in a room on master A that wants master B: Begin leaves the room,
        // ConnectedToMasterServer arrives for A and starts a switch, Disconnected then triggers
        // Connect, and ConnectedToMasterServer for B finishes with true.
        switch (state) {
        case RelayClientState::Joined:
            if (!RelayClient::LeaveRoom(true))
                _pending->Finish(false);
            return;
        case RelayClientState::Disconnected:
            if (!_changingMasterServer) {
                _pending->Finish(false);
                return;
            }
            // The flag is cleared before connecting, so it covers one disconnect only. If the new
            // connection drops as well, the next Disconnected ends the operation with false
            // instead of trying again without end.
            _changingMasterServer = false;
            if (!Connect())
                _pending->Finish(false);
            return;
        case RelayClientState::ConnectedToMasterServer:
            if (OnMaster())
                _pending->Finish(true);
            else
                SwitchMaster();
            return;
        default:
            // The remaining states are steps on the way and are ignored unless the network link
            // itself is gone.
            if (RelayClient::NetworkState() == engine::RelayConnectionState::Disconnected)
                _pending->Finish(false);
            return;
        }
    }

    std::string _address;
    std::uint16_t _port;
    std::string _target;
    std::shared_ptr<Pending> _pending;
};

RoomClient::StateWatcher RoomClient::MonitorClientStateChange(engine::TaskSource<bool> source) {
    auto pending = Watch();
    pending->source = std::move(source);
    return pending->watcher;
}

engine::Task<bool> RoomClient::ConnectToRoomAsync(std::string address, std::uint16_t port) {
    auto connection = std::make_shared<Connection>(std::move(address), port);
    return connection->Start(connection);
}

engine::Task<bool> RoomClient::CreatRoomAsync(std::string roomName, engine::RelayRoomOptions options,
                                              engine::RelayLobby lobby) {
    // The lambda borrows the parameters by reference. This works because neither this method nor
    // RoomOperation is a coroutine, so the request has run before the parameters are destroyed.
    // The other room requests rely on the same thing.
    return RoomOperation([&] { return RelayClient::CreateRoom(roomName, options, lobby); });
}

engine::Task<bool> RoomClient::JoinRoomAsync(std::string roomName) {
    return RoomOperation([&] { return RelayClient::JoinRoom(roomName); });
}

engine::Task<bool> RoomClient::RejoinRoomAsync(std::string roomName, bool rejoinOnly) {
    return RoomOperation([&] {
        return RelayClient::RejoinRoom(roomName, rejoinOnly ? engine::RelayRejoinMode::RejoinOnly
                                                            : engine::RelayRejoinMode::JoinOrRejoin);
    });
}

engine::Task<bool> RoomClient::JoinOrCreateRoom(std::string roomName, engine::RelayRoomOptions options,
                                                engine::RelayLobby lobby) {
    return RoomOperation([&] { return RelayClient::JoinOrCreateRoom(roomName, options, lobby); });
}

engine::Task<bool> RoomClient::JoinRandomRoomAsync(engine::RelayLobby lobby, std::string filter) {
    // A random join can also fail through an event of its own, so this method watches two events
    // instead of using RoomOperation. Whichever reports first settles the task, and Finish removes
    // both watchers.
    auto pending = Watch();
    std::weak_ptr<Pending> weak = pending;
    pending->randomFailed = engine::Delegate<void(std::vector<engine::Value>)>([weak](std::vector<engine::Value>) {
        if (auto p = weak.lock())
            p->Finish(false);
    });
    // The delegate is kept in randomFailed because Finish needs the same one to unregister it.
    RoomPlugin::OnRoomRandomJoinFailedEvent.Add(pending->randomFailed);
    if (!RelayClient::JoinRandomRoom(lobby, filter, engine::RelayMatchmakingMode::FillRoom))
        pending->Finish(false);
    auto task = pending->source.GetTask();
    task.Then([pending](engine::Task<bool>) {});
    return task;
}

bool RoomClient::IsGuidName(const std::string& name) {
    // Accepts hex digits of either case in groups of 8-4-4-4-12. Each brace is optional by itself,
    // so a name with only one of them also matches.
    static const engine::Regex kGuid(
        R"(^\{?[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}\}?$)");
    return kGuid.IsMatch(name);
}

engine::Task<bool> RoomClient::ConnectToRoomAndCreateRoomAsync(std::string address, std::uint16_t port,
                                                               std::string roomName, engine::RelayRoomOptions options,
                                                               engine::RelayLobby lobby) {
    // A client already in a fitting room is done without touching the link. An empty requested
    // name accepts a current room with a GUID name. In any other room the connection step below
    // leaves that room first.
    if (const engine::RelayRoom* room = RelayClient::CurrentRoom(); room != nullptr && RelayClient::InRoom()) {
        if (room->Name() == roomName || (roomName.empty() && IsGuidName(room->Name())))
            co_return true;
    }
    // The parameters are taken by value because this is a coroutine: they live in its frame across
    // the wait and can still be moved into the room request afterwards.
    if (!co_await ConnectToRoomAsync(std::move(address), port))
        co_return false;
    co_return co_await CreatRoomAsync(std::move(roomName), std::move(options), std::move(lobby));
}

engine::Task<bool> RoomClient::ConnectToRoomAndJoinRoomAsync(std::string address, std::uint16_t port,
                                                             std::string roomName) {
    // The join is requested only once the master server is reached; if that fails, no room request
    // is made.
    if (!co_await ConnectToRoomAsync(std::move(address), port))
        co_return false;
    co_return co_await JoinRoomAsync(std::move(roomName));
}

engine::Task<bool> RoomClient::ConnectToRoomAndRejoinRoomAsync(std::string address, std::uint16_t port,
                                                               std::string roomName, bool rejoinOnly) {
    if (!co_await ConnectToRoomAsync(std::move(address), port))
        co_return false;
    co_return co_await RejoinRoomAsync(std::move(roomName), rejoinOnly);
}

engine::Task<bool> RoomClient::ConnectToRoomAndJoinOrCreateRoomAsync(std::string address, std::uint16_t port,
                                                                     std::string roomName,
                                                                     engine::RelayRoomOptions options,
                                                                     engine::RelayLobby lobby) {
    if (!co_await ConnectToRoomAsync(std::move(address), port))
        co_return false;
    co_return co_await JoinOrCreateRoom(std::move(roomName), std::move(options), std::move(lobby));
}

void RoomClient::CreateOfflineRoom(engine::ByteDict roomData, engine::ByteDict unitData) {
    // Offline mode is switched on before the room is created, so that CreateRoom already runs in
    // that mode. Nothing in this method switches it off again.
    RelayClient::SetOfflineMode(true);
    engine::RelayRoomOptions options;
    options.MaxPlayers = 1;
    // Both dictionaries are copied into shared objects and travel as custom room properties, each
    // under its own key.
    options.CustomRoomProperties.Set(kOfflineRoomData, engine::Value(std::make_shared<engine::ByteDict>(roomData)));
    options.CustomRoomProperties.Set(kOfflineUnitData, engine::Value(std::make_shared<engine::ByteDict>(unitData)));
    RelayClient::CreateRoom("", options);
}

void RoomClient::RaiseEvent(std::uint8_t code, const engine::Value& content, bool sendReliable,
                            const engine::RelayRaiseEventOptions& options) {
    if (ShowLog) {
        // A known code is logged by name, as in "[GameOver](67)"; an unknown one such as 5 appears
        // as plain "5".
        engine::Log::Info(fmt::format("RaiseEvent : {} {}\n{}",
                                      PlaneEventCode::CodeToString(code).value_or(std::to_string(code)),
                                      content.ToString(), engine::Time::RealTimeSinceStartup()));
    }
    // Offline, the plugin server is called directly and the method returns, so sendReliable and
    // options have no effect there.
    if (RelayClient::OfflineMode()) {
        RoomPluginServer::OnRaiseEvent(code, content);
        return;
    }
    engine::RelaySendOptions send;
    send.Reliability = sendReliable;
    RelayClient::RaiseEvent(code, content, send, options);
    RoomClientHandler::Inst()->Dispatch();
}

} // namespace Zarn
