#pragma once

#include "engine/base/ordered_dict.h"
#include "game/activities/activity_record.h"
#include "game/activities/reward_task_state.h"

#include <cstdint>

namespace Zarn {

/// The player's shares as the server counts them: when he last shared, how often that day and
/// in all, and whether that day's reward is claimed. The server counts; the client only reads.
class ShareRecord : public ActivityRecord {
public:
    /// Reads the record; without an object it keeps what it holds.
    void LoadProfile(const engine::ValueDict* object);

    double LastShareTime() const { return lastShareTime; }
    std::int32_t GetTotalSharedCount() const { return _totalCount; }

protected:
    bool SharedToday() const;

    double lastShareTime = 0.0;
    std::int32_t _received = 0;
    std::int32_t _count = 0;
    std::int32_t _totalCount = 0;
    std::int32_t _id = 0;
};

/// The daily share ("DailyShare" inside "OAProfile"): one share on a day makes that day's reward
/// claimable.
class DailyShareProfile : public ShareRecord {
public:
    RewardTaskState GetActivePeriodTaskState() const;
    std::int32_t GetTodaySharedCount() const;
    /// Sends the claim when it is due; the state changes with the server's copy.
    void ReceiveActivePeriodReward() const;
};

/// The festival share ("FestivalShare" inside "OAProfile", with "id" the festival period): the
/// period's number of shares on one day makes that day's reward claimable.
class FestivalShareProfile : public ShareRecord {
public:
    RewardTaskState GetActivePeriodTaskState() const;
    std::int32_t GetTodaySharedCount() const;
    void ReceiveActivePeriodReward() const;
};

} // namespace Zarn
