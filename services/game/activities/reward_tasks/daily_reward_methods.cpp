// "OALogic" of the day's windows and the share tasks: a window's reward ([window id]) while the
// window is open, once a day; the daily share's gold and the festival share's reward (no
// arguments), once on a day the server has counted the shares they ask. The shares themselves are
// counted only where a share kit reports them, which a desktop has not.
#include "services/game/activities/activity_calendar.h"
#include "services/game/activities/oa_claim.h"
#include "services/game/activities/oa_record.h"
#include "services/game/game_call.h"
#include "services/game/game_methods.h"

#include "engine/base/ordered_dict.h"
#include "game/activities/reward_tasks/daily_period_rwd_cfg_data.h"
#include "game/activities/reward_tasks/festival_share_cfg_data.h"
#include "game/core/data/data_util.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn::Services {
namespace {

/// The window is not open at this time of day.
constexpr std::int32_t kWindowClosed = -62301;
/// What the daily share pays.
constexpr const char* kDailyShareReward = "gold:100";

constexpr ActivityPlan kWeekly{.cycleDays = 7, .hours = 168, .cyclesBefore = 2, .cyclesAfter = 8};
const ActivityTable kFestivalShare("festivalShareRwd", kWeekly);

double SecondsOfDay(engine::DateTime time) {
    return time.Hour() * 3600.0 + time.Minute() * 60.0 + time.Second();
}

void ReceiveDailyPeriodRwd(GameCall& call) {
    const std::int32_t windowId = call.Int32Arg(0);
    OARecord oa(call);
    const DailyPeriodRwdCfgItem* window = CfgDataCollection::Get<DailyPeriodRwdCfgData>()->GetPeriod(windowId);
    if (window == nullptr)
        Fail(OACodes::kNoSuchTask, "there is no such window");
    // Both ends belong to the window, as the tab shows it.
    const double time = SecondsOfDay(oa.Clock().Now());
    if (time < window->startOffset || time > window->startOffset + window->sustain)
        Fail(kWindowClosed, "the window is not open now");

    engine::ValueDict& member = oa.Member("DailyPeriod");
    const double lastClaim = DataUtil::TryGetDouble(member, "tm", 0.0);
    const std::int32_t mask = oa.Clock().IsToday(lastClaim) ? DataUtil::TryGetInt(member, "rcv", 0) : 0;
    OAClaim::RequireNotPaid((mask & (1 << window->id)) != 0);
    member.Set("tm", static_cast<double>(oa.NowSeconds()));
    member.Set("rcv", mask | (1 << window->id));
    OAClaim::Pay(call, window->reward);
    oa.Write();
}

/// A share record's day: its shares and whether that day's reward is taken, for today only.
struct ShareDay {
    std::int32_t shares = 0;
    bool received = false;
};

ShareDay Today(OARecord& oa, const engine::ValueDict& member) {
    if (!oa.Clock().IsToday(DataUtil::TryGetDouble(member, "tm", 0.0)))
        return {};
    return {DataUtil::TryGetInt(member, "amt", 0), DataUtil::TryGetInt(member, "rcv", 0) != 0};
}

void ReceiveDailyShareRwd(GameCall& call) {
    OARecord oa(call);
    engine::ValueDict& member = oa.Member("DailyShare");
    const ShareDay today = Today(oa, member);
    OAClaim::RequireNotPaid(today.received);
    OAClaim::RequireDue(today.shares >= 1);
    member.Set("rcv", 1);
    OAClaim::Pay(call, kDailyShareReward);
    oa.Write();
}

void ReceiveFestivalShareRwd(GameCall& call) {
    OARecord oa(call);
    const auto period =
        ActivityCalendar::Table<FestivalShareCfgData>(oa.NowSeconds())->GetActivePeriod(oa.Clock().Now());
    OAClaim::RequireOpen(period != nullptr);
    engine::ValueDict& member = oa.Member("FestivalShare");
    const bool ours = DataUtil::TryGetInt(member, "id", 0) == period->id;
    const ShareDay today = ours ? Today(oa, member) : ShareDay{};
    OAClaim::RequireNotPaid(today.received);
    OAClaim::RequireDue(today.shares >= period->targetCount);
    member.Set("rcv", 1);
    OAClaim::Pay(call, period->reward);
    oa.Write();
}

const GameMethod kReceiveDailyPeriod("OALogic:ReceiveDailyPeriodRwd", &ReceiveDailyPeriodRwd);
const GameMethod kReceiveDailyShare("OALogic:ReceiveDailyShareRwd", &ReceiveDailyShareRwd);
const GameMethod kReceiveFestivalShare("OALogic:ReceiveFestivalShareRwd", &ReceiveFestivalShareRwd);

} // namespace
} // namespace Zarn::Services
