/*
 * Serves the time as a base plus an offset, where the base is the live system clock until a hold
 * stores a fixed instant.
 */
#include "services/core/server_clock.h"

#include <chrono>

namespace Zarn::Services {

namespace {

std::int64_t SystemMs() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

} // namespace

std::int64_t ServerClock::NowMs() const {
    const std::int64_t held = _heldAtMs.load();
    return (held != 0 ? held : SystemMs()) + _offsetMs.load();
}

void ServerClock::Hold() {
    std::int64_t expected = 0;
    // Swaps only from 0, so a repeated hold keeps the first instant.
    _heldAtMs.compare_exchange_strong(expected, SystemMs());
}

} // namespace Zarn::Services
