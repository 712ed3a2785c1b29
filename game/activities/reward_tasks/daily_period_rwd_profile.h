#pragma once

#include "engine/base/ordered_dict.h"
#include "game/activities/activity_record.h"

#include <cstdint>

namespace Zarn {

/// Where a daily window stands for the player today.
enum class DailyPeriodRwdState : std::int32_t {
    TimeNotArrived = 0,
    CanReceive = 1,
    Received = 2,
    Passed = 3,
};

/// The windows claimed today ("DailyPeriod" inside "OAProfile": {"tm" last claim, "rcv" bit per
/// window id}). The flags belong to the day of the last claim: the first query of a later day
/// clears them.
class DailyPeriodRwdProfile : public ActivityRecord {
public:
    /// Reads the record; none empties it.
    void LoadProfile(const engine::ValueDict* object);

    /// The window's state now. Its ends count as inside, so a window is claimable at the very
    /// second it opens.
    DailyPeriodRwdState GetPeriodState(std::int32_t windowId);
    /// Claims a window of today: its bit is set at once, and put back when the server refuses.
    void ReceiveDailyPeriodRwd(std::int32_t windowId);

    double LastReceiveTime() const { return _lastReceiveTime; }
    std::int32_t ReceiveMask() const { return _receiveMask; }

private:
    double _lastReceiveTime = 0.0;
    std::int32_t _receiveMask = 0;
};

} // namespace Zarn
