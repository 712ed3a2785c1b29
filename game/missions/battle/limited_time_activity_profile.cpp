/*
 * Keeps the player's progress in a fixed set of limited-time modes and works out what can be
 * joined, taken or reminded of. Loading rebuilds a record per mode from the reply and drops
 * progress that no longer belongs to a live or deferred period. The questions then combine the
 * record's counters with two shared tables, the dated periods and the tickets, at the time the
 * clock gives. Joining and receiving only send requests; they leave the record as it is.
 */
#include "game/missions/battle/limited_time_activity_profile.h"

#include "engine/base/enum_types.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/battle/modes/game_mode.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/battle/battle_activity_etc_rwd_cfg_data.h"
#include "game/net/client.h"
#include "game/store/res_helper.h"

#include <algorithm>

namespace Zarn {
namespace {

// A missing key and a value that is no integer both read as 0, which the record treats as nothing
// done.
std::int32_t IntOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->TryToInt32().value_or(0) : 0;
}

std::shared_ptr<LimitedTimeActivityCfgData> Periods() {
    return CfgDataCollection::Get<LimitedTimeActivityCfgData>();
}

} // namespace

// The order matters: NeedRemindReceive reports the first of these modes that has something to
// take.
const std::array<GameMode, 3> LimitedTimeActivityProfile::relativeModes{GameMode::CLG_SC, GameMode::CLG_BB,
                                                                        GameMode::CLG_SDW};

std::string LimitedTimeActivityRecordItem::ModeName() const {
    return engine::EnumTypes::NameOf(engine::EnumTypes::Make(typeid(GameMode), static_cast<std::int64_t>(_mode)));
}

const GameTicketItem* LimitedTimeActivityRecordItem::Ticket() const {
    return CfgDataCollection::Get<BattleActivityEtcRwdCfgData>()->GetTicketByGameMode(_mode);
}

// _mode has to be set beforehand, because the closing step looks up periods by it; GetRecord takes
// care of that.
void LimitedTimeActivityRecordItem::LoadProfile(const engine::Value* value, const ActivityClock& clock) {
    const auto dict = value != nullptr ? value->AsDict() : nullptr;
    if (!dict) {
        Reset();
        return;
    }
    _state = IntOf(*dict, "st");
    _repeatCnt = IntOf(*dict, "rpt");
    SuccessCnt = IntOf(*dict, "suc");
    FailCnt = IntOf(*dict, "fai");
    _periodId = IntOf(*dict, "prd");
    _receivedStage = IntOf(*dict, "rcv");
    ResetAfterPeriodNeedIfNotDeferring(clock);
}

// _mode is left alone, since it ties the record to its place in the profile.
void LimitedTimeActivityRecordItem::Reset() {
    _periodId = _state = _repeatCnt = _receivedStage = SuccessCnt = FailCnt = 0;
}

void LimitedTimeActivityRecordItem::ResetAfterPeriodNeedIfNotDeferring(const ActivityClock& clock) {
    // Tested first, so a run within its grace time keeps its counts even if the next period has
    // already opened.
    if (GetDeferringPeriod(clock) != -1)
        return;
    const PeriodStatusInfo now = Periods()->CalcPeriodStatus(clock.Now(), _mode);
    if (now.status == PeriodStatus::Active && now.periodId == _periodId)
        return;
    // State, period and repeat count stay: IsJoined and GetJoinPrice compare the period id
    // themselves, so an old run is not taken for a current one.
    _receivedStage = SuccessCnt = FailCnt = 0;
}

std::int32_t LimitedTimeActivityRecordItem::GetDeferringPeriod(const ActivityClock& clock) const {
    if (_state != kJoined || _periodId <= 0)
        return -1;
    const ActModePeriodItem* period = Periods()->GetPeriod(_mode, _periodId);
    const engine::DateTime now = clock.Now();
    // Before the end the run is still live, not deferred.
    if (period == nullptr || now < period->endTime)
        return -1;
    const double sinceEnd = (now - period->endTime).TotalSeconds();
    // The limit is in seconds and inclusive: with a grace of 3600, a period that ended 3600
    // seconds ago still returns its id, and at 3601 the result is -1.
    return sinceEnd <= CfgDataCollection::GetAppCfgData()->CloseDefer_LTA() ? _periodId : -1;
}

bool LimitedTimeActivityRecordItem::IsGotRewardBox(const ActivityClock& clock) const {
    if (_state != kJoined || _periodId <= 0)
        return false;
    const ActModePeriodItem* period = Periods()->GetPeriod(_mode, _periodId);
    const GameTicketItem* ticket = Ticket();
    if (period == nullptr || ticket == nullptr)
        return false;
    const engine::DateTime now = clock.Now();
    // True only while the run's own period is open; the chest of an ended period is found through
    // GetDeferringPeriod instead.
    if (!(period->startTime < now && now < period->endTime))
        return false;
    // Either limit is enough: with limits of 5 wins and 3 losses, a run of 2 wins and 3 losses has
    // its chest.
    return SuccessCnt >= ticket->Suc() || FailCnt >= ticket->Fai();
}

std::int32_t LimitedTimeActivityRecordItem::GetStageRewardStatus(std::int32_t stage) const {
    const GameTicketItem* ticket = Ticket();
    // Stages beyond the ticket's win limit can never be earned, whatever the counters say.
    if (ticket == nullptr || ticket->Suc() < stage || ticket->Suc() < 0)
        return 0;
    // Stage n is kept in bit n: stage 3 is 1 << 3 = 8, so a _receivedStage of 8 means that stage 3
    // alone was taken.
    const auto bit = static_cast<std::int32_t>(1u << (static_cast<std::uint32_t>(stage) % 32u));
    if ((_receivedStage & bit) > 0)
        return 2;
    return SuccessCnt >= stage ? 1 : 0;
}

