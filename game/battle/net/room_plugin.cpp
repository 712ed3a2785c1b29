/*
 * Drives the relay client once per frame and turns what it reports into the game's own events and
 * calls. Creation configures the client and subscribes the handlers, and destruction removes them
 * again. Each frame services the client, then compares its two states with the last sample and
 * raises a change event for one that differs. Events raised in the room arrive through EventCall,
 * which passes them to the battlefield or to a handler for loading, ending, rematch or change of
 * master. The notification handlers mostly log and forward.
 */
#include "game/battle/net/room_plugin.h"

#include "game/data/config/about.h"

#include "engine/base/formatter.h"
#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "engine/relay/relay_client.h"
#include "engine/scene/game_object.h"
#include "game/battle/field/battlefield_mgr.h"
#include "game/battle/net/custom_types.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/net/plane_event_code.h"
#include "game/battle/net/room_params.h"
#include "game/battle/pvp/pop_page_game_over_versus.h"
#include "game/data/config/game_config.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zarn {

namespace {

using engine::RelayClient;

// Points to the plugin created last; it is null before the first one and after that plugin's
// destruction.
engine::Ref<RoomPlugin> gInstance;

// A code without a name shows as its number, so the log line is never left without one.
std::string EventName(std::uint8_t code) {
    return PlaneEventCode::CodeToString(code).value_or(std::to_string(code));
}

/// Whether the content reads as a table (or tables), which the dispatch log leaves out.
bool IsTableContent(const engine::Value& content) {
    if (content.Type() == engine::ValueType::ByteDict)
        return true;
    const auto list = content.AsList();
    if (!list)
        return false;
    // One item that is not a table makes the whole list loggable. An empty list has no such item
    // and counts as tables, so it stays out of the log.
    for (const engine::Value& item : *list) {
        if (item.Type() != engine::ValueType::ByteDict)
            return false;
    }
    return true;
}

} // namespace

RoomPlugin* RoomPlugin::Instance() {
    return gInstance.Get();
}

// Sets the client up before any handler is subscribed, so the first notification already meets the
// configured client and the registered custom types.
void RoomPlugin::OnObjectCreated() {
    gInstance = this;
    GetGameObject().SetName(kObjectName);
    const RoomParams params = RoomParams::GetParams();
    RelayClient::SetCrcEnabled(params.CrcCheckEnabled);
    RelayClient::SetSendRate(params.SendRate);
    engine::Object::DontDestroyOnLoad(&GetGameObject());
    RelayClient::SetAutoJoinLobby(false);
    RelayClient::SetLogLevel(RoomLogLevel);
    // The level goes to the client before the field is reset on the next line; in the opposite
    // order the client would be given Off whatever had been chosen.
    RelayClient::SetPeerDebugLevel(DebugLevel);
    DebugLevel = engine::RelayPeerDebugLevel::Off;
    ShowLog = false;
    CustomTypes::Register();

    // Each subscription here needs its counterpart in OnObjectDestroyed.
    engine::RelayNotifications& n = RelayClient::Notifications();
    n.Connected += {this, &RoomPlugin::OnConnected};
    n.ConnectedToMaster += {this, &RoomPlugin::OnConnectedToMaster};
    n.ConnectFailed += {this, &RoomPlugin::OnConnectFailed};
    n.ConnectionFailed += {this, &RoomPlugin::OnConnectionFailed};
    n.Disconnected += {this, &RoomPlugin::OnDisconnected};
    n.CustomAuthenticationFailed += {this, &RoomPlugin::OnCustomAuthenticationFailed};
    n.CreatedRoom += {this, &RoomPlugin::OnCreatedRoom};
    n.JoinedRoom += {this, &RoomPlugin::OnJoinedRoom};
    n.LeftRoom += {this, &RoomPlugin::OnLeftRoom};
    n.CreateRoomFailed += {this, &RoomPlugin::OnCreateRoomFailed};
    n.JoinRoomFailed += {this, &RoomPlugin::OnJoinRoomFailed};
    n.JoinRandomFailed += {this, &RoomPlugin::OnJoinRandomFailed};
    n.JoinedLobby += {this, &RoomPlugin::OnJoinedLobby};
    n.LeftLobby += {this, &RoomPlugin::OnLeftLobby};
    n.MasterClientSwitched += {this, &RoomPlugin::OnMasterClientSwitched};
    n.PlayerEnteredRoom += {this, &RoomPlugin::OnPlayerEntered};
    n.PlayerLeftRoom += {this, &RoomPlugin::OnPlayerLeft};
    n.PlayerActivityChanged += {this, &RoomPlugin::OnPlayerActivity};
    // Room events go to one handler that is set and cleared as a whole, unlike the notifications
    // above, which are added and removed one by one.
    RelayClient::SetEventHandler({this, &RoomPlugin::EventCall});
}

