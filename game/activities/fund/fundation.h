#pragma once

#include "engine/base/date_time.h"
#include "engine/base/ordered_dict.h"
#include "game/activities/activity_periods.h"
#include "game/activities/reward_task_state.h"
#include "game/data/profiles/iprofile.h"
#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// The growth fund, file "fundation": {"tag", "rb" the rebate shown as the offer, "t" its length
/// in seconds, "task" the single fund's goals ("l" level or "m" medals, a separator, the goal, ":"
/// and the diamonds), "newTask" the three-class fund's level goals (the goal, ":" and the
/// diamonds of classes 0, 1 and 2 joined by "/")}. A goal's place in its list is its id.
class FundationCfgData : public TextCfgData {
public:
    static constexpr std::int32_t kTiers = 3;

    std::string ConfigFileName() const override { return "fundation"; }

    /// The goals of the fund the player's record has.
    const std::vector<RewardTaskCfgItem>& GetTaskList() const;
    const RewardTaskCfgItem* GetTask(std::int32_t taskId) const;
    std::int32_t GetFinalEarnDiamondAmount() const;
    std::int32_t GetSustain() const { return sustain; }
    std::string GetTag() const;
    std::string GetRebatPercent() const;
    /// The diamonds of class `idx` of a goal of the three-class fund, as a reward text.
    std::string GetRewardStr(std::int32_t taskId, std::int32_t idx) const;

    const std::vector<RewardTaskCfgItem>& SingleTasks() const { return taskList; }
    const std::vector<RewardTaskCfgItem>& TierTasks() const { return newTaskList; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::string tag;
    float rebat = 0;
    std::int32_t sustain = 0;
    std::vector<RewardTaskCfgItem> taskList;
    std::vector<RewardTaskCfgItem> newTaskList;
};

/// What the fund's goals are judged on: the player's level and current-season medals.
struct FundationFacts {
    std::int32_t level = 0;
    std::int32_t medals = 0;
};

/// The player's fund, the "Fundation" member of "OAProfile": when it ends, what is claimed (one
/// mask for the single fund, one per class for the three-class fund, told apart by "rcv" -1 or
/// missing), the recharge targets (read once a login) and the amount recharged during it.
class FundationProfile : public IProfile {
public:
    static constexpr const char* kReplyKey = "Fundation";

    std::int32_t expireTime = 0;
    std::int32_t rcv = -1;
    std::vector<std::int32_t> rcv27;
    float targetAmt = 0;
    std::optional<std::vector<float>> targetAmtList;
    float amount = 0;
    std::int32_t state = 0;

    /// A missing member leaves the record as it was.
    void LoadProfile(const engine::ValueDict* record);
    bool IsRegisterAfter270() const { return rcv == -1; }
    std::int32_t GetRecMaskNum(std::int32_t idx) const;
    float GetCurrentRechargeAmount() const { return amount; }
    float GetTargetAmt() const;
    bool AchieveRechargeTarget(std::int32_t tier) const;
    /// Open by the record and the server time `now`.
    bool IsOpen(double now) const;
    bool IsOpen() const;
    engine::DateTime GetEndTime() const;
    engine::DateTime GetStartTime() const;
    /// The goal's state by the player's own level and medals.
    RewardTaskState GetTaskState(std::int32_t taskId, std::int32_t tier) const;
    RewardTaskState GetTaskState(std::int32_t taskId, std::int32_t tier, const FundationFacts& facts) const;
    void ReceiveReward(std::int32_t taskId, std::int32_t tier) const;
    /// The goals to claim now over every class whose recharge target is reached.
    std::int32_t CanReceiveCount() const;
};

} // namespace Zarn
