#pragma once

#include "services/server_options.h"

#include <memory>
#include <string>
#include <vector>

namespace Zarn::Services {

class ServerClock;
class ServerContext;
class RealtimeService;

/// cloudwing-server as one object: the state, account and game services over HTTP and the
/// realtime channel over WebSocket, all on one address and port, on a thread of their own.
/// The clock is the owner's, so that tests and the walk driver can move it.
///
///   POST /                      the server state
///   POST /user/...              the account service
///   POST /KQ3V27/index.php      the game server
///   /Backstage/...              the update service
///   GET  /realtime (upgrade)    the realtime channel
///   UDP  relay port (5055)      the battle rooms' relay, over ENet
class CloudwingServer {
public:
    CloudwingServer(ServerOptions options, ServerClock& clock);
    ~CloudwingServer();

    /// Binds and serves; throws when the address is taken or cannot be bound.
    void Start();
    void Stop();

    unsigned short Port() const;
    /// The battle rooms' relay port (5055 unless the options say otherwise).
    unsigned short RelayPort() const;
    /// "http://address:port".
    std::string HttpBase() const;
    ServerContext& Context() { return *_context; }
    /// Runs a call on the server's thread, where the services' state lives.
    void RunOnServerThread(const std::function<void()>& call);
    std::size_t RealtimeOnlineCount();
    /// The HTTP paths routed to its services, in order.
    std::vector<std::string> HttpRoutes() const;

private:
    void StartRelay();

    struct Services;
    ServerOptions _options;
    std::unique_ptr<ServerContext> _context;
    std::unique_ptr<Services> _services;
};

} // namespace Zarn::Services