// Mirrors the subscriptions of OnObjectCreated one for one. One left out here would keep the relay
// client's notifications bound to an object that is gone.
void RoomPlugin::OnObjectDestroyed() {
    engine::RelayNotifications& n = RelayClient::Notifications();
    n.Connected -= {this, &RoomPlugin::OnConnected};
    n.ConnectedToMaster -= {this, &RoomPlugin::OnConnectedToMaster};
    n.ConnectFailed -= {this, &RoomPlugin::OnConnectFailed};
    n.ConnectionFailed -= {this, &RoomPlugin::OnConnectionFailed};
    n.Disconnected -= {this, &RoomPlugin::OnDisconnected};
    n.CustomAuthenticationFailed -= {this, &RoomPlugin::OnCustomAuthenticationFailed};
    n.CreatedRoom -= {this, &RoomPlugin::OnCreatedRoom};
    n.JoinedRoom -= {this, &RoomPlugin::OnJoinedRoom};
    n.LeftRoom -= {this, &RoomPlugin::OnLeftRoom};
    n.CreateRoomFailed -= {this, &RoomPlugin::OnCreateRoomFailed};
    n.JoinRoomFailed -= {this, &RoomPlugin::OnJoinRoomFailed};
    n.JoinRandomFailed -= {this, &RoomPlugin::OnJoinRandomFailed};
    n.JoinedLobby -= {this, &RoomPlugin::OnJoinedLobby};
    n.LeftLobby -= {this, &RoomPlugin::OnLeftLobby};
    n.MasterClientSwitched -= {this, &RoomPlugin::OnMasterClientSwitched};
    n.PlayerEnteredRoom -= {this, &RoomPlugin::OnPlayerEntered};
    n.PlayerLeftRoom -= {this, &RoomPlugin::OnPlayerLeft};
    n.PlayerActivityChanged -= {this, &RoomPlugin::OnPlayerActivity};
    RelayClient::ClearEventHandler();
    // A newer plugin may have taken the reference over in the meantime; the older one must not
    // reset it then, so the ids are compared first.
    if (gInstance.Id() == Id())
        gInstance.Reset();
}

// The client id is given twice, as the user id of the authentication values and as a parameter
// among those sent with them. LocalClientId reads the first one back, so it returns what was last
// set here.
void RoomPlugin::SetAuth(const std::string& clientId) {
    engine::RelayAuthValues auth;
    auth.AuthType = engine::RelayAuthType::Custom;
    auth.UserId = clientId;
    auth.AddAuthParameter("UserId", clientId);
    auth.AddAuthParameter("Version", GameConfig::Version());
    // Without the about data the VersionCode parameter is left out altogether rather than sent
    // empty.
    if (const auto about = About::Load())
        auth.AddAuthParameter("VersionCode", std::to_string(about->VersionCode));
    auth.AddAuthParameter("GameSymbol", GameConfig::GameSymbol());
    auth.AddAuthParameter("Platform", GameConfig::PlatformName());
    auth.AddAuthParameter("ChannelId", GameConfig::ChannelId());
    // Every region other than China is reported as "Global".
    auth.AddAuthParameter("Region", GameConfig::Region() == ServerRegion::China ? "China" : "Global");
    RelayClient::SetAuthValues(std::move(auth));
}

