#pragma once

#include "engine/base/ordered_dict.h"
#include "game/activities/activity_record.h"

#include <cstdint>

namespace Zarn {

/// The player's progress through a festival of login rewards ("FestivalLogin" inside
/// "OAProfile"): the festival it belongs to, the last day claimed (from 1; 0 for none) and when.
/// One day may be claimed per player-zone day, always the day after the last one claimed.
class FestivalLoginRwdProfile : public ActivityRecord {
public:
    /// Days beyond the festival's last: every day is claimed.
    static constexpr std::int32_t kAllClaimed = -2;
    /// No festival is open.
    static constexpr std::int32_t kNoFestival = -1;

    /// Reads the record; without an object it keeps what it holds.
    void LoadProfile(const engine::ValueDict* object);

    /// The day to claim next (from 1), `kNoFestival` or `kAllClaimed`; `waitSeconds` is the time
    /// until it may be claimed (0 when it may be claimed now). A record of another festival reads
    /// as empty for the open one.
    std::int32_t GetActiveRewardDayIdx(double& waitSeconds);
    /// Claims day `day` of the open festival: the record moves at once, and is put back when the
    /// server refuses.
    void ReceiveFestivalLoginRwd(std::int32_t day);

    std::int32_t Id() const { return _id; }
    std::int32_t ReceivedDayIdx() const { return receivedDayIdx; }
    double LastReceiveTime() const { return _lastReceiveTime; }

private:
    std::int32_t _id = 0;
    double _lastReceiveTime = 0.0;
    std::int32_t receivedDayIdx = 0;
};

} // namespace Zarn
