/*
 * Keeps one record per tier as the reply gave it, and derives from it the free joins, the price of
 * the next join and whether a chest is due. LoadProfile fills the records; the answers then
 * combine them with the ticket table, the weekly windows and a clock, looked up at each call. The
 * clock and the privilege can be passed in, and the overloads without them take the current ones.
 */
#include "game/missions/battle/common_pay_activity_profile.h"

#include "engine/base/enum_types.h"
#include "engine/base/formatter.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/battle/battle_activity_etc_rwd_cfg_data.h"
#include "game/missions/battle/common_pay_activity_cfg_data.h"
#include "game/net/client.h"
#include "game/season/season_manual_profile.h"
#include "game/store/res_helper.h"

namespace Zarn {
namespace {

// A missing key and a value that is no number both read as 0, so a partial record still loads.
std::int32_t IntOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->TryToInt32().value_or(0) : 0;
}

double NumberOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->TryToDouble().value_or(0.0) : 0.0;
}

} // namespace

// This name is the key in the reply and the argument of the requests, so renaming an enum member
// changes both.
std::string ActModeName(ActMode mode) {
    return engine::EnumTypes::NameOf(engine::EnumTypes::Make(typeid(ActMode), static_cast<std::int64_t>(mode)));
}

void CommonPayActivityRecordItem::LoadRecord(ActMode recordMode, const engine::Value* value) {
    // Set before the early return, since Reset leaves the mode alone and Ticket needs it even for
    // an empty record.
    mode = recordMode;
    const auto dict = value != nullptr ? value->AsDict() : nullptr;
    if (!dict) {
        Reset();
        return;
    }
    state = IntOf(*dict, "st");
    repeatCnt = IntOf(*dict, "rpt");
    successCnt = IntOf(*dict, "suc");
    failCnt = IntOf(*dict, "fai");
    firstJoinTimestamp = NumberOf(*dict, "fjt");
    lastJoinTimestamp = NumberOf(*dict, "jt");
    // The week is that of the first join, not of the last; NeedReceive measures the run's age from
    // it.
    dailyJoinCount = IntOf(*dict, "djc");
    lastJoinWeekFirstDatDate =
        TimeManager::GetWeekFirstDay(engine::DateTime::UnixEpoch().AddSeconds(firstJoinTimestamp));
}

void CommonPayActivityRecordItem::Reset() {
    state = repeatCnt = successCnt = failCnt = dailyJoinCount = 0;
    firstJoinTimestamp = lastJoinTimestamp = 0;
    lastJoinWeekFirstDatDate = TimeManager::GetWeekFirstDay(engine::DateTime::UnixEpoch());
}

const GameTicketItem* CommonPayActivityRecordItem::Ticket() const {
    return CfgDataCollection::Get<BattleActivityEtcRwdCfgData>()->GetTicketByActMode(mode);
}

std::int32_t CommonPayActivityRecordItem::GetRealtimeDailyJoinCount(const ActivityClock& clock) const {
    return clock.IsToday(lastJoinTimestamp) ? dailyJoinCount : 0;
}

bool CommonPayActivityRecordItem::IsJoined(const ActivityClock& clock) const {
    // The state alone is not enough, as it can still say joined for a run begun in an earlier
    // week. NeedReceive does look at such runs.
    return state == kJoined && clock.IsThisWeek(firstJoinTimestamp);
}

// Writes to the record: a count from an earlier week is set to 0 for good, which is why this
// method and GetJoinPrice are not const.
std::int32_t CommonPayActivityRecordItem::GetDailyFreeCount(const ActivityClock& clock, bool privileged) {
    const GameTicketItem* ticket = Ticket();
    if (ticket == nullptr)
        return 0;
    // The stored count belongs to an earlier week: this week's first join is still to come.
    if (repeatCnt > 0 && !clock.IsThisWeek(firstJoinTimestamp))
        repeatCnt = 0;
    if (!ticket->firstFree)
        return privileged ? 1 : 0;
    if (repeatCnt == 0)
        return privileged ? 2 : 1;
    if (!privileged)
        return 0;
    // Today's first join was the week's free one, and the privilege adds one more.
    return clock.IsToday(firstJoinTimestamp) ? 2 : 1;
}

std::int32_t CommonPayActivityRecordItem::GetDailyFreeCount() {
    return GetDailyFreeCount(ActivityClock::Current(), ProfileMgr::Get<SeasonManualProfile>()->HasPrivilege());
}

