#include "services/net/http_server.h"

#include "services/core/log_text.h"
#include "services/net/realtime_link.h"

#include "engine/base/log.h"

#include <boost/asio.hpp>
#include <boost/beast.hpp>
#include <boost/beast/websocket.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <deque>
#include <future>
#include <sstream>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Zarn::Services {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

constexpr auto kReadTimeout = std::chrono::seconds(30);
constexpr auto kTickInterval = std::chrono::seconds(1);
constexpr std::size_t kHeaderLimit = 16 * 1024;
// Long enough for the file handles of closing connections to come back, short enough that a
// waiting client hardly notices.
constexpr auto kAcceptBackOff = std::chrono::milliseconds(250);
// An exception's message may quote what a client sent; more of it is kept than of a name.
constexpr std::size_t kLoggedFailureLimit = 240;

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

struct Route {
    std::string path;
    HttpServer::Handler handler;
    bool prefix = false;
};

/// A share of something limited, given back when the share goes.
class Share {
public:
    Share() = default;
    explicit Share(std::function<void()> giveBack) : _giveBack(std::move(giveBack)) {}
    Share(Share&& other) noexcept : _giveBack(std::exchange(other._giveBack, nullptr)) {}
    Share& operator=(Share&& other) noexcept {
        if (this != &other) {
            Release();
            _giveBack = std::exchange(other._giveBack, nullptr);
        }
        return *this;
    }
    Share(const Share&) = delete;
    Share& operator=(const Share&) = delete;
    ~Share() { Release(); }

    explicit operator bool() const { return static_cast<bool>(_giveBack); }
    void Release() {
        if (auto giveBack = std::exchange(_giveBack, nullptr))
            giveBack();
    }

private:
    std::function<void()> _giveBack;
};

struct Shared {
    std::vector<Route> routes;
    std::string realtimePath;
    RealtimeHandler* realtime = nullptr;
    HttpLimits limits;
    std::unordered_map<std::string, std::size_t> connections;
    std::unordered_set<std::string> crowdedAddresses;
    std::size_t bodyMemory = 0;
    bool bodyMemoryFull = false;

    /// One more connection of a peer address, or nothing when it holds all it may.
    Share Connection(const std::string& address) {
        std::size_t& held = connections[address];
        if (held >= limits.connectionsPerAddress) {
            if (crowdedAddresses.insert(address).second)
                engine::Log::Warning("server: " + address + " holds " + std::to_string(held) +
                                     " connections; refusing more from it");
            return {};
        }
        ++held;
        return Share([this, address] {
            auto it = connections.find(address);
            if (--it->second < limits.connectionsPerAddress)
                crowdedAddresses.erase(address);
            if (it->second == 0)
                connections.erase(it);
        });
    }

    /// Memory for a body of `bytes`, or nothing when the bodies being read hold all there is.
    Share BodyMemory(std::size_t bytes) {
        if (bytes > limits.bodyMemory - std::min(bodyMemory, limits.bodyMemory)) {
            if (!std::exchange(bodyMemoryFull, true))
                engine::Log::Warning("server: the request bodies being read hold " + std::to_string(bodyMemory) +
                                     " bytes; refusing more until they are done");
            return {};
        }
        bodyMemory += bytes;
        return Share([this, bytes] {
            bodyMemory -= bytes;
            if (bodyMemory == 0)
                bodyMemoryFull = false;
        });
    }

    const HttpServer::Handler* Find(const std::string& path) const {
        const Route* best = nullptr;
        for (const Route& route : routes) {
            const bool matches = route.path == path || (route.prefix && path.starts_with(route.path));
            if (matches && (best == nullptr || route.path.size() > best->path.size()))
                best = &route;
        }
        return best ? &best->handler : nullptr;
    }
};

HttpReply JsonError(int status, const std::string& message) {
    HttpReply reply;
    reply.status = status;
    reply.body = "{\"code\":" + std::to_string(status) + ",\"errorMsg\":\"" + message + "\"}";
    return reply;
}

/// One accepted WebSocket connection of the realtime channel.
class WebSocketSession : public RealtimeLink, public std::enable_shared_from_this<WebSocketSession> {
public:
    WebSocketSession(tcp::socket socket, Shared& shared, Share connection)
        : _ws(std::move(socket)), _shared(shared), _connection(std::move(connection)) {}

    void Accept(http::request<http::string_body> request) {
        websocket::permessage_deflate deflate;
        deflate.server_enable = true;
        _ws.set_option(deflate);
        _ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        _ws.read_message_max(_shared.limits.body);
        _ws.async_accept(request, [self = shared_from_this()](beast::error_code error) {
            if (error)
                return;
            self->_open = true;
            self->_shared.realtime->OnOpen(*self);
            self->Read();
        });
    }

    void SendText(std::string text) override {
        if (!_open || _closing)
            return;
        _queue.push_back(std::move(text));
        if (_queue.size() == 1)
            WriteNext();
    }

