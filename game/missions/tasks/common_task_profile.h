#pragma once

#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"
#include "game/net/json_rpc_result.h"

#include "engine/scene/task.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zarn {

enum class CommonTaskState : std::int32_t {
    /// In progress.
    ToBeDone = 0,
    /// Done, the reward waits.
    WaitReceive = 1,
    /// Claimed: the slot waits for its next task.
    Timing = 2,
    None = 3,
};

/// One task slot of the player as the server reports it: the task, its count, and once claimed,
/// when it was claimed and how long the slot then waits for its next task.
class CommonTaskRecordDetail {
public:
    /// The target of a task the table does not know: never reached by counting.
    static constexpr std::int32_t kUnknownTarget = 999999;

    CommonTaskRecordDetail(std::int32_t taskId, std::int32_t current, std::int32_t interval, double receiveTime,
                           const std::string& reward);

    CommonTaskState GetCommonTaskState() const;
    /// The count against the target, 0 to 1.
    float Progress() const;
    /// Seconds until the slot gets its next task, by the server's clock; never below 0.
    double GetTimeToNext() const;
    std::string GetFirstRewardType() const;
    std::int32_t GetFirstRewardAmount() const;

    std::int32_t taskId = 0;
    std::int32_t current = 0;
    std::int32_t interval = 0;
    double receiveTime = 0.0;
    std::int32_t target = kUnknownTarget;
    /// Reward code → amount, in the order the codes first appear; repeated codes are summed.
    std::vector<std::pair<std::string, std::int32_t>> rewardContent;
};

/// The player's daily task slots ("CommonTask": {"slot": {"s1": record, ...}, "replace":
/// "yyyy-MM-dd"}) and the day of the last replacement by hand. The claim, the refresh of a slot
/// whose wait is over and the replacement are the server's; their replies bring the new text.
class CommonTaskProfile : public JsonProfile, public IProfile {
public:
    const CommonTaskRecordDetail* GetCommonTaskRecordDetail(const std::string& slotKey) const;
    /// One replacement a day: asked whenever it is wanted, so that a new day allows it again
    /// without waiting for a new text from the server.
    bool CanReplaceToday() const;
    std::int32_t GetCanReceiveTaskCount() const;
    const std::map<std::string, CommonTaskRecordDetail>& Slots() const { return _taskDic; }
    /// The slot's task and its state as a number; -1 for a slot the record lacks.
    std::int32_t SlotTaskId(const std::string& slotKey) const;
    std::int32_t SlotState(const std::string& slotKey) const;

    static std::shared_ptr<CommonTaskProfile> Shared();

    static engine::Task<JsonRPCResult> ReceiveCommonTaskReward(std::string slotKey);
    static engine::Task<JsonRPCResult> RequestRefreshCommonTask(std::string slotKey);
    static engine::Task<JsonRPCResult> ManualReplaceCommonTask(std::string slotKey);

protected:
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    std::map<std::string, CommonTaskRecordDetail> _taskDic;
    std::string _lastReplaceDay;
};

} // namespace Zarn
