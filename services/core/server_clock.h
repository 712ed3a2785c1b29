#pragma once

#include <atomic>
#include <cstdint>

namespace Zarn::Services {

/// The server's notion of now. It is the system clock moved by an offset that only the server's
/// owner sets (tests, the walk driver), so that sessions, codes and maintenance windows can be
/// made to expire without waiting. Safe to read and move from any thread.
class ServerClock {
public:
    /// Unix time in milliseconds.
    std::int64_t NowMs() const;
    /// Unix time in whole seconds.
    std::int64_t NowSeconds() const { return NowMs() / 1000; }

    void Advance(std::int64_t milliseconds) { _offsetMs += milliseconds; }
    /// Stops the clock where it stands: from then on only `Advance` moves it. A test that reads
    /// the time and then asks the server to count with it would otherwise see a second boundary
    /// fall in between now and then, the more often the busier the machine.
    void Hold();

private:
    std::atomic<std::int64_t> _offsetMs{0};
    std::atomic<std::int64_t> _heldAtMs{0};
};

} // namespace Zarn::Services