const std::string& RoomPlugin::LocalClientId() {
    return RelayClient::AuthValues().UserId;
}

// Without a peer the fixed text kNotConnected is returned instead of an address, so callers have
// to compare with it before they use the result as one.
std::string RoomPlugin::MasterServerAddress() {
    if (!RelayClient::HasPeer())
        return kNotConnected;
    return RelayClient::MasterServerAddress();
}

void RoomPlugin::OnFrame() {
    // Service comes first, so a state change it causes is seen by the sampling below in the same
    // frame. A state entered and left again within one call is not seen.
    RelayClient::Service();
    const engine::RelayClientState state = RelayClient::State();
    if (state != _clientState) {
        // The sample is stored before the listeners run, so a later frame in the same state does
        // not raise the event again, even if a listener changes the state.
        _clientState = state;
        OnClientStateChangedEvent.Invoke(state);
    }
    const engine::RelayConnectionState connection = RelayClient::NetworkState();
    if (connection != _connectionState) {
        _connectionState = connection;
        OnConnectionStateChangedEvent.Invoke(connection);
    }
}

// Codes that count only when the room itself sends them. EventCall asks this before it routes
// anything, so the rule also covers codes that go to the battlefield.
bool RoomPlugin::IsRoomOnlyEvent(std::uint8_t code) {
    switch (code) {
    case PlaneEventCode::StartLoadBattlefield:
    case PlaneEventCode::GameOver:
    case PlaneEventCode::ChangeMasterClient:
    case PlaneEventCode::GameOverComplete:
    case PlaneEventCode::Debug:
        return true;
    default:
        return false;
    }
}

// Takes an event through three steps: the sender check for room-only codes, the battlefield's own
// list of codes, and last the handlers of this class. Each of the first two can end the call.
void RoomPlugin::EventCall(std::uint8_t code, const engine::ByteDict& parameters, std::int32_t sender) {
    // An event without custom data goes on with an empty value. The handlers check the type
    // themselves: a start-load is then dropped, while a game over goes on with an empty string.
    const engine::Value* found = parameters.Find(engine::kRelayCustomDataKey);
    const engine::Value content = found ? *found : engine::Value();
    if (ShowLog && code != PlaneEventCode::SerializeData && !IsTableContent(content))
        engine::Log::Info(fmt::format("OnEventCall : {}\n{}", EventName(code), content.ToString()));

    // The room's own plugin sends as actor 0; a member that raises one of its events is refused.
    if (IsRoomOnlyEvent(code) && sender != 0) {
        const engine::RelayRoom* room = RelayClient::CurrentRoom();
        if (room != nullptr && room->GetPlayer(sender) != nullptr) {
            engine::Log::Warning(
                fmt::format("RoomPlugin: {} from player {} dropped: only the room sends it", EventName(code), sender));
            return;
        }
    }

    // A code on the battlefield's list ends here even when there is no battlefield; the event is
    // then dropped. A code placed on that list therefore never reaches the switch below.
    const auto& routed = BattlefieldMgr::BattlefieldEvent();
    if (std::find(routed.begin(), routed.end(), code) != routed.end()) {
        if (BattlefieldMgr::Exist())
            BattlefieldMgr::Inst()->OnEvent(code, content, sender);
        return;
    }
    switch (code) {
    case PlaneEventCode::PrepareToRejoinGroup:
        PrepareToRejoinGroup(content);
        break;
    case PlaneEventCode::StartLoadBattlefield:
        StartLoadBattlefield(content);
        break;
    case PlaneEventCode::GameOver:
        GameOver(content);
        break;
    case PlaneEventCode::Rematch:
        Rematch(content);
        break;
    case PlaneEventCode::ChangeMasterClient:
        ChangeMasterClient(content);
        break;
    case PlaneEventCode::GameOverComplete:
        GameOverComplete(content);
        break;
    // A code that is neither on the battlefield's list nor named above is ignored without a log
    // entry of its own.
    default:
        break;
    }
}

