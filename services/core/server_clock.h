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

private:
    std::atomic<std::int64_t> _offsetMs{0};
};

} // namespace Zarn::Services
