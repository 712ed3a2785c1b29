#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace walks {

/// A poor network between the battle clients and the relay: a datagram proxy on a loopback
/// address of its own that holds each datagram for a delay with some jitter and drops a share of
/// them, both ways. The walk's server announces the proxy's address for battle rooms, so every
/// client of the walk reaches its rooms through it.
class WalkLink {
public:
    struct Settings {
        double delaySeconds = 0.15;
        double jitterSeconds = 0.02;
        double loss = 0.05;
    };

    /// Listens on `address`:`port` and forwards to `targetAddress`:`port`.
    WalkLink(std::string address, std::string targetAddress, std::uint16_t port, Settings settings);
    ~WalkLink();
    WalkLink(const WalkLink&) = delete;
    WalkLink& operator=(const WalkLink&) = delete;

    const std::string& Address() const { return _address; }
    std::uint64_t Forwarded() const { return _forwarded; }
    std::uint64_t Dropped() const { return _dropped; }
    /// Drops everything, both ways, for the next `seconds`: a cut cable, then the link as before.
    void Cut(double seconds);

private:
    void Run();

    std::string _address;
    std::string _target;
    std::uint16_t _port;
    Settings _settings;
    int _listener = -1;
    std::atomic<bool> _stop{false};
    std::atomic<std::uint64_t> _forwarded{0};
    std::atomic<std::uint64_t> _dropped{0};
    /// Steady-clock ticks until which the link is cut.
    std::atomic<std::int64_t> _cutUntil{0};
    std::thread _thread;
};

} // namespace walks
