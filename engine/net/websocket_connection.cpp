#include "engine/net/websocket_connection.h"

#include "engine/net/http_transport.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ws = beast::websocket;
using tcp = asio::ip::tcp;

namespace {
std::atomic<int> gConnecting{0};
}

// Everything the link's thread touches; shared with the handlers' completions, so that it lives
// until the last of them has run.
struct WebSocketConnection::Impl : std::enable_shared_from_this<Impl> {
    std::string url;
    std::string host, port, target;
    // Optional, so that the destructor can end them in order: the socket and resolver first, then
    // the context, whose handlers still pending hold this record.
    std::optional<asio::io_context> io{std::in_place};
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread thread;
    std::unique_ptr<ws::stream<beast::tcp_stream>> stream;
    std::optional<tcp::resolver> resolver{std::in_place, *io};
    // Each read gets a large piece of fresh room. When a compressed message's input is used up but
    // its last long back-references are still being written out (a message that mostly repeats
    // the one before it) and the room runs out, the stream feeds the end-of-message block to the
    // inflater a second time, and the next message fails with "invalid stored block length". With
    // room to spare, the end of a message is always taken in one go.
    static constexpr std::size_t kReadRoom = 256 * 1024;
    std::vector<char> room = std::vector<char>(kReadRoom);
    std::string incoming;
    std::deque<std::string> outbox;
    std::atomic<ReadyState> state{ReadyState::Closed};
    mutable std::mutex handlersMutex;
    Handlers handlers;
    bool closeReported = false;
    std::atomic<bool> counted{false};

    // Any thread: the count of connecting links follows the state.
    void SetState(ReadyState next) {
        const bool connecting = next == ReadyState::Connecting;
        if (counted.exchange(connecting) != connecting)
            gConnecting += connecting ? 1 : -1;
        state = next;
    }

    // Any thread: claims a closed link for a new connection. A link that connects, is open or
    // closes keeps its stream, on which its handshake or its reads still run.
    bool BeginConnecting() {
        ReadyState closed = ReadyState::Closed;
        if (!state.compare_exchange_strong(closed, ReadyState::Connecting))
            return false;
        if (!counted.exchange(true))
            ++gConnecting;
        return true;
    }

    Handlers Current() const {
        std::lock_guard lock(handlersMutex);
        return handlers;
    }

    bool ParseUrl() {
        std::string_view rest = url;
        if (!rest.starts_with("ws://"))
            return false;
        rest.remove_prefix(5);
        const auto slash = rest.find('/');
        std::string_view authority = rest.substr(0, slash);
        target = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
        const auto colon = authority.rfind(':');
        if (colon == std::string_view::npos || authority.ends_with(']')) {
            host = std::string(authority);
            port = "80";
        } else {
            host = std::string(authority.substr(0, colon));
            port = std::string(authority.substr(colon + 1));
        }
        if (host.starts_with('[') && host.ends_with(']'))
            host = host.substr(1, host.size() - 2);
        return !host.empty();
    }

    void Fail(const std::string& message) {
        if (const auto h = Current(); h.onError)
            h.onError(message);
        ReportClose(1006, "", false);
    }

    void ReportClose(int code, const std::string& reason, bool clean) {
        if (closeReported)
            return;
        closeReported = true;
        SetState(ReadyState::Closed);
        outbox.clear();
        if (const auto h = Current(); h.onClose)
            h.onClose(code, reason, clean);
    }

    void Start() {
        closeReported = false;
        incoming.clear();
        SetState(ReadyState::Connecting);
        stream = std::make_unique<ws::stream<beast::tcp_stream>>(asio::make_strand(*io));
        ws::permessage_deflate deflate;
        deflate.client_enable = true;
        stream->set_option(deflate);
        auto self = shared_from_this();
        resolver->async_resolve(host, port, [self](beast::error_code ec, tcp::resolver::results_type results) {
            if (ec)
                return self->Fail(ec.message());
            beast::get_lowest_layer(*self->stream).expires_after(std::chrono::seconds(15));
            beast::get_lowest_layer(*self->stream)
                .async_connect(results, [self](beast::error_code ec, const tcp::endpoint&) {
                    if (ec)
                        return self->Fail(ec.message());
                    beast::get_lowest_layer(*self->stream).expires_never();
                    self->stream->set_option(ws::stream_base::timeout::suggested(beast::role_type::client));
                    self->stream->async_handshake(self->host, self->target, [self](beast::error_code ec) {
                        if (ec)
                            return self->Fail(ec.message());
                        self->SetState(ReadyState::Open);
                        if (const auto h = self->Current(); h.onOpen)
                            h.onOpen();
                        self->Read();
                        self->Flush();
                    });
                });
        });
    }

