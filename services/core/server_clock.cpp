#include "services/core/server_clock.h"

#include <chrono>

namespace Zarn::Services {

std::int64_t ServerClock::NowMs() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() + _offsetMs.load();
}

} // namespace Zarn::Services