// Content other than a table is ignored, and so is the event when no room manager exists, as there
// is then no group to prepare.
void RoomPlugin::PrepareToRejoinGroup(const engine::Value& content) {
    const auto table = content.AsByteDict();
    if (table && GameRoomMgr::Exist())
        GameRoomMgr::Inst()->PrepareToRejoinGroup(*table);
}

void RoomPlugin::StartLoadBattlefield(const engine::Value& content) {
    const auto table = content.AsByteDict();
    if (!table) {
        engine::Log::Error("RoomPlugin: a start-load event without its room table is dropped");
        return;
    }
    // Loading runs as a routine of the plugin, whose object is marked above to outlive scene
    // changes, and not within the event call itself.
    StartRoutine(GameRoomMgr::Inst()->StartLoadBattlefield(*table));
}

// A string in the content is handed on to CloseGame; anything else becomes an empty string, so a
// game over is carried out whatever its content is.
void RoomPlugin::GameOver(const engine::Value& content) {
    if (GameRoomMgr::Exist())
        StartRoutine(GameRoomMgr::Inst()->CloseGame(content.Is<std::string>() ? content.Get<std::string>() : ""));
}

// The page's handler is static and can be called without a page at hand; only a table is passed
// on.
void RoomPlugin::Rematch(const engine::Value& content) {
    if (const auto table = content.AsByteDict())
        ZarnGUI::PopPage_GameOverVersus::OnRoomRematch(*table);
}

// Acts only on a readable actor number, while connected and in a room. With actor 1 as master, an
// event naming 1 changes nothing and one naming 3 makes 3 the master, provided that 3 is in the
// room.
void RoomPlugin::ChangeMasterClient(const engine::Value& content) {
    const auto actor = content.TryToInt32();
    const engine::RelayRoom* room = RelayClient::CurrentRoom();
    if (!actor || !RelayClient::IsConnected() || room == nullptr || *actor == room->MasterClientId())
        return;
    // The named player may have left before the event arrived; the present master then stays.
    if (room->GetPlayer(*actor) != nullptr)
        RelayClient::SetMasterClient(*actor);
}

// With a string as content this event also does the work of GameOver, so one event can both close
// the game and complete it. The closing routine is started before the battlefield is told.
void RoomPlugin::GameOverComplete(const engine::Value& content) {
    if (content.Is<std::string>())
        GameOver(content);
    if (BattlefieldMgr::Exist())
        BattlefieldMgr::Inst()->GameOverComplete();
}

// Both views are read only during the call, so handlers can pass the temporary strings that
// std::to_string gives them.
void RoomPlugin::Note(std::string_view notification, std::string_view argument) const {
    if (ShowLog)
        engine::Log::Info(fmt::format("RoomPlugin {} {}", notification, argument));
}

