// What a peer sends the server's HTTP port: the bytes of one connection, which may hold a request,
// several pipelined ones, a half-sent body, a WebSocket upgrade followed by frames, or nothing a
// parser would call HTTP. They are written to a real server of this process's own over loopback,
// and the connection is finished from this side. Whatever they hold, the server answers in HTTP or
// not at all, closes the connection once the peer is done, keeps every log line on one line, and
// still answers the next connection.

#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "fuzz/fuzz_check.h"
#include "services/cloudwing_server.h"
#include "services/core/server_clock.h"
#include "services/server_options.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// How long the server may take to close a connection its peer has finished with; twice this,
// with a second try, stays within the fuzzer's limit of ten seconds an input.
constexpr auto kCloseWait = std::chrono::seconds(4);

cw_fuzz::ScratchFolder data("cw_fuzz_http_request");
Zarn::Services::ServerClock serverClock;
std::unique_ptr<Zarn::Services::CloudwingServer> server;
std::string serverAddress;
std::atomic<bool> brokenLogLine = false;

/// Sends `bytes` on a new connection, finishes it, and returns what came back until the server
/// closed it; `closed` tells whether it did within the wait.
std::string Exchange(const std::string& bytes, bool& closed) {
    closed = false;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    cw_fuzz::Check(fd >= 0, "no socket");
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(server->Port());
    ::inet_pton(AF_INET, serverAddress.c_str(), &target.sin_addr);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
        ::close(fd);
        return {};
    }
    // The server may close while there is still input to send; what it answered is read below.
    for (std::size_t sent = 0; sent < bytes.size();) {
        const ssize_t wrote = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0)
            break;
        sent += static_cast<std::size_t>(wrote);
    }
    ::shutdown(fd, SHUT_WR);
    std::string reply;
    const auto deadline = Clock::now() + kCloseWait;
    while (Clock::now() < deadline) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 50) <= 0)
            continue;
        char chunk[8192];
        const ssize_t read = ::recv(fd, chunk, sizeof chunk, 0);
        if (read <= 0) {
            closed = true;
            break;
        }
        reply.append(chunk, static_cast<std::size_t>(read));
    }
    ::close(fd);
    return reply;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    engine::Log::AddListener([](const engine::LogEntry& entry) {
        if (entry.message.find_first_of("\r\n") != std::string::npos)
            brokenLogLine = true;
    });
    setenv(engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR, 0);
    const auto pid = static_cast<unsigned>(getpid());
    Zarn::Services::ServerOptions options;
    options.address = "127." + std::to_string(1 + (pid >> 16) % 254) + "." + std::to_string((pid >> 8) & 0xFF) + "." +
                      std::to_string(pid & 0xFF);
    serverAddress = options.address;
    options.port = 0;
    options.relayPort = 0;
    options.dataFolder = data.Path().string();
    server = std::make_unique<Zarn::Services::CloudwingServer>(options, serverClock);
    server->Start();
    // The server stops before the registries that its start filled go at exit.
    std::atexit([] { server.reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    bool closed = false;
    std::string reply = Exchange(bytes, closed);
    // A machine busy elsewhere (a disk slow to sync, say) can stall the server for a while; a
    // connection really left open is left open a second time too.
    if (!closed) {
        std::fprintf(stderr, "the server was slow to close a connection; trying the input again\n");
        reply = Exchange(bytes, closed);
    }
    cw_fuzz::Check(closed, "the server kept a connection open after its peer was done");
    cw_fuzz::Check(reply.empty() || reply.starts_with("HTTP/1.1 "), "the server answered something other than HTTP");
    cw_fuzz::Check(!brokenLogLine, "a log line holds a line break");

    const std::string request = "POST / HTTP/1.1\r\nHost: fuzz\r\nContent-Type: application/json\r\n"
                                "Content-Length: 24\r\nConnection: close\r\n\r\n{\"cmd\":\"GetServerState\"}";
    std::string probe = Exchange(request, closed);
    if (!probe.starts_with("HTTP/1.1 200 ")) {
        std::fprintf(stderr, "the server did not answer in time (%zu bytes, closed: %d); asking again\n", probe.size(),
                     closed ? 1 : 0);
        probe = Exchange(request, closed);
    }
    cw_fuzz::Check(probe.starts_with("HTTP/1.1 200 "), "the server stopped answering");
    return 0;
}