    void Close(std::uint16_t code, std::string reason) override {
        if (!_open || _closing)
            return;
        _closing = true;
        _closeReason = websocket::close_reason(static_cast<websocket::close_code>(code), beast::string_view(reason));
        if (_queue.empty())
            CloseNow();
    }

private:
    void Read() {
        _ws.async_read(_buffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error) {
                self->Closed();
                return;
            }
            std::string text = beast::buffers_to_string(self->_buffer.data());
            self->_buffer.consume(self->_buffer.size());
            if (!self->_closing)
                self->_shared.realtime->OnText(*self, text);
            self->Read();
        });
    }

    void WriteNext() {
        _ws.text(true);
        _ws.async_write(asio::buffer(_queue.front()),
                        [self = shared_from_this()](beast::error_code error, std::size_t) {
                            self->_queue.pop_front();
                            if (error)
                                return;
                            if (!self->_queue.empty())
                                self->WriteNext();
                            else if (self->_closing)
                                self->CloseNow();
                        });
    }

    void CloseNow() {
        _ws.async_close(_closeReason, [self = shared_from_this()](beast::error_code) {});
    }

    void Closed() {
        if (!_open)
            return;
        _open = false;
        _shared.realtime->OnClosed(*this);
    }

    websocket::stream<beast::tcp_stream> _ws;
    Shared& _shared;
    Share _connection;
    beast::flat_buffer _buffer;
    std::deque<std::string> _queue;
    websocket::close_reason _closeReason;
    bool _open = false;
    bool _closing = false;
};

/// One HTTP connection: requests in turn, until the peer closes or asks to.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(tcp::socket socket, Shared& shared, Share connection, std::string peer)
        : _stream(std::move(socket)), _shared(shared), _connection(std::move(connection)), _peer(std::move(peer)) {}

    /// Reads the header first, and the body only once the memory it announces is granted.
    void Read() {
        _parser.emplace();
        _parser->header_limit(kHeaderLimit);
        _parser->body_limit(_shared.limits.body);
        _stream.expires_after(kReadTimeout);
        http::async_read_header(
            _stream, _buffer, *_parser,
            [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnHeader(error); });
    }

private:
    void OnHeader(beast::error_code error) {
        if (error) {
            OnRead(error);
            return;
        }
        // A chunked body says nothing of its length, so it may take up to the limit.
        const std::size_t announced = _parser->chunked() ? _shared.limits.body : _parser->content_length().value_or(0);
        if (announced > 0) {
            _body = _shared.BodyMemory(announced);
            if (!_body) {
                Write(JsonError(503, "server busy"), false);
                Drain();
                return;
            }
        }
        if (_parser->is_done()) {
            OnRead({});
            return;
        }
        http::async_read(_stream, _buffer, *_parser,
                         [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
    }

    void OnRead(beast::error_code error) {
        if (error == http::error::body_limit) {
            _body.Release();
            Write(JsonError(413, "request too large"), false);
            Drain();
            return;
        }
        if (error)
            return;
        auto request = _parser->release();
        if (websocket::is_upgrade(request)) {
            _body.Release();
            if (_shared.realtime != nullptr && std::string(request.target()) == _shared.realtimePath) {
                _stream.expires_never();
                std::make_shared<WebSocketSession>(_stream.release_socket(), _shared, std::move(_connection))
                    ->Accept(std::move(request));
                return;
            }
            Write(JsonError(404, "no such channel"), false);
            return;
        }
        HttpReply reply = Handle(request);
        _body.Release();
        Write(std::move(reply), request.keep_alive());
    }

    HttpReply Handle(const http::request<http::string_body>& request) {
        HttpRequest plain;
        plain.method = std::string(request.method_string());
        const std::string target(request.target());
        const auto question = target.find('?');
        plain.path = target.substr(0, question);
        plain.query = question == std::string::npos ? std::string() : target.substr(question + 1);
        for (const auto& field : request)
            plain.headers[Lower(field.name_string())] = std::string(field.value());
        plain.body = request.body();
        plain.peer = _peer;
        const HttpServer::Handler* handler = _shared.Find(plain.path);
        if (handler == nullptr)
            return JsonError(404, "no such path");
        try {
            return (*handler)(plain);
        } catch (const std::exception& failure) {
            engine::Log::Error("server: a request failed: " + LogText(failure.what(), kLoggedFailureLimit));
            return JsonError(500, "internal error");
        }
    }

    /// Reads and drops what the peer still sends after a refusal, so that it sees the reply
    /// instead of a reset connection.
    void Drain() {
        _stream.expires_after(kReadTimeout);
        _stream.async_read_some(asio::buffer(_drain),
                                [self = shared_from_this()](beast::error_code error, std::size_t) {
                                    if (!error)
                                        self->Drain();
                                });
    }

    void Write(HttpReply reply, bool keepAlive) {
        auto response = std::make_shared<http::response<http::string_body>>();
        response->version(11);
        response->result(static_cast<http::status>(reply.status));
        response->set(http::field::server, "cloudwing-server");
        response->set(http::field::content_type, reply.contentType);
        for (const auto& [name, value] : reply.headers)
            response->set(name, value);
        response->body() = std::move(reply.body);
        response->keep_alive(keepAlive);
        response->prepare_payload();
        if (reply.breakAfter) {
            WriteBroken(*response, *reply.breakAfter);
            return;
        }
        http::async_write(_stream, *response,
                          [self = shared_from_this(), response, keepAlive](beast::error_code error, std::size_t) {
                              if (error || !keepAlive) {
                                  beast::error_code ignored;
                                  self->_stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
                                  return;
                              }
                              self->Read();
                          });
    }

    // The header and the first bytes of the body, and then the connection closes.
    void WriteBroken(const http::response<http::string_body>& response, std::size_t bodyBytes) {
        std::ostringstream text;
        text << response;
        auto wire = std::make_shared<std::string>(text.str());
        const std::size_t headerEnd = wire->find("\r\n\r\n");
        if (headerEnd != std::string::npos)
            wire->resize(std::min(wire->size(), headerEnd + 4 + bodyBytes));
        asio::async_write(_stream, asio::buffer(*wire),
                          [self = shared_from_this(), wire](beast::error_code, std::size_t) {
                              beast::error_code ignored;
                              self->_stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
                              self->_stream.socket().close(ignored);
                          });
    }

    beast::tcp_stream _stream;
    Shared& _shared;
    Share _connection;
    Share _body;
    std::string _peer;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    std::array<char, 16384> _drain{};
};

} // namespace

