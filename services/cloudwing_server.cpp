#include "services/cloudwing_server.h"

#include "services/account/account_service.h"
#include "services/game/game_service.h"
#include "services/net/http_server.h"
#include "services/realtime/realtime_service.h"
#include "services/server_context.h"
#include "services/state/state_service.h"
#include "services/update/update_service.h"

#include "engine/base/log.h"

namespace Zarn::Services {

struct CloudwingServer::Services {
    Services(ServerContext& context, const ServerOptions& options)
        : http(options.address, options.port, ServerOptions::kBodyLimit), state(context), account(context),
          game(context), update(context), realtime(context) {}

    HttpServer http;
    StateService state;
    AccountService account;
    GameService game;
    UpdateService update;
    RealtimeService realtime;
};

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
    // Port 0 takes a free one; the addresses the services hand out are known once it is bound.
    http.Bind();
    _options.port = http.Port();
    _context->SetHttpBase(_options.publicHost.empty()
                              ? "http://" + _options.address + ":" + std::to_string(_options.port)
                              : "http://" + _options.publicHost);
    http.Serve();
    engine::Log::Info("cloudwing-server: serving on " + HttpBase() + ", data in " + _options.dataFolder);
}

void CloudwingServer::Stop() {
    if (_services)
        _services->http.Stop();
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

std::size_t CloudwingServer::RealtimeOnlineCount() {
    std::size_t count = 0;
    RunOnServerThread([&] { count = _services->realtime.OnlineCount(); });
    return count;
}

} // namespace Zarn::Services