// Looks at counters only, not at the period, so a caller must first make sure that the run is
// current, as NeedRemind does.
bool LimitedTimeActivityRecordItem::HasAnyStageReward() const {
    const GameTicketItem* ticket = Ticket();
    if (ticket == nullptr)
        return false;
    const std::vector<std::int32_t>& stages =
        CfgDataCollection::Get<BattleActivityEtcRwdCfgData>()->GetRewardStageList(ModeName());
    for (std::int32_t stage = 1; stage <= ticket->Suc(); ++stage) {
        // GetStageRewardStatus does not know whether a stage carries a reward, hence the look into
        // the reward list; without it, a plain win would count as something to take.
        if (std::find(stages.begin(), stages.end(), stage) != stages.end() && GetStageRewardStatus(stage) == 1)
            return true;
    }
    return false;
}

// A joined state alone is not enough, as it outlives its period; the open period must also be the
// one that was joined.
bool LimitedTimeActivityRecordItem::IsJoined(const ActivityClock& clock) const {
    if (_state != kJoined)
        return false;
    const PeriodStatusInfo now = Periods()->CalcPeriodStatus(clock.Now(), _mode);
    return now.status == PeriodStatus::Active && now.periodId == _periodId;
}

ResCost LimitedTimeActivityRecordItem::GetJoinPrice(const ActivityClock& clock) const {
    const GameTicketItem* ticket = Ticket();
    if (ticket == nullptr)
        return ResHelper::EmptyRes;
    const std::int32_t current = Periods()->CalcPeriodStatus(clock.Now(), _mode).periodId;
    // The free entry comes back with each period: with _repeatCnt 2 in period 7, the price is due
    // while 7 is current, and entry is free once CalcPeriodStatus names 8. That id may also be of
    // a period still to come.
    if (!ticket->firstFree || (_repeatCnt > 0 && current == _periodId))
        return ticket->price;
    return ResHelper::FreeRes;
}

std::int32_t LimitedTimeActivityRecordItem::GetBoxId() const {
    return CfgDataCollection::Get<BattleActivityEtcRwdCfgData>()->GetActivityBoxId(ModeName());
}

bool LimitedTimeActivityRecordItem::NeedRemind(const ActivityClock& clock) const {
    const PeriodStatusInfo now = Periods()->CalcPeriodStatus(clock.Now(), _mode);
    // An open period decides alone: a chest deferred from an earlier one is not considered here.
    if (now.status == PeriodStatus::Active)
        return IsJoined(clock) && (HasAnyStageReward() || IsGotRewardBox(clock));
    // A chest deferred from the period that ended stays takeable while the next one is already
    // announced: the announcement counts as no period at all while the chest waits.
    return GetDeferringPeriod(clock) > 0;
}

// The caller awaits the result and has to see to reloading the profile, since nothing is updated
// here.
engine::Task<JsonRPCResult> LimitedTimeActivityRecordItem::JoinActivity() const {
    return Client::BlockedRequest("MapLogic:JoinLTAct", {engine::Value(ModeName())});
}

engine::Task<JsonRPCResult> LimitedTimeActivityRecordItem::ReceiveStageReward(std::int32_t stage) const {
    return Client::BlockedRequest("MapLogic:ReceiveLTActStageReward",
                                  {engine::Value(ModeName()), engine::Value(stage)});
}

engine::Task<JsonRPCResult> LimitedTimeActivityRecordItem::ReceiveBoxReward() const {
    return Client::BlockedRequest("MapLogic:ReceiveLTActBoxReward", {engine::Value(ModeName())});
}

bool LimitedTimeActivityProfile::IsRelativeMode(GameMode mode) {
    return std::find(relativeModes.begin(), relativeModes.end(), mode) != relativeModes.end();
}

void LimitedTimeActivityProfile::LoadProfile(const engine::Value& root) {
    // Destroys the records, so a reference from GetRecord must not be kept across a load.
    _recordDic.clear();
    const auto dict = root.AsDict();
    if (!dict)
        return;
    try {
        for (const GameMode mode : relativeModes) {
            LimitedTimeActivityRecordItem& record = GetRecord(mode);
            // A mode absent from the reply passes null, which resets its record.
            record.LoadProfile(dict->Find(
                engine::EnumTypes::NameOf(engine::EnumTypes::Make(typeid(GameMode), static_cast<std::int64_t>(mode)))));
        }
    } catch (const std::exception& error) {
        // An error ends the loop: modes not reached yet have no record until GetRecord makes a
        // blank one.
        engine::Log::Exception(error, "限时付费 - 活动模式数据解析错误:");
    }
}

// Creates a blank record on first request, so it never fails. Adding further modes leaves earlier
// references valid, as a map does not move its elements.
LimitedTimeActivityRecordItem& LimitedTimeActivityProfile::GetRecord(GameMode mode) {
    const auto [it, created] = _recordDic.try_emplace(mode);
    if (created)
        it->second._mode = mode;
    return it->second;
}

GameMode LimitedTimeActivityProfile::NeedRemindReceive(const ActivityClock& clock) {
    for (const GameMode mode : relativeModes) {
        if (GetRecord(mode).NeedRemind(clock))
            return mode;
    }
    return GameMode::Null;
}

} // namespace Zarn
