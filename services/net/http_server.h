#pragma once

#include "services/net/http_message.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Zarn::Services {

class RealtimeHandler;

/// What the server lets its peers hold at once.
struct HttpLimits {
    /// One request's body, and one message of the realtime channel.
    std::size_t body = 0;
    /// The connections (HTTP and realtime alike) that one peer address may hold open.
    std::size_t connectionsPerAddress = 0;
    /// The bodies being read at once, all connections together, counted by the length that
    /// each request announces.
    std::size_t bodyMemory = 0;
};

/// The server's sockets: HTTP/1.1 with keep-alive, and WebSocket upgrades on one path handed to
/// the realtime service. Everything runs on one thread of its own, so the services behind it
/// need no locks. A request whose body is over the limit is answered 413 and never reaches a
/// handler; a path with no route is answered 404. A peer address at its limit of connections
/// has a new one closed at once; a body that would take the bodies being read past their memory
/// is answered 503 before any of it is read. When accepting fails (the process is out of file
/// handles, say), the failure is logged and accepting is tried again a moment later, for as
/// long as the server runs.
class HttpServer {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    HttpServer(std::string address, unsigned short port, HttpLimits limits);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    /// Requests whose path equals `path`, or, with `prefix`, starts with it.
    void Route(std::string path, Handler handler, bool prefix = false);
    void SetRealtime(std::string path, RealtimeHandler* handler);
    /// The routed paths, in the order they were given.
    std::vector<std::string> Routes() const;

    /// Binds and starts serving; throws when the address cannot be bound.
    void Start() {
        Bind();
        Serve();
    }
    /// Binds the address, so that the port is known before anything is served.
    void Bind();
    /// Serves on the thread of its own.
    void Serve();
    void Stop();
    /// The bound port (useful when started on port 0).
    unsigned short Port() const;
    const std::string& Address() const { return _address; }
    /// Runs a call on the server's thread and waits for it.
    void RunOnServerThread(const std::function<void()>& call);

private:
    struct Impl;
    std::string _address;
    std::unique_ptr<Impl> _impl;
};

} // namespace Zarn::Services
