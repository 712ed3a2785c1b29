#pragma once

#include "game/activities/activity_periods.h"
#include "game/activities/activity_type.h"
#include "game/activities/common_reward_task_profile.h"

#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// "dailyRechargeRwd": the periods of the DailyCharge activity.
class DailyRechargeRwdCfgData : public CommonActivityResRwdCfgData {
public:
    std::string ConfigFileName() const override { return "dailyRechargeRwd"; }
};

/// "sumRechargeRwd": the periods of the SumCharge activity.
class SumRechargeRwdCfgData : public CommonActivityResRwdCfgData {
public:
    std::string ConfigFileName() const override { return "sumRechargeRwd"; }
};

/// "dailyConsumeRwd": the periods of the DailyConsume activity.
class DailyConsumeRwdCfgData : public CommonActivityResRwdCfgData {
public:
    std::string ConfigFileName() const override { return "dailyConsumeRwd"; }
};

/// "sumConsumeRwd": the periods of the SumConsume activity.
class SumConsumeRwdCfgData : public CommonActivityResRwdCfgData {
public:
    std::string ConfigFileName() const override { return "sumConsumeRwd"; }
};

/// "dailyFFRwd": the periods of the DailyFight activity.
class DailyFestivalFightRwdCfgData : public CommonActivityFightRwdCfgData {
public:
    std::string ConfigFileName() const override { return "dailyFFRwd"; }
};

/// "sumFFRwd": the periods of the SumFight activity.
class SumFestivalFightRwdCfgData : public CommonActivityFightRwdCfgData {
public:
    std::string ConfigFileName() const override { return "sumFFRwd"; }
};

/// "bigFightRwd": the periods of the BigFight activity.
class BigFightRwdCfgData : public CommonActivityFightRwdCfgData {
public:
    std::string ConfigFileName() const override { return "bigFightRwd"; }
};

/// The DailyCharge activity's progress, under "DailyRecharge" of "OAProfile"; claimed with
/// "OALogic:ReceiveDailyRechargeRwd".
class DailyRechargeRwdProfile : public CommonRewardTaskProfile {
public:
    std::shared_ptr<const RewardTaskPeriod> GetCurrentActivePeriod(engine::DateTime now) const override;
    void DoReceiveRequest(std::int32_t periodId, std::int32_t taskIdx) override;
    bool NeedResetEveryDay() const override { return true; }
};

/// The SumCharge activity's progress, under "SumRecharge" of "OAProfile"; claimed with "OALogic:ReceiveSumRechargeRwd".
class SumRechargeRwdProfile : public CommonRewardTaskProfile {
public:
    std::shared_ptr<const RewardTaskPeriod> GetCurrentActivePeriod(engine::DateTime now) const override;
    void DoReceiveRequest(std::int32_t periodId, std::int32_t taskIdx) override;
    bool NeedResetEveryDay() const override { return false; }
};

/// The DailyConsume activity's progress, under "DailyConsume" of "OAProfile"; claimed with
/// "OALogic:ReceiveDailyConsumeRwd".
class DailyConsumeRwdProfile : public CommonRewardTaskProfile {
public:
    std::shared_ptr<const RewardTaskPeriod> GetCurrentActivePeriod(engine::DateTime now) const override;
    void DoReceiveRequest(std::int32_t periodId, std::int32_t taskIdx) override;
    bool NeedResetEveryDay() const override { return true; }
};

/// The SumConsume activity's progress, under "SumConsume" of "OAProfile"; claimed with "OALogic:ReceiveSumConsumeRwd".
class SumConsumeRwdProfile : public CommonRewardTaskProfile {
public:
    std::shared_ptr<const RewardTaskPeriod> GetCurrentActivePeriod(engine::DateTime now) const override;
    void DoReceiveRequest(std::int32_t periodId, std::int32_t taskIdx) override;
    bool NeedResetEveryDay() const override { return false; }
};

/// The DailyFight activity's progress, under "DailyFFRwd" of "OAProfile"; claimed with "OALogic:ReceiveDailyFFRwd".
class DailyFestivalFightRwdProfile : public CommonRewardTaskProfile {
public:
    std::shared_ptr<const RewardTaskPeriod> GetCurrentActivePeriod(engine::DateTime now) const override;
    void DoReceiveRequest(std::int32_t periodId, std::int32_t taskIdx) override;
    bool NeedResetEveryDay() const override { return true; }
};

/// The SumFight activity's progress, under "SumFFRwd" of "OAProfile"; claimed with "OALogic:ReceiveSumFFRwd".
class SumFestivalFightRwdProfile : public CommonRewardTaskProfile {
public:
    std::shared_ptr<const RewardTaskPeriod> GetCurrentActivePeriod(engine::DateTime now) const override;
    void DoReceiveRequest(std::int32_t periodId, std::int32_t taskIdx) override;
    bool NeedResetEveryDay() const override { return false; }
};

/// The BigFight activity's progress, under "BigFightRwd" of "OAProfile"; claimed with "OALogic:ReceiveBigFightRwd".
class BigFightRwdProfile : public CommonRewardTaskProfile {
public:
    std::shared_ptr<const RewardTaskPeriod> GetCurrentActivePeriod(engine::DateTime now) const override;
    void DoReceiveRequest(std::int32_t periodId, std::int32_t taskIdx) override;
    bool NeedResetEveryDay() const override { return false; }
};

/// One of the seven task activities: its type, its key in "OAProfile", its table and its record.
struct RewardTaskKind {
    ActivityType type;
    const char* key;
    std::shared_ptr<CommonActivityRewardTaskCfgData> (*table)();
    std::shared_ptr<CommonRewardTaskProfile> (*record)();
};

/// The seven, in the order of their types.
const std::vector<RewardTaskKind>& RewardTaskKinds();
/// The kind of a type, or null when the type is none of the seven.
const RewardTaskKind* RewardTaskKindOf(ActivityType type);

} // namespace Zarn