    void Read() {
        auto self = shared_from_this();
        stream->async_read_some(asio::buffer(room), [self](beast::error_code ec, std::size_t n) {
            if (ec) {
                self->incoming.clear();
                const auto& reason = self->stream->reason();
                if (ec == ws::error::closed)
                    return self->ReportClose(reason.code, std::string(reason.reason.c_str()), true);
                if (reason.code != ws::close_code::none)
                    return self->ReportClose(reason.code, std::string(reason.reason.c_str()), false);
                return self->ReportClose(1006, ec.message(), false);
            }
            self->incoming.append(self->room.data(), n);
            if (self->stream->is_message_done()) {
                std::string text = std::move(self->incoming);
                self->incoming.clear();
                if (const auto h = self->Current(); h.onMessage)
                    h.onMessage(text);
            }
            self->Read();
        });
    }

    void Flush() {
        if (outbox.empty() || state != ReadyState::Open)
            return;
        auto self = shared_from_this();
        stream->text(true);
        stream->async_write(asio::buffer(outbox.front()), [self](beast::error_code ec, std::size_t) {
            if (!self->outbox.empty())
                self->outbox.pop_front();
            if (ec) {
                self->outbox.clear();
                return;
            }
            self->Flush();
        });
    }
};

WebSocketConnection::WebSocketConnection(std::string url) : _impl(std::make_shared<Impl>()) {
    _impl->url = std::move(url);
    _impl->work.emplace(_impl->io->get_executor());
    _impl->thread = std::thread([impl = _impl.get()] { impl->io->run(); });
}

WebSocketConnection::~WebSocketConnection() {
    SetHandlers({});
    // No closing handshake is waited for: the link just ends with its socket.
    _impl->work.reset();
    _impl->io->stop();
    if (_impl->thread.joinable())
        _impl->thread.join();
    _impl->stream.reset();
    _impl->resolver.reset();
    _impl->io.reset();
    _impl->SetState(ReadyState::Closed);
}

int WebSocketConnection::ConnectingCount() {
    return gConnecting.load();
}

const std::string& WebSocketConnection::Url() const {
    return _impl->url;
}

void WebSocketConnection::SetHandlers(Handlers handlers) {
    std::lock_guard lock(_impl->handlersMutex);
    _impl->handlers = std::move(handlers);
}

void WebSocketConnection::ConnectAsync() {
    if (!HttpTransport::AllowsAddress(_impl->url) || !_impl->ParseUrl()) {
        asio::post(*_impl->io, [impl = _impl] { impl->Fail("the address " + impl->url + " is refused"); });
        return;
    }
    if (!_impl->BeginConnecting())
        return;
    asio::post(*_impl->io, [impl = _impl] { impl->Start(); });
}

void WebSocketConnection::Send(std::string text) {
    asio::post(*_impl->io, [impl = _impl, text = std::move(text)]() mutable {
        if (impl->state != ReadyState::Open)
            return;
        impl->outbox.push_back(std::move(text));
        if (impl->outbox.size() == 1)
            impl->Flush();
    });
}

void WebSocketConnection::Close(std::optional<int> code) {
    asio::post(*_impl->io, [impl = _impl, code] {
        if (!impl->stream || impl->state == ReadyState::Closed || impl->state == ReadyState::Closing)
            return;
        if (impl->state == ReadyState::Connecting) {
            beast::get_lowest_layer(*impl->stream).close();
            return;
        }
        impl->state = ReadyState::Closing;
        ws::close_reason reason;
        if (code)
            reason.code = static_cast<std::uint16_t>(*code);
        impl->stream->async_close(reason, [impl](beast::error_code) {
            // The read loop sees the close and reports it.
            beast::get_lowest_layer(*impl->stream).close();
        });
    });
}

WebSocketConnection::ReadyState WebSocketConnection::State() const {
    return _impl->state;
}

} // namespace engine
