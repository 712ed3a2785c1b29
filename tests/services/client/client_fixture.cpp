/*
 * Logs a guest in for the client tests and runs a small HTTP server that gives one fixed reply.
 * The constructor has the port known before its thread starts, and the destructor ends that thread
 * by closing the listener. The thread and the test share the last request under a mutex.
 */
#include "services/client/client_fixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace client_test {

std::string ClientTest::GuestAccountLogin(const std::string& deviceId) {
    std::optional<Zarn::AccountResult> result;
    Accounts().ThirdPartLogin(deviceId, "Guest", true, false, [&](const Zarn::AccountResult& r) { result = r; });
    EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(result && result->Success());
    // EXPECT does not stop the function, so a missing answer must be caught before result is
    // dereferenced.
    if (!result)
        return {};
    Zarn::Identifys::SetUserId(result->userId);
    Zarn::Identifys::SetThirdPartAccountId("Guest", deviceId);
    return result->userId;
}

CannedHttpServer::CannedHttpServer(std::string reply)
    : _address(testing_support::OwnLoopbackAddress()), _reply(std::move(reply)) {
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    ::inet_pton(AF_INET, _address.c_str(), &address.sin_addr);
    // Port 0 lets the system choose a free port, which getsockname reads back below.
    address.sin_port = 0;
    ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::listen(_listener, 4);
    socklen_t length = sizeof(address);
    ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Serve(); });
}

CannedHttpServer::~CannedHttpServer() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    ::shutdown(_listener, SHUT_RDWR);
    ::close(_listener);
    // Shutting the listener down makes the waiting accept fail, so Serve returns and the join can
    // end.
    _thread.join();
}

std::string CannedHttpServer::Url() const {
    return "http://" + _address + ":" + std::to_string(_port) + "/";
}

std::string CannedHttpServer::LastRequest() {
    std::lock_guard lock(_mutex);
    return _lastRequest;
}

void CannedHttpServer::Serve() {
    while (true) {
        const int connection = ::accept(_listener, nullptr, nullptr);
        if (connection < 0)
            return;
        std::string request;
        char buffer[4096];
        // Headers, then as many body bytes as "Content-Length" says.
        while (true) {
            const auto header = request.find("\r\n\r\n");
            if (header != std::string::npos) {
                const auto at = request.find("Content-Length: ");
                // "Content-Length: " is 16 characters long, and stoul stops at the line's end.
                // With the blank line at 100 and a length of 20, the request is complete at 124
                // bytes.
                const std::size_t length = at == std::string::npos ? 0 : std::stoul(request.substr(at + 16));
                if (request.size() >= header + 4 + length)
                    break;
            }
            const auto got = ::recv(connection, buffer, sizeof(buffer), 0);
            // The peer closed or the read failed; what came so far is kept as the request.
            if (got <= 0)
                break;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        {
            // Stored before the reply goes out, so a client that has its reply can already look
            // the request up.
            std::lock_guard lock(_mutex);
            _lastRequest = request;
        }
        ::send(connection, _reply.data(), _reply.size(), MSG_NOSIGNAL);
        ::shutdown(connection, SHUT_RDWR);
        ::close(connection);
    }
}

} // namespace client_test
