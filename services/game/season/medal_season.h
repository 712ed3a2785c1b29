#pragma once

#include <cstdint>
#include <string>

namespace Zarn::Services {

/// The medal league's season: half a month at the server's zone, from the 1st and from the 16th.
/// Its start, written as the client's season profile reads it ("yyyy-MM-dd HH:mm:ss"), is what a
/// medal record's "startAt" is compared with.
struct MedalSeason {
    std::int64_t startUnix = 0;
    std::int64_t endUnix = 0;
    std::string startText;
    std::string endText;

    /// The season running at that Unix time.
    static MedalSeason At(std::int64_t nowSeconds);
    /// The season before this one.
    MedalSeason Previous() const;
};

} // namespace Zarn::Services