void RoomPlugin::OnConnected() {
    Note("OnConnected");
    OnConnectedToRoomEvent.Invoke();
}
void RoomPlugin::OnConnectedToMaster() {
    Note("OnConnectedToMaster");
    OnConnectedToMasterEvent.Invoke();
}
void RoomPlugin::OnConnectFailed(engine::RelayDisconnectCause cause) {
    Note("OnFailedToConnect", std::to_string(static_cast<int>(cause)));
    OnFailedToConnectToRoomEvent.Invoke(cause);
}
void RoomPlugin::OnConnectionFailed(engine::RelayDisconnectCause cause) {
    Note("OnConnectionFail", std::to_string(static_cast<int>(cause)));
    OnConnectionFailEvent.Invoke(cause);
}
void RoomPlugin::OnDisconnected(engine::RelayDisconnectCause cause) {
    Note("OnDisconnected", std::to_string(static_cast<int>(cause)));
    // A lost link must never leave a battle waiting at the load gate.
    if (GameRoomMgr::Exist())
        GameRoomMgr::Inst()->SetCanLoadBattlefield(true);
    // Raised after the gate is opened, so listeners already find loading allowed. The event
    // carries no cause; that appears only in the note above.
    OnDisconnectedFromRoomEvent.Invoke();
}
void RoomPlugin::OnCustomAuthenticationFailed(std::string message) {
    // Logged as an error whether or not ShowLog is set, unlike the notes of the other handlers.
    engine::Log::Error("RoomPlugin OnCustomAuthenticationFailed " + message);
    OnCustomAuthenticationFailedEvent.Invoke(message);
}
void RoomPlugin::OnCreatedRoom() {
    Note("OnCreatedRoom");
    OnCreatedRoomEvent.Invoke();
}
void RoomPlugin::OnJoinedRoom() {
    Note("OnJoinedRoom");
    OnJoinedRoomEvent.Invoke();
}
void RoomPlugin::OnLeftRoom() {
    Note("OnLeftRoom");
    OnLeftRoomEvent.Invoke();
}
void RoomPlugin::OnCreateRoomFailed(std::int16_t code, std::string message) {
    Note("OnCreateRoomFailed", message);
    // The two values travel as one list, the code first and the message second; listeners have to
    // read them by position. The other two failure handlers use the same order.
    OnRoomCreateRoomFailedEvent.Invoke({engine::Value(code), engine::Value(message)});
}
void RoomPlugin::OnJoinRoomFailed(std::int16_t code, std::string message) {
    Note("OnJoinRoomFailed", message);
    OnRoomJoinRoomFailedEvent.Invoke({engine::Value(code), engine::Value(message)});
    // A join that fails back into the state it started from is not seen by the sampling.
    _clientState = RelayClient::State();
    // Raised even when the state equals the last sample. The awaitable joins settle on this event
    // alone, so without it a join that ends where it began would leave its caller waiting. Storing
    // the state first keeps the next frame from reporting it a second time.
    OnClientStateChangedEvent.Invoke(_clientState);
}
void RoomPlugin::OnJoinRandomFailed(std::int16_t code, std::string message) {
    Note("OnJoinRandomFailed", message);
    OnRoomRandomJoinFailedEvent.Invoke({engine::Value(code), engine::Value(message)});
}
void RoomPlugin::OnJoinedLobby() {
    Note("OnJoinedLobby");
    OnJoinedLobbyEvent.Invoke();
}
void RoomPlugin::OnLeftLobby() {
    Note("OnLeftLobby");
    OnLeftLobbyEvent.Invoke();
}
void RoomPlugin::OnMasterClientSwitched(engine::RelayPlayer player) {
    Note("OnMasterClientSwitched", std::to_string(player.ActorNumber));
    OnMasterClientSwitchedEvent.Invoke(player);
}
// Here and in the other player handlers the log shows just the actor number, while the listeners
// receive the whole player.
void RoomPlugin::OnPlayerEntered(engine::RelayPlayer player) {
    Note("OnPlayerEnteredRoom", std::to_string(player.ActorNumber));
    OnRoomPlayerConnectedEvent.Invoke(player);
}
void RoomPlugin::OnPlayerLeft(engine::RelayPlayer player) {
    Note("OnPlayerLeftRoom", std::to_string(player.ActorNumber));
    OnRoomPlayerDisconnectedEvent.Invoke(player);
}
void RoomPlugin::OnPlayerActivity(engine::RelayPlayer player) {
    Note("OnPlayerActivityChanged", std::to_string(player.ActorNumber));
    OnRoomPlayerActivityChangedEvent.Invoke(player);
}

} // namespace Zarn