struct HttpServer::Impl {
    // First, so that it outlives the sessions that the context still holds when it goes.
    Shared shared;
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    asio::steady_timer tick{io};
    asio::steady_timer acceptBackOff{io};
    std::thread thread;
    unsigned short port = 0;
    bool acceptFailing = false;

    void Accept() {
        acceptor.async_accept(asio::make_strand(io), [this](beast::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted || !acceptor.is_open())
                return;
            if (error) {
                BackOff(error);
                return;
            }
            if (std::exchange(acceptFailing, false))
                engine::Log::Info("server: accepting connections again");
            Admit(std::move(socket));
            Accept();
        });
    }

    // Out of file handles, the failed connection waits in the queue and would fail again at once.
    void BackOff(const beast::error_code& error) {
        if (!std::exchange(acceptFailing, true))
            engine::Log::Warning("server: cannot accept a connection (" + error.message() + "); trying again every " +
                                 std::to_string(kAcceptBackOff.count()) + " ms");
        acceptBackOff.expires_after(kAcceptBackOff);
        acceptBackOff.async_wait([this](beast::error_code waitError) {
            if (!waitError)
                Accept();
        });
    }

    void Admit(tcp::socket socket) {
        beast::error_code error;
        const tcp::endpoint peer = socket.remote_endpoint(error);
        if (error)
            return;
        const std::string address = peer.address().to_string();
        Share connection = shared.Connection(address);
        if (!connection)
            return;
        std::make_shared<HttpSession>(std::move(socket), shared, std::move(connection), address)->Read();
    }

    void Tick() {
        tick.expires_after(kTickInterval);
        tick.async_wait([this](beast::error_code error) {
            if (error)
                return;
            if (shared.realtime != nullptr)
                shared.realtime->OnTick();
            Tick();
        });
    }
};

HttpServer::HttpServer(std::string address, unsigned short port, HttpLimits limits)
    : _address(std::move(address)), _impl(std::make_unique<Impl>()) {
    _impl->port = port;
    _impl->shared.limits = limits;
}

HttpServer::~HttpServer() {
    Stop();
}

void HttpServer::Route(std::string path, Handler handler, bool prefix) {
    _impl->shared.routes.push_back({std::move(path), std::move(handler), prefix});
}

std::vector<std::string> HttpServer::Routes() const {
    std::vector<std::string> paths;
    for (const auto& route : _impl->shared.routes)
        paths.push_back(route.path);
    return paths;
}

void HttpServer::SetRealtime(std::string path, RealtimeHandler* handler) {
    _impl->shared.realtimePath = std::move(path);
    _impl->shared.realtime = handler;
}

void HttpServer::Bind() {
    const tcp::endpoint endpoint(asio::ip::make_address(_address), _impl->port);
    _impl->acceptor.open(endpoint.protocol());
    _impl->acceptor.set_option(asio::socket_base::reuse_address(true));
    _impl->acceptor.bind(endpoint);
    _impl->acceptor.listen(asio::socket_base::max_listen_connections);
    _impl->port = _impl->acceptor.local_endpoint().port();
}

void HttpServer::Serve() {
    _impl->Accept();
    _impl->Tick();
    _impl->thread = std::thread([this] { _impl->io.run(); });
}

void HttpServer::Stop() {
    if (!_impl->thread.joinable())
        return;
    _impl->io.stop();
    _impl->thread.join();
}

unsigned short HttpServer::Port() const {
    return _impl->port;
}

void HttpServer::RunOnServerThread(const std::function<void()>& call) {
    if (!_impl->thread.joinable()) {
        call();
        return;
    }
    std::promise<void> done;
    asio::post(_impl->io, [&] {
        try {
            call();
            done.set_value();
        } catch (...) {
            done.set_exception(std::current_exception());
        }
    });
    done.get_future().get();
}

} // namespace Zarn::Services
