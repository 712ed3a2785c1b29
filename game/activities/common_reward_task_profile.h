#pragma once

#include "game/activities/activity_periods.h"
#include "game/activities/activity_record.h"
#include "game/activities/reward_task_state.h"
#include "game/missions/battle/activity_clock.h"

#include "engine/base/value.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Zarn {

/// A player's progress in one task activity, as the server keeps and sends it under its key of
/// "OAProfile": {"tm" last update (Unix seconds), "id" period id, "rcv" received bits (bit i =
/// task i claimed), "amt" {target kind: amount}}. The server's copy and the client's queries use
/// the same reset rules: a record of another period than the open one is emptied and moved to it,
/// and so is a daily kind's record last updated on an earlier day of the player's zone.
class CommonRewardTaskProfile : public ActivityRecord {
public:
    double lastUpdateTime = 0;
    std::int32_t id = 0;
    std::int32_t receiveMask = 0;
    std::map<std::string, std::int32_t> amountDic;

    /// Loads the record from its object in "OAProfile"; none (or what is no object) leaves it
    /// empty. A malformed member ends the load where it is, keeping what was read.
    void LoadProfile(const engine::ValueDict* object);
    /// The record as the server stores and sends it.
    engine::ValueDict ToDict() const;

    /// The kind's open period at `now` (its own table's), or null.
    virtual std::shared_ptr<const RewardTaskPeriod> GetCurrentActivePeriod(engine::DateTime now) const = 0;
    /// Sends the kind's claim of that task of that period.
    virtual void DoReceiveRequest(std::int32_t periodId, std::int32_t taskIdx) = 0;
    /// True for the kinds whose progress starts again each day.
    virtual bool NeedResetEveryDay() const = 0;

    /// The signed-in player's record of a task activity type (an `ActivityType` value); null for a
    /// type that is no task activity.
    static std::shared_ptr<CommonRewardTaskProfile> OfType(std::int32_t type);

    RewardTaskState GetActivePeriodTaskState(std::int32_t taskIdx);
    /// The same, on a given clock and period (the server judges a claim by it).
    RewardTaskState TaskStateAt(const ActivityClock& clock, const RewardTaskPeriod* period, std::int32_t taskIdx);
    /// Empties the record and moves it to the period when it belongs to another one or, for a
    /// daily kind, to an earlier day; true when it did.
    bool ResetIfStale(const ActivityClock& clock, const RewardTaskPeriod& period);
    std::int32_t GetActivePeriodTaskCompletedAmount(const std::string& targetType) const;
    const std::map<std::string, std::int32_t>& GetTaskRecords() const { return amountDic; }
    /// Claims a claimable task: sets its received bit at once and sends the claim, whose failure
    /// takes the bit back unless the record was loaded meanwhile. False when it is not claimable.
    bool ReceiveActivePeriodReward(std::int32_t taskIdx);

protected:
    /// The claim request, for the kinds' `DoReceiveRequest`: on a refusal the task's bit is
    /// cleared again.
    void SendClaim(std::string method, std::int32_t periodId, std::int32_t taskIdx);
    /// What a refused claim of that task puts back: its received bit, cleared.
    std::function<void()> ReceiveUndo(std::int32_t taskIdx);

private:
    void Clear();
};

} // namespace Zarn
