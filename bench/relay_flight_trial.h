#pragma once

#include "tools/drive/walk_link.h"

#include <cstdint>

namespace bench {

/// A remote plane flown between two real relay links: a relay server on loopback, the walks'
/// lossy datagram proxy in front of it, and two clients in one room that reach it only through
/// the proxy. The sender states a plane on a circle through the serialize centre's envelopes at
/// the rate its ping gives, stamped with its own estimate of the server's clock; the receiver
/// buffers what arrives and moves its mirror each frame, in real time, as a plane agent does.
class RelayFlightTrial {
public:
    struct Result {
        /// The 99th percentile of the mirror's movement in one frame over its median.
        double jumpRatio = 0.0;
        std::uint64_t forwarded = 0;
        std::uint64_t dropped = 0;
        std::uint64_t envelopesReceived = 0;
    };

    /// Flies for `seconds` of real time; the first three, while the mirror catches its plane, do
    /// not count.
    static Result Fly(walks::WalkLink::Settings link, double seconds = 20.0);
};

} // namespace bench