ResCost CommonPayActivityRecordItem::GetJoinPrice(const ActivityClock& clock, bool privileged) {
    const GameTicketItem* ticket = Ticket();
    if (ticket == nullptr)
        return ResHelper::EmptyRes;
    // With a free first join and the privilege, the first two joins on the week's first day are
    // free (0 < 2, 1 < 2) and the third costs the ticket's price (2 < 2 fails). On a later day the
    // count restarts at 0 against a limit of 1, so one is free.
    if (GetRealtimeDailyJoinCount(clock) < GetDailyFreeCount(clock, privileged))
        return ResHelper::FreeRes;
    return ticket->price;
}

ResCost CommonPayActivityRecordItem::GetJoinPrice() {
    return GetJoinPrice(ActivityClock::Current(), ProfileMgr::Get<SeasonManualProfile>()->HasPrivilege());
}

bool CommonPayActivityRecordItem::NeedReceive(const ActivityClock& clock) const {
    if (state != kJoined)
        return false;
    const GameTicketItem* ticket = Ticket();
    if (ticket == nullptr)
        return false;
    const engine::DateTime now = clock.Now();
    const auto periods = CfgDataCollection::Get<CommonPayActivityCfgData>();
    if (clock.IsThisWeek(firstJoinTimestamp) && periods->IsActModeActive(mode, now))
        return successCnt >= ticket->Suc() || failCnt >= ticket->Fai();
    // The closing time below is that of the tier's latest window, not of the run's own. Without
    // this bound, a run left unclaimed would come due again after each weekly close.
    if ((now - lastJoinWeekFirstDatDate).TotalSeconds() > kForgottenRunSeconds)
        return false;
    const std::int32_t sinceClose = periods->SecondsAfterPeriodFinish(mode, now);
    // The lower bound also rules out the -1 that stands for a tier without a window.
    return 0 < sinceClose && sinceClose < CfgDataCollection::GetAppCfgData()->CloseDefer_CPA();
}

std::string CommonPayActivityRecordItem::ToString() const {
    return engine::Format(
        "[CommonPayActivityRecordItem: mode={0}, state={1}, repeatCnt={2}, successCnt={3}, failCnt={4}]",
        ActModeName(mode), state, repeatCnt, successCnt, failCnt);
}

bool CommonPayActivityProfile::IsRelativeMode(ActMode mode) {
    for (const ActMode tier : relativeModes) {
        if (tier == mode)
            return true;
    }
    return false;
}

void CommonPayActivityProfile::LoadProfile(const engine::Value& root) {
    recordDic.clear();
    const auto dict = root.AsDict();
    if (!dict)
        return;
    // An error ends the loop but not the load: tiers already read stay, and later ones are created
    // empty when GetActModeRecord is asked for them.
    try {
        for (const ActMode tier : relativeModes)
            GetActModeRecord(tier).LoadRecord(tier, dict->Find(ActModeName(tier)));
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "常规付费 - 活动模式数据解析错误:");
    }
}

CommonPayActivityRecordItem& CommonPayActivityProfile::GetActModeRecord(ActMode mode) {
    const auto [it, created] = recordDic.try_emplace(mode);
    // A fresh record starts with the mode None, for which Ticket would look up the wrong row. The
    // reference returned stays good while other tiers are added, but not past LoadProfile, which
    // clears the map.
    if (created)
        it->second.mode = mode;
    return it->second;
}

ActMode CommonPayActivityProfile::GetNeedReceiveActMode(const ActivityClock& clock) {
    // The map sorts by the numeric value of the mode, so that decides which tier comes first when
    // several chests are due, not the order of relativeModes.
    for (const auto& [mode, record] : recordDic) {
        if (record.NeedReceive(clock))
            return mode;
    }
    return ActMode::None;
}

// Sends only the tier's name and leaves the records untouched; new counts are read by LoadProfile.
engine::Task<JsonRPCResult> CommonPayActivityProfile::JoinCommonPayActivity(ActMode mode) const {
    return Client::BlockedRequest("MapLogic:JoinCommonPayActivity", {engine::Value(ActModeName(mode))});
}

engine::Task<JsonRPCResult> CommonPayActivityProfile::JoinCommonPayActivityInTutorial(ActMode mode) const {
    return Client::BlockedRequest("MapLogic:JoinCommonPayActivityInTutorial", {engine::Value(ActModeName(mode))});
}

engine::Task<JsonRPCResult> CommonPayActivityProfile::ReceiveCommonPayActivity(ActMode mode) const {
    return Client::BlockedRequest("MapLogic:ReceiveCommonPayActivity", {engine::Value(ActModeName(mode))});
}

} // namespace Zarn
