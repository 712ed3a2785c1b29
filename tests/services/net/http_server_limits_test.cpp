#include "services/server_options.h"
#include "services/support/test_server.h"

#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using testing_support::TestServer;
using Clock = std::chrono::steady_clock;

/// A TCP connection to the server that the test writes raw bytes to, from a source address of
/// its choice.
class RawConnection {
public:
    RawConnection(const std::string& address, unsigned short port, const std::string& from = {}) {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (!from.empty()) {
            sockaddr_in source{};
            source.sin_family = AF_INET;
            ::inet_pton(AF_INET, from.c_str(), &source.sin_addr);
            ::bind(_fd, reinterpret_cast<sockaddr*>(&source), sizeof source);
        }
        sockaddr_in target{};
        target.sin_family = AF_INET;
        target.sin_port = htons(port);
        ::inet_pton(AF_INET, address.c_str(), &target.sin_addr);
        _connected = ::connect(_fd, reinterpret_cast<sockaddr*>(&target), sizeof target) == 0;
    }
    ~RawConnection() { ::close(_fd); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return _connected; }
    void Send(const std::string& bytes) {
        ASSERT_EQ(::send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
    }

    /// What the server sent before `wait` ran out or it closed the connection; "closed" is set
    /// when it closed.
    std::string Receive(std::chrono::milliseconds wait, bool* closed = nullptr) {
        std::string got;
        const auto deadline = Clock::now() + wait;
        while (Clock::now() < deadline) {
            pollfd ready{_fd, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (::poll(&ready, 1, static_cast<int>(std::max<long>(left.count(), 1))) <= 0)
                continue;
            char chunk[4096];
            const ssize_t read = ::recv(_fd, chunk, sizeof chunk, 0);
            if (read <= 0) {
                if (closed != nullptr)
                    *closed = true;
                break;
            }
            got.append(chunk, static_cast<std::size_t>(read));
            if (closed == nullptr && got.find("\r\n\r\n") != std::string::npos)
                break;
        }
        return got;
    }

private:
    int _fd = -1;
    bool _connected = false;
};

std::string Post(const std::string& path, std::size_t length) {
    return "POST " + path +
           " HTTP/1.1\r\nHost: test\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(length) +
           "\r\n\r\n";
}

std::string StatusLine(const std::string& reply) {
    return reply.substr(0, reply.find("\r\n"));
}

TEST(HttpServerLimits, AnAddressHoldsOnlyItsShareOfConnections) {
    TestServer server([](Zarn::Services::ServerOptions& options) { options.connectionsPerAddress = 3; });
    engine::LogCapture log;
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 3; ++i)
        held.push_back(std::make_unique<RawConnection>(server.Address(), server.Port()));
    // The fourth is closed at once; another address is still served.
    RawConnection extra(server.Address(), server.Port());
    bool closed = false;
    extra.Receive(std::chrono::milliseconds(3000), &closed);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "refusing more from it"));
    RawConnection elsewhere(server.Address(), server.Port(), "127.0.0.2");
    elsewhere.Send("GET /nothing HTTP/1.1\r\nHost: test\r\n\r\n");
    EXPECT_EQ(StatusLine(elsewhere.Receive(std::chrono::milliseconds(3000))), "HTTP/1.1 404 Not Found");

    // One closed, one more fits again.
    held.pop_back();
    const auto deadline = Clock::now() + std::chrono::seconds(3);
    std::string status;
    while (status.empty() && Clock::now() < deadline) {
        RawConnection again(server.Address(), server.Port());
        again.Send("GET /nothing HTTP/1.1\r\nHost: test\r\n\r\n");
        status = StatusLine(again.Receive(std::chrono::milliseconds(500)));
    }
    EXPECT_EQ(status, "HTTP/1.1 404 Not Found");
}

TEST(HttpServerLimits, HalfSentBodiesHoldNoMoreThanTheirShareOfMemory) {
    constexpr std::size_t kMemory = 64 * 1024;
    TestServer server([](Zarn::Services::ServerOptions& options) { options.bodyMemory = kMemory; });
    const std::string body = R"({"phoneNumber":"5550123","password":"secret-one"})" + std::string(40000, ' ');

    RawConnection slow(server.Address(), server.Port());
    slow.Send(Post("/user/login", body.size()) + body.substr(0, 100));
    RawConnection refused(server.Address(), server.Port());
    refused.Send(Post("/user/login", body.size()) + body.substr(0, 100));
    EXPECT_EQ(StatusLine(refused.Receive(std::chrono::milliseconds(3000))), "HTTP/1.1 503 Service Unavailable");

    // A small request still fits beside the slow one, and the slow one is answered once whole.
    RawConnection small(server.Address(), server.Port());
    small.Send(Post("/user/login", 2) + "{}");
    EXPECT_EQ(StatusLine(small.Receive(std::chrono::milliseconds(3000))), "HTTP/1.1 200 OK");
    slow.Send(body.substr(100));
    EXPECT_EQ(StatusLine(slow.Receive(std::chrono::milliseconds(3000))), "HTTP/1.1 200 OK");
    RawConnection next(server.Address(), server.Port());
    next.Send(Post("/user/login", body.size()) + body);
    EXPECT_EQ(StatusLine(next.Receive(std::chrono::milliseconds(3000))), "HTTP/1.1 200 OK");
}

// The connections are held by a child process, whose file handles do not count against the
// server's; it holds them until told to let go, or until this process goes.
constexpr int kHeldConnections = 1100;
constexpr int kSourceAddresses = 11;
constexpr rlim_t kServerHandles = 1024;

