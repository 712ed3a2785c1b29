// The activity centre's period tables and their plans around the server's clock. Fight, charge and
// consume activities run a week from Monday, the big fight a fortnight, the festival overview a
// fortnight of the season's festival, and the bulletins (every shipped one at once) four weeks.
#include "services/game/activities/activity_tables.h"

#include "game/activities/centre/bulletin_cfg_data.h"
#include "game/activities/centre/festival_overview_cfg_data.h"

namespace Zarn::Services {
namespace {

constexpr ActivityPlan kWeekly{7, 168, false, false, 2, 8};
constexpr ActivityPlan kFortnightly{14, 336, false, false, 1, 4};
constexpr ActivityPlan kBulletins{28, 672, true, false, 1, 2};
constexpr ActivityPlan kFestivals{14, 336, false, true, 1, 4};

const ActivityTable kDailyFight("dailyFFRwd", kWeekly);
const ActivityTable kSumFight("sumFFRwd", kWeekly);
const ActivityTable kBigFight("bigFightRwd", kFortnightly);
const ActivityTable kDailyRecharge("dailyRechargeRwd", kWeekly);
const ActivityTable kSumRecharge("sumRechargeRwd", kWeekly);
const ActivityTable kDailyConsume("dailyConsumeRwd", kWeekly);
const ActivityTable kSumConsume("sumConsumeRwd", kWeekly);
const ActivityTable kFestivalOverview("festivalOverview", kFestivals);
const ActivityTable kBulletin("bulletin", kBulletins);

template <typename Table, typename Record>
ServerRewardTask Task(ActivityType type, const char* key, std::int64_t now) {
    return {type, key, ActivityCalendar::Table<Table>(now), std::make_shared<Record>()};
}

} // namespace

std::vector<ServerRewardTask> ServerRewardTasks(std::int64_t now) {
    return {
        Task<DailyFestivalFightRwdCfgData, DailyFestivalFightRwdProfile>(ActivityType::DailyFight, "DailyFFRwd", now),
        Task<SumFestivalFightRwdCfgData, SumFestivalFightRwdProfile>(ActivityType::SumFight, "SumFFRwd", now),
        Task<BigFightRwdCfgData, BigFightRwdProfile>(ActivityType::BigFight, "BigFightRwd", now),
        Task<DailyRechargeRwdCfgData, DailyRechargeRwdProfile>(ActivityType::DailyCharge, "DailyRecharge", now),
        Task<SumRechargeRwdCfgData, SumRechargeRwdProfile>(ActivityType::SumCharge, "SumRecharge", now),
        Task<DailyConsumeRwdCfgData, DailyConsumeRwdProfile>(ActivityType::DailyConsume, "DailyConsume", now),
        Task<SumConsumeRwdCfgData, SumConsumeRwdProfile>(ActivityType::SumConsume, "SumConsume", now),
    };
}

} // namespace Zarn::Services
