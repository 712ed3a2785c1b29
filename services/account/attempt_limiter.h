#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace Zarn::Services {

/// Counts the wrong guesses at codes made for one key (an account, an address) and blocks the
/// key once it has made `limit` of them within a window of the server's clock. A new code starts
/// its own count of attempts, so without this, asking for code after code would allow guessing
/// without end. The counts live in memory: a restart forgets them, which a guesser cannot cause.
class AttemptLimiter {
public:
    AttemptLimiter(int limit, std::int64_t windowSeconds) : _limit(limit), _windowSeconds(windowSeconds) {}

    bool Blocked(const std::string& key, std::int64_t now) const;
    void Miss(const std::string& key, std::int64_t now);

private:
    struct Count {
        std::int64_t windowStart = 0;
        int misses = 0;
    };
    // Beyond this many keys, those whose window has passed are dropped, so that guesses at
    // many accounts cannot grow the table without end.
    static constexpr std::size_t kPruneAbove = 4096;

    void Prune(std::int64_t now);

    int _limit;
    std::int64_t _windowSeconds;
    std::unordered_map<std::string, Count> _counts;
};

} // namespace Zarn::Services
