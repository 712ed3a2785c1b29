/*
 * Passes UDP datagrams between clients and a target on a background thread, late and with some of
 * them lost. Run waits on the listener and on one upstream socket per client, queues what arrives
 * by due time and sends what has come due. The listener is bound before the thread starts and
 * closed only after the thread is joined, because Run uses it throughout. The cut deadline, the
 * counters and the stop flag cross between the threads as atomics.
 */
#include "tools/drive/walk_link.h"

#include "tools/drive/walk_driver.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <queue>
#include <random>
#include <vector>

namespace walks {

namespace {

using Clock = std::chrono::steady_clock;

sockaddr_in SocketAddress(const std::string& host, std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    if (::inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1)
        throw WalkFailure("the lossy link needs an IPv4 address: " + host);
    return address;
}

// The caller owns the returned descriptor. Port 0 lets the kernel pick a free port, which the
// upstream sockets use.
int BoundSocket(const sockaddr_in& address) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (fd >= 0)
            ::close(fd);
        throw WalkFailure(fmt::format("the lossy link cannot listen on port {}", ntohs(address.sin_port)));
    }
    return fd;
}

// The IPv4 address sits above the low 16 bits, which hold the port, so two clients on one host
// still get different keys.
std::uint64_t Key(const sockaddr_in& address) {
    return (static_cast<std::uint64_t>(address.sin_addr.s_addr) << 16) | address.sin_port;
}

/// A datagram waiting for its time.
struct Held {
    Clock::time_point due;
    int fd = -1;
    sockaddr_in to{};
    std::vector<char> bytes;
    // Reversed for std::greater, so that the queue's top is the datagram due soonest.
    bool operator>(const Held& other) const { return due > other.due; }
};

} // namespace

WalkLink::WalkLink(std::string address, std::string targetAddress, std::uint16_t port, Settings settings)
    : _address(std::move(address)), _target(std::move(targetAddress)), _port(port), _settings(settings) {
    _listener = BoundSocket(SocketAddress(_address, _port));
    _thread = std::thread([this] { Run(); });
}

void WalkLink::Cut(double seconds) {
    const auto until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // A later call replaces the deadline, so Cut(0) ends a running cut. Datagrams already queued
    // still go out during a cut.
    _cutUntil = until.time_since_epoch().count();
}

WalkLink::~WalkLink() {
    _stop = true;
    if (_thread.joinable())
        _thread.join();
    ::close(_listener);
}

void WalkLink::Run() {
    std::mt19937 random(std::random_device{}());
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const sockaddr_in target = SocketAddress(_target, _port);
    // One socket towards the relay per client, so that the relay tells the clients apart.
    std::map<std::uint64_t, int> upstreamOf;
    std::map<int, sockaddr_in> clientOf;
    std::priority_queue<Held, std::vector<Held>, std::greater<>> held;

    const auto hold = [&](int fd, const sockaddr_in& to, const char* bytes, ssize_t size) {
        if (Clock::now().time_since_epoch().count() < _cutUntil || unit(random) < _settings.loss) {
            ++_dropped;
            return;
        }
        // With a delay of 0.15 and a jitter of 0.02, a draw of 0.75 gives 0.15 + 0.5 * 0.02 = 0.16
        // s. Jitter can let a later datagram overtake an earlier one; a negative sum counts as no
        // delay.
        const double delay =
            std::max(0.0, _settings.delaySeconds + (unit(random) * 2.0 - 1.0) * _settings.jitterSeconds);
        held.push(Held{Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delay)),
                       fd, to, std::vector<char>(bytes, bytes + size)});
    };

    std::vector<char> buffer(65536);
    while (!_stop) {
        // Rebuilt each round because a new client adds a socket. The 2 ms limit on the wait keeps
        // due datagrams and the stop flag from waiting for new traffic.
        std::vector<pollfd> fds{{_listener, POLLIN, 0}};
        for (const auto& [fd, client] : clientOf)
            fds.push_back({fd, POLLIN, 0});
        ::poll(fds.data(), fds.size(), 2);
        for (const pollfd& p : fds) {
            if ((p.revents & POLLIN) == 0)
                continue;
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const ssize_t got =
                ::recvfrom(p.fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
            if (got <= 0)
                continue;
            if (p.fd == _listener) {
                int& upstream = upstreamOf[Key(from)];
                // The map gives 0 for a key it has not seen, which marks a new client.
                if (upstream == 0) {
                    upstream = BoundSocket(SocketAddress(_address, 0));
                    clientOf[upstream] = from;
                }
                hold(upstream, target, buffer.data(), got);
            } else {
                // Replies leave through the listener, so the client sees them come from the
                // address it sent to.
                hold(_listener, clientOf[p.fd], buffer.data(), got);
            }
        }
        const auto now = Clock::now();
        while (!held.empty() && held.top().due <= now) {
            const Held& next = held.top();
            ::sendto(next.fd, next.bytes.data(), next.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&next.to),
                     sizeof next.to);
            ++_forwarded;
            held.pop();
        }
    }
    for (const auto& [fd, client] : clientOf)
        ::close(fd);
}

} // namespace walks
