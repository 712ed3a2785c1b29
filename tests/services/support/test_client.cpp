/*
 * Implements the tests' HTTP and WebSocket clients on Boost.Beast. HttpPost and HttpGet build a
 * request and pass it to Exchange, which opens a new connection for each one and blocks until the
 * reply is read. TestSocket keeps one connection; it connects and writes synchronously but reads
 * asynchronously, so that Receive can give up after a wait. Its io_context runs only inside
 * Receive, on the caller's thread.
 */
#include "services/support/test_client.h"

#include <boost/asio.hpp>
#include <boost/beast.hpp>
#include <boost/beast/websocket.hpp>

#include <algorithm>
#include <cctype>

namespace testing_support {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

constexpr auto kTimeout = std::chrono::seconds(10);

HttpResult Exchange(const std::string& address, unsigned short port, http::request<http::string_body> request) {
    asio::io_context io;
    beast::tcp_stream stream(io);
    stream.expires_after(kTimeout);
    stream.connect(tcp::endpoint(asio::ip::make_address(address), port));
    request.version(11);
    request.set(http::field::host, address);
    // Derives Content-Length from the body, so the body must be set before this point.
    request.prepare_payload();
    // A server may refuse a body before it has all of it; its reply still follows.
    beast::error_code writeError;
    http::write(stream, request, writeError);
    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    // 64 << 20 is 67,108,864 bytes (64 MiB), above Beast's default limit for responses; a larger
    // body makes the read throw.
    parser.body_limit(64 << 20);
    http::read(stream, buffer, parser);
    auto response = parser.release();
    HttpResult result;
    result.status = static_cast<int>(response.result_int());
    for (const auto& field : response) {
        std::string name(field.name_string());
        // Lower-cased so that tests find a header however the server spells it. When a name comes
        // twice, the last value stays. The unsigned char parameter matters because tolower is
        // undefined for negative values.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        result.headers[name] = std::string(field.value());
    }
    result.body = response.body();
    // The server may have closed its side already, which is no failure once the reply is read.
    beast::error_code ignored;
    stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
    return result;
}

} // namespace

HttpResult HttpPost(const std::string& address, unsigned short port, const std::string& path, const std::string& body,
                    const std::map<std::string, std::string>& headers) {
    http::request<http::string_body> request{http::verb::post, path, 11};
    // Set before the caller's headers, and `set` replaces, so a test can send another content
    // type. Host is the other way round: Exchange sets it last.
    request.set(http::field::content_type, "application/json");
    for (const auto& [name, value] : headers)
        request.set(name, value);
    request.body() = body;
    return Exchange(address, port, std::move(request));
}

HttpResult HttpGet(const std::string& address, unsigned short port, const std::string& target,
                   const std::map<std::string, std::string>& headers) {
    http::request<http::string_body> request{http::verb::get, target, 11};
    for (const auto& [name, value] : headers)
        request.set(name, value);
    return Exchange(address, port, std::move(request));
}

// `io` must stay first: the stream is built on it and has to be destroyed before it.
struct TestSocket::Impl {
    asio::io_context io;
    websocket::stream<beast::tcp_stream> ws{io};
    beast::flat_buffer buffer;
};

TestSocket::TestSocket(const std::string& address, unsigned short port, const std::string& path)
    : _impl(std::make_unique<Impl>()) {
    beast::get_lowest_layer(_impl->ws).expires_after(kTimeout);
    beast::get_lowest_layer(_impl->ws).connect(tcp::endpoint(asio::ip::make_address(address), port));
    // Lifts the expiry set for connecting, which would otherwise carry over to the asynchronous
    // reads; Receive limits those by its own wait.
    beast::get_lowest_layer(_impl->ws).expires_never();
    websocket::permessage_deflate deflate;
    deflate.client_enable = true;
    // Has to come before the handshake, where the compression extension is negotiated.
    _impl->ws.set_option(deflate);
    _impl->ws.handshake(address, path);
}

// Closes the TCP socket without a WebSocket close frame, so the server sees the link drop.
TestSocket::~TestSocket() {
    beast::error_code ignored;
    beast::get_lowest_layer(_impl->ws).socket().close(ignored);
}

void TestSocket::Send(const std::string& text) {
    _impl->ws.text(true);
    _impl->ws.write(asio::buffer(text));
}

std::optional<std::string> TestSocket::Receive(std::chrono::milliseconds wait) {
    if (_closeCode != 0)
        return std::nullopt;
    std::optional<std::string> text;
    bool done = false;
    _impl->ws.async_read(_impl->buffer, [&](beast::error_code error, std::size_t) {
        done = true;
        if (error) {
            // Other errors, such as a dropped connection or the cancel below, leave the close code
            // alone; the caller gets an empty result either way.
            if (error == websocket::error::closed)
                _closeCode = static_cast<std::uint16_t>(_impl->ws.reason().code);
            return;
        }
        text = beast::buffers_to_string(_impl->buffer.data());
        // Without this the next message would be appended: "a" and then "b" would be returned as
        // "a" and "ab".
        _impl->buffer.consume(_impl->buffer.size());
    });
    // A context that has run out of work stays stopped, so without the restart a second Receive
    // would return at once without reading.
    _impl->io.restart();
    _impl->io.run_for(wait);
    if (!done) {
        // The read is abandoned with the socket; this client is not used after a silent wait.
        beast::error_code ignored;
        // The handler refers to locals of this call, so it must run before they go. The cancel
        // makes the pending read complete with an error, and run() returns once that is done.
        beast::get_lowest_layer(_impl->ws).socket().cancel(ignored);
        _impl->io.restart();
        _impl->io.run();
    }
    return text;
}

} // namespace testing_support