[[noreturn]] void HoldConnections(int commands, int reports, const std::string& address, unsigned short port) {
    std::vector<int> sockets(kHeldConnections, -1);
    for (int i = 0; i < kHeldConnections; ++i) {
        sockets[i] = ::socket(AF_INET, SOCK_STREAM, 0);
        // Spread over several source addresses, each below its limit of connections.
        sockaddr_in source{};
        source.sin_family = AF_INET;
        source.sin_addr.s_addr =
            htonl((127u << 24) | (0x4Du << 16) | (static_cast<unsigned>(i % kSourceAddresses) + 1));
        ::bind(sockets[i], reinterpret_cast<sockaddr*>(&source), sizeof source);
        sockaddr_in target{};
        target.sin_family = AF_INET;
        target.sin_port = htons(port);
        ::inet_pton(AF_INET, address.c_str(), &target.sin_addr);
        if (::connect(sockets[i], reinterpret_cast<sockaddr*>(&target), sizeof target) != 0)
            ::_exit(3);
    }
    char report = 'h';
    (void)::write(reports, &report, 1);
    char command = 0;
    (void)::read(commands, &command, 1);
    for (const int socket : sockets)
        ::close(socket);
    report = 'c';
    (void)::write(reports, &report, 1);
    ::_exit(0);
}

/// This process's limit of file handles, lowered while it lives.
class LoweredHandleLimit {
public:
    explicit LoweredHandleLimit(rlim_t handles) {
        ::getrlimit(RLIMIT_NOFILE, &_original);
        rlimit lowered = _original;
        lowered.rlim_cur = std::min(handles, _original.rlim_cur);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~LoweredHandleLimit() { ::setrlimit(RLIMIT_NOFILE, &_original); }

private:
    rlimit _original{};
};

char ReadReport(int reports, std::chrono::seconds wait) {
    pollfd ready{reports, POLLIN, 0};
    char report = 0;
    if (::poll(&ready, 1, static_cast<int>(std::chrono::milliseconds(wait).count())) > 0)
        (void)::read(reports, &report, 1);
    return report;
}

/// The child that holds the connections, and the pipes to it: closing the command pipe tells it
/// to let go, so that it ends with the test whatever the test's outcome.
struct Holder {
    pid_t pid = -1;
    int commands = -1;
    int reports = -1;
    int ports = -1;

    ~Holder() {
        for (const int fd : {commands, reports, ports})
            if (fd >= 0)
                ::close(fd);
        if (pid > 0)
            ::waitpid(pid, nullptr, 0);
    }
    /// The child's exit status, once it has ended.
    int Wait() {
        int status = -1;
        ::waitpid(std::exchange(pid, -1), &status, 0);
        return status;
    }
};

TEST(HttpServerLimits, AServerOutOfFileHandlesAnswersWithinASecondOnceTheConnectionsClose) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    // The sanitizers test whether memory can be read through a pipe of their own, which a process
    // out of file handles cannot open, and then report its sound calls as faults: the builds
    // without them play this.
    GTEST_SKIP() << "a process out of file handles leaves the sanitizers none of their own";
#endif
#endif
    int commands[2];
    int reports[2];
    int ports[2];
    ASSERT_EQ(::pipe(commands), 0);
    ASSERT_EQ(::pipe(reports), 0);
    ASSERT_EQ(::pipe(ports), 0);
    const std::string address = testing_support::OwnLoopbackAddress();
    // Forked before the server's threads start, and with this process's own limit.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(commands[1]);
        ::close(reports[0]);
        ::close(ports[1]);
        unsigned short port = 0;
        if (::read(ports[0], &port, sizeof port) != sizeof port)
            ::_exit(2);
        HoldConnections(commands[0], reports[1], address, port);
    }
    ::close(commands[0]);
    ::close(reports[1]);
    ::close(ports[0]);
    Holder holder{pid, commands[1], reports[0], ports[1]};
    ASSERT_GT(pid, 0);

    std::atomic<bool> failedToAccept = false;
    const int listener = engine::Log::AddListener([&](const engine::LogEntry& entry) {
        if (entry.message.find("cannot accept a connection") != std::string::npos)
            failedToAccept = true;
    });
    {
        LoweredHandleLimit limit(kServerHandles);
        TestServer server;
        const unsigned short port = server.Port();
        ASSERT_EQ(::write(holder.ports, &port, sizeof port), ssize_t(sizeof port));
        ASSERT_EQ(ReadReport(holder.reports, std::chrono::seconds(30)), 'h') << "the connections were made";

        // The server runs out of file handles, says so, and goes on trying.
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (!failedToAccept && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_TRUE(failedToAccept) << "the server never ran out of file handles, or never said so";

        const char letGo = 'x';
        ASSERT_EQ(::write(holder.commands, &letGo, 1), 1);
        ASSERT_EQ(ReadReport(holder.reports, std::chrono::seconds(30)), 'c');
        const auto closed = Clock::now();
        // This process may take a moment to have a file handle for the probe itself.
        std::unique_ptr<RawConnection> probe;
        while (Clock::now() - closed < std::chrono::seconds(1)) {
            probe = std::make_unique<RawConnection>(address, port);
            if (probe->Connected())
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(probe->Connected());
        probe->Send("GET /nothing HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n");
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(closed + std::chrono::seconds(1) - Clock::now());
        EXPECT_EQ(StatusLine(probe->Receive(left)), "HTTP/1.1 404 Not Found");
        EXPECT_LT(Clock::now() - closed, std::chrono::seconds(1));
    }
    engine::Log::RemoveListener(listener);
    const int status = holder.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

} // namespace
