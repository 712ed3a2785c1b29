#pragma once

#include "engine/base/date_time.h"

namespace Zarn {

/// The time by which the battle activities judge windows, days and weeks: the server's Unix time
/// and the player's zone offset. The client takes both from its time service; the server and the
/// tests build one from their own clock, so that both sides reckon the same way.
struct ActivityClock {
    double serverTimestamp = 0;
    double zone = 0;

    /// The wall-clock time of the player's zone.
    engine::DateTime Now() const;
    bool IsToday(double timestamp) const;
    bool IsThisWeek(double timestamp) const;

    /// The client's clock now.
    static ActivityClock Current();
};

} // namespace Zarn
