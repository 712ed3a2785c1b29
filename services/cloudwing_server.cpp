#include "services/cloudwing_server.h"

#include "services/account/account_service.h"
#include "services/game/game_service.h"
#include "services/net/http_server.h"
#include "services/realtime/realtime_service.h"
#include "services/relay/plugin/battle_desk.h"
#include "services/relay/plugin/battle_room_plugin.h"
#include "services/relay/relay_server.h"
#include "services/server_context.h"
#include "services/state/state_service.h"
#include "services/update/update_service.h"

#include "game/battle/net/plane_event_code.h"
#include "game/battle/net/room_params.h"

#include "engine/base/log.h"

#include <set>

namespace Zarn::Services {

struct CloudwingServer::Services {
    Services(ServerContext& context, const ServerOptions& options)
        : http(options.address, options.port,
               HttpLimits{ServerOptions::kBodyLimit, options.connectionsPerAddress, options.bodyMemory}),
          state(context), account(context), game(context), update(context), realtime(context) {}

    HttpServer http;
    StateService state;
    AccountService account;
    GameService game;
    UpdateService update;
    RealtimeService realtime;
    std::unique_ptr<RelayServer> relay;
    std::unique_ptr<BattleDesk> battleDesk;
};

namespace {

/// The battle room's events that only the room itself raises.
const std::set<std::uint8_t> kRoomOnlyEvents = {PlaneEventCode::StartLoadBattlefield, PlaneEventCode::GameOver,
                                                PlaneEventCode::ChangeMasterClient, PlaneEventCode::GameOverComplete,
                                                PlaneEventCode::Debug};

} // namespace

CloudwingServer::CloudwingServer(ServerOptions options, ServerClock& clock)
    : _options(std::move(options)), _context(std::make_unique<ServerContext>(_options, clock)) {}

CloudwingServer::~CloudwingServer() {
    Stop();
}

void CloudwingServer::Start() {
    _services = std::make_unique<Services>(*_context, _options);
    HttpServer& http = _services->http;
    http.Route("/", [this](const HttpRequest& request) { return _services->state.Handle(request); });
    http.Route("/user/", [this](const HttpRequest& request) { return _services->account.Handle(request); }, true);
    http.Route("/Backstage/", [this](const HttpRequest& request) { return _services->update.Handle(request); }, true);
    http.Route(ServerContext::kGamePath,
               [this](const HttpRequest& request) { return _services->game.Handle(request); });
    http.SetRealtime(ServerContext::kRealtimePath, &_services->realtime);
    _context->SetRealtime(&_services->realtime);
    // Port 0 takes a free one; the addresses the services hand out are known once it is bound.
    http.Bind();
    _options.port = http.Port();
    _context->SetHttpBase(_options.publicHost.empty()
                              ? "http://" + _options.address + ":" + std::to_string(_options.port)
                              : "http://" + _options.publicHost);
    http.Serve();
    StartRelay();
    engine::Log::Info("cloudwing-server: serving on " + HttpBase() + ", data in " + _options.dataFolder);
}

void CloudwingServer::StartRelay() {
    RelayServerOptions relay;
    relay.address = _options.address;
    relay.port = _options.relayPort;
    relay.roomOnlyEvents = kRoomOnlyEvents;
    // The relay's thread asks the realtime channel's thread, where the sessions live. A relay
    // login proves itself with the signature of the user's live realtime login, which the game
    // server issued to that user's own client and nobody else has seen.
    auto loggedIn = [this](const std::string& userId, const std::string& token) {
        bool live = false;
        RunOnServerThread([&] { live = _services->realtime.IsLoggedIn(userId, token); });
        return live;
    };
    // Battle rooms name their referee by the plugin name that the game's room settings give.
    _services->battleDesk = std::make_unique<BattleDesk>(*this);
    BattleRoomPlugin::Register(RoomParams{}.PluginName, *_services->battleDesk);
    _services->relay = std::make_unique<RelayServer>(relay, loggedIn, _context->Roster());
    _services->relay->Start();
    _context->SetRelayAddress(_options.relayHost.empty() ? _options.address : _options.relayHost,
                              _services->relay->Port());
    engine::Log::Info("cloudwing-server: battle rooms on " + _options.address + ":" +
                      std::to_string(_services->relay->Port()) + ", announced as " + _context->RelayHost());
}

void CloudwingServer::Stop() {
    if (!_services)
        return;
    // The relay first: its login checks run on the server's thread.
    if (_services->relay)
        _services->relay->Stop();
    RelayRoomPlugins::Unregister(RoomParams{}.PluginName);
    _services->http.Stop();
    _context->SetRealtime(nullptr);
}

unsigned short CloudwingServer::RelayPort() const {
    return _context->RelayPort();
}

unsigned short CloudwingServer::Port() const {
    return _options.port;
}

std::string CloudwingServer::HttpBase() const {
    return _context->HttpBase();
}

void CloudwingServer::RunOnServerThread(const std::function<void()>& call) {
    _services->http.RunOnServerThread(call);
}

std::vector<std::string> CloudwingServer::HttpRoutes() const {
    return _services->http.Routes();
}

std::size_t CloudwingServer::RealtimeOnlineCount() {
    std::size_t count = 0;
    RunOnServerThread([&] { count = _services->realtime.OnlineCount(); });
    return count;
}

} // namespace Zarn::Services
