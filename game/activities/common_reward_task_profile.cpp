/*
 * Keeps a task activity's progress as amounts per target kind and a mask of claimed tasks, and
 * works out each task's state from them on demand. A state query with a period first resets a
 * stale record, so old progress does not count toward the new period. Claiming uses the same
 * query, sets the task's bit and leaves the request to the derived class, which can send it with
 * an undo for that bit.
 */
#include "game/activities/common_reward_task_profile.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/core/data/data_util.h"

#include <cmath>

namespace Zarn {

void CommonRewardTaskProfile::Clear() {
    lastUpdateTime = 0;
    id = 0;
    receiveMask = 0;
    amountDic.clear();
}

void CommonRewardTaskProfile::LoadProfile(const engine::ValueDict* object) {
    Clear();
    Touch();
    if (object == nullptr)
        return;
    try {
        lastUpdateTime = DataUtil::TryGetDouble(*object, "tm", 0.0);
        id = DataUtil::TryGetInt(*object, "id", 0);
        receiveMask = DataUtil::TryGetInt(*object, "rcv", 0);
        const auto amounts = DataUtil::TryGetDictionary(object, "amt");
        if (amounts == nullptr)
            return;
        for (const auto& [kind, amount] : *amounts)
            amountDic[kind] = amount.ToInt32();
    } catch (const std::exception&) {
        // What was read before the fault stays.
    }
}

// The keys and their meaning must stay in step with those LoadProfile reads.
engine::ValueDict CommonRewardTaskProfile::ToDict() const {
    engine::ValueDict dict;
    dict.Set("tm", lastUpdateTime);
    dict.Set("id", id);
    dict.Set("rcv", receiveMask);
    auto amounts = std::make_shared<engine::ValueDict>();
    for (const auto& [kind, amount] : amountDic)
        amounts->Set(kind, amount);
    dict.Set("amt", engine::Value(amounts));
    return dict;
}

bool CommonRewardTaskProfile::ResetIfStale(const ActivityClock& clock, const RewardTaskPeriod& period) {
    bool stale = id != period.id;
    if (!stale && NeedResetEveryDay()) {
        // The zone offset in seconds shifts the stored time to local time before the days are
        // compared: with a zone of 28800, an update at 57600 (16:00 UTC) counts as 00:00 of the
        // next day.
        const engine::DateTime updated = engine::DateTime::UnixEpoch().AddSeconds(lastUpdateTime + clock.zone);
        const engine::DateTime now = clock.Now();
        // The year is compared too, since the same day number comes back every year.
        stale = updated.Year() != now.Year() || updated.DayOfYear() != now.DayOfYear();
    }
    if (!stale)
        return false;
    Clear();
    Touch();
    // Set after Clear, which zeroes both fields; otherwise the next query would find the record
    // stale again and empty it.
    id = period.id;
    lastUpdateTime = std::nearbyint(clock.serverTimestamp);
    return true;
}

RewardTaskState CommonRewardTaskProfile::TaskStateAt(const ActivityClock& clock, const RewardTaskPeriod* period,
                                                     std::int32_t taskIdx) {
    if (period == nullptr)
        return RewardTaskState::Unfinish;
    ResetIfStale(clock, *period);
    // A negative index means task 0, and ReceiveActivePeriodReward applies the same rule, so the
    // state tested and the bit set belong to one task.
    const std::int32_t index = taskIdx < 0 ? 0 : taskIdx;
    if (static_cast<std::size_t>(index) >= period->taskList.size())
        return RewardTaskState::Unfinish;
    const RewardTaskCfgItem& task = *period->taskList[static_cast<std::size_t>(index)];
    if (GetActivePeriodTaskCompletedAmount(task.targetType) < task.targetAmount)
        return RewardTaskState::Unfinish;
    // With a mask of 5 (binary 101), task 2 tests 4 and is received, while task 1 tests 2 and can
    // be claimed. The amount is tested first, so a task short of its target is unfinished whatever
    // its bit says.
    return (receiveMask & (1 << index)) != 0 ? RewardTaskState::Received : RewardTaskState::CanReceive;
}

RewardTaskState CommonRewardTaskProfile::GetActivePeriodTaskState(std::int32_t taskIdx) {
    const ActivityClock clock = ActivityClock::Current();
    const auto period = GetCurrentActivePeriod(clock.Now());
    return TaskStateAt(clock, period.get(), taskIdx);
}

std::int32_t CommonRewardTaskProfile::GetActivePeriodTaskCompletedAmount(const std::string& targetType) const {
    const auto found = amountDic.find(targetType);
    return found != amountDic.end() ? found->second : 0;
}

bool CommonRewardTaskProfile::ReceiveActivePeriodReward(std::int32_t taskIdx) {
    if (GetActivePeriodTaskState(taskIdx) != RewardTaskState::CanReceive)
        return false;
    const std::int32_t index = taskIdx < 0 ? 0 : taskIdx;
    // Set before the request goes out, so a second tap finds the task received and sends nothing.
    receiveMask |= 1 << index;
    DoReceiveRequest(id, index);
    return true;
}

void CommonRewardTaskProfile::SendClaim(std::string method, std::int32_t periodId, std::int32_t taskIdx) {
    ActivityClaim::Send(std::move(method), {engine::Value(periodId), engine::Value(taskIdx)}, weak_from_this().lock(),
                        ReceiveUndo(taskIdx));
}

std::function<void()> CommonRewardTaskProfile::ReceiveUndo(std::int32_t taskIdx) {
    const std::int32_t bit = 1 << taskIdx;
    // The weak reference keeps the undo from prolonging the record's life, and a record already
    // gone is skipped. Only this task's bit is cleared: undoing task 1 turns a mask of 7 into 5.
    const std::weak_ptr<ActivityRecord> self = weak_from_this();
    return [self, bit] {
        if (const auto record = std::static_pointer_cast<CommonRewardTaskProfile>(self.lock()))
            record->receiveMask &= ~bit;
    };
}

} // namespace Zarn
