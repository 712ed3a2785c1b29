#pragma once

#include "services/net/http_message.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Zarn::Services {

class RealtimeHandler;

/// The server's sockets: HTTP/1.1 with keep-alive, and WebSocket upgrades on one path handed to
/// the realtime service. Everything runs on one thread of its own, so the services behind it
/// need no locks. A request whose body is over the limit is answered 413 and never reaches a
/// handler; a path with no route is answered 404.
class HttpServer {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    HttpServer(std::string address, unsigned short port, std::size_t bodyLimit);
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
