// The registry's rules of the seven task activities: open while their table has a period open,
// stale when another one is, and a red dot per task that can be claimed.
#include "game/activities/activity_manager.h"
#include "game/activities/reward_tasks/reward_task_tables.h"

namespace Zarn {
namespace {

template <ActivityType Type>
std::shared_ptr<const RewardTaskPeriod> ActivePeriod(engine::DateTime now) {
    return RewardTaskKindOf(Type)->table()->GetActivePeriod(now);
}

template <ActivityType Type>
bool Open(ActivityInfo& info, engine::DateTime now) {
    const auto period = ActivePeriod<Type>(now);
    if (period == nullptr)
        return false;
    info.OpenOn(*period);
    return true;
}

template <ActivityType Type>
std::int32_t IdNow(engine::DateTime now) {
    const auto period = ActivePeriod<Type>(now);
    return period != nullptr ? period->id : 0;
}

template <ActivityType Type>
std::int32_t CanReceive() {
    const auto period = ActivePeriod<Type>(ActivityManager::Now());
    return ActivityManager::GetCanReceiveCount_Common(period.get(), *RewardTaskKindOf(Type)->record());
}

template <ActivityType Type>
ActivityRule RuleOf() {
    ActivityRule rule;
    rule.type = Type;
    rule.open = &Open<Type>;
    rule.idNow = &IdNow<Type>;
    rule.canReceive = &CanReceive<Type>;
    return rule;
}

// The task activities (fight, charge and consume).
const ActivityRuleEntry kDailyFight(RuleOf<ActivityType::DailyFight>());
const ActivityRuleEntry kSumFight(RuleOf<ActivityType::SumFight>());
const ActivityRuleEntry kBigFight(RuleOf<ActivityType::BigFight>());
const ActivityRuleEntry kDailyCharge(RuleOf<ActivityType::DailyCharge>());
const ActivityRuleEntry kSumCharge(RuleOf<ActivityType::SumCharge>());
const ActivityRuleEntry kDailyConsume(RuleOf<ActivityType::DailyConsume>());
const ActivityRuleEntry kSumConsume(RuleOf<ActivityType::SumConsume>());

} // namespace
} // namespace Zarn
