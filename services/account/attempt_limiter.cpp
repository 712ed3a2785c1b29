/*
 * Counts misses per key in fixed windows: Miss opens a window or adds to the current one, while
 * Blocked only reads.
 */
#include "services/account/attempt_limiter.h"

namespace Zarn::Services {

bool AttemptLimiter::Blocked(const std::string& key, std::int64_t now) const {
    const auto it = _counts.find(key);
    return it != _counts.end() && now < it->second.windowStart + _windowSeconds && it->second.misses >= _limit;
}

void AttemptLimiter::Miss(const std::string& key, std::int64_t now) {
    if (_counts.size() > kPruneAbove)
        Prune(now);
    Count& count = _counts[key];
    // With a 600-second window begun at 1000, a miss at 1599 adds to it and one at 1600 starts a
    // new count.
    if (now >= count.windowStart + _windowSeconds)
        count = Count{now, 0};
    ++count.misses;
}

void AttemptLimiter::Prune(std::int64_t now) {
    std::erase_if(_counts, [&](const auto& entry) { return now >= entry.second.windowStart + _windowSeconds; });
}

} // namespace Zarn::Services
