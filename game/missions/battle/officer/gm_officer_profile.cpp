/*
 * Tracks the player's run in weekly officer activities: which period was joined, how far it got
 * and which rewards were taken. The shared base reads the run from the reply, decides when it is
 * out of date and sends the requests, while the two officers supply their period table, unlock
 * test and grace time. A run counts while its period is open and for the grace time after, and the
 * reminders test this before they look at rewards. Requests ignore their replies here, so the
 * fields change only when a profile is loaded or reset.
 */
#include "game/missions/battle/officer/gm_officer_profile.h"

#include "engine/base/log.h"
#include "engine/reflect/type_info.h"
#include "game/chests/chest_workflows.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_manager.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/missions/battle/battle_activity_etc_rwd_cfg_data.h"
#include "game/missions/battle/officer/officer_period_cfg_data.h"
#include "game/net/client.h"

#include <algorithm>
#include <fmt/format.h>

namespace Zarn {
namespace {

// Stage n is kept in bit n of a signed 32-bit number, so 30 is the last stage that stays clear of
// the sign bit.
constexpr std::int32_t kMaxStageBits = 30;

// Without a time manager the clock falls back to the epoch, so questions can still be asked,
// though the answer does not reflect the real time.
engine::DateTime Now() {
    return TimeManager::Exist() ? TimeManager::Inst()->ClientTrustyNowTime() : engine::DateTime::UnixEpoch();
}

// Zero padding matters because NeedsResetAt compares this text with _week character by character:
// month 3 must read 03.
std::string DayText(engine::DateTime day) {
    return fmt::format("{:04}-{:02}-{:02}", day.Year(), day.Month(), day.Day());
}

// The completion handler is empty, so a caller learns nothing of success or failure.
void Send(const std::string& method, std::vector<engine::Value> args, bool blocked) {
    auto call = blocked ? Client::BlockedRequest(method, std::move(args)) : Client::Request(method, std::move(args));
    AsyncRPCExtensions::OnRequestCompleted(std::move(call), [](const JsonRPCResult&) {});
}

} // namespace

void GM_OfficerProfile::LoadProfile(const engine::ValueDict* dic) {
    if (dic == nullptr) {
        Reset();
        return;
    }
    try {
        _state = DataUtil::TryGetInt(*dic, "st");
        _periodId = DataUtil::TryGetInt(*dic, "prd");
        _week = DataUtil::TryGetString(*dic, "wk");
        _stage = DataUtil::TryGetInt(*dic, "stg");
        receivedStage = DataUtil::TryGetInt(*dic, "rcv");
        LoadMore(*dic);
    } catch (const std::exception& error) {
        // Fields read before the error keep their new values and the rest their old ones; nothing
        // is rolled back.
        engine::Log::Exception(error, ParseErrorText());
    }
}

void GM_OfficerProfile::Reset() {
    _state = 0;
    _periodId = 0;
    _week.clear();
    _stage = 0;
    receivedStage = 0;
}

std::string GM_OfficerProfile::ModeName() const {
    const engine::TypeInfo* type = engine::Reflection::Of<Zarn::GameMode>();
    const auto name = type != nullptr ? type->EnumName(static_cast<std::int64_t>(Mode())) : std::nullopt;
    // An unknown mode gives an empty name, not an error.
    return name.value_or(std::string());
}

std::int32_t GM_OfficerProfile::MaxStage() const {
    return Periods()->MaxStage();
}

std::int32_t GM_OfficerProfile::OpenNow(std::int32_t& rest) const {
    return Periods()->CalcOpenStatus(Now(), rest);
}

// Tells whether a joined run is out of date. weekFirstDay must have the form that DayText gives.
bool GM_OfficerProfile::NeedsResetAt(engine::DateTime now, const std::string& weekFirstDay) const {
    if (!IsJoined())
        return false;
    // Comes first because period ids repeat every week: a run in period 1 of last week would
    // otherwise pass for this week's. A new week therefore ends a run even within its grace time.
    if (_week != weekFirstDay)
        return true;
    std::int32_t rest = 0;
    const std::int32_t open = Periods()->CalcOpenStatus(now, rest);
    // With a period open, the run must belong to it: a run of period 1 is stale once period 2 is
    // open.
    if (open >= 1)
        return open != _periodId;
    // Between periods the run lasts as long as its grace time.
    return GetDeferringPeriodAt(now) <= 0;
}

// Only asks the server for the reset and clears nothing locally, so another call sends again until
// the profile has been reloaded.
void GM_OfficerProfile::TryResetIfNeed() {
    if (!IsJoined() || !IsUnlocked() || !TimeManager::Exist())
        return;
    if (NeedsResetAt(Now(), DayText(TimeManager::Inst()->ClientWeekFirstDay())))
        Send(Methods().reset, {}, false);
}

std::int32_t GM_OfficerProfile::GetDeferringPeriodAt(engine::DateTime now) const {
    if (!IsJoined() || _periodId <= 0)
        return -1;
    const WeeklyPeriodCfgInfo* period = Periods()->GetPeriod(_periodId);
    if (period == nullptr)
        return -1;
    // The end is counted from the start of the week that now falls in: an offset of 86400 and a
    // sustain of 7200 put it 93600 seconds into the week.
    const engine::DateTime end = TimeManager::GetWeekFirstDay(now).AddSeconds(period->offset + period->sustain);
    const double past = (now - end).TotalSeconds();
    // A negative value means the period has not ended yet. Both bounds are inclusive: with a grace
    // of 600, the run is deferred from 0 to 600 seconds past the end.
    return past >= 0 && past <= CloseDefer() ? _periodId : -1;
}

std::int32_t GM_OfficerProfile::GetDeferringPeriod() const {
    return GetDeferringPeriodAt(Now());
}

StageRewardStatus GM_OfficerProfile::GetStageRewardStatus(std::int32_t stage) const {
    const std::int32_t max = MaxStage();
    // The range test also protects the shift below, which needs a stage from 1 to 30.
    if (stage > max || max < 0 || stage > _stage || stage < 1 || stage > kMaxStageBits)
        return StageRewardStatus::NotAchieve;
    // With _stage 3 and receivedStage 4, stage 2 is Received (1 << 2 = 4), stage 3 is Achieved,
    // and stage 4 was already turned away above.
    return (receivedStage & (1 << stage)) != 0 ? StageRewardStatus::Received : StageRewardStatus::Achieved;
}

// Does not check that the run is still current; the NeedRemindReceive methods do so before they
// call it.
bool GM_OfficerProfile::HasAnyStageReward() const {
    const auto rewards = CfgDataCollection::GetTextCfg<BattleActivityEtcRwdCfgData>();
    const std::int32_t max = MaxStage();
    for (const std::int32_t stage : rewards->GetRewardStageList(ModeName()))
        if (stage >= 1 && stage <= max && GetStageRewardStatus(stage) == StageRewardStatus::Achieved)
            return true;
    return false;
}

void GM_OfficerProfile::ReceiveStageReward(std::int32_t stage) {
    // Keeps unearned or already taken stages from being requested. The bit is not set here, so the
    // stage stays Achieved until the profile changes.
    if (GetStageRewardStatus(stage) != StageRewardStatus::Achieved)
        return;
    Send(Methods().stageReward, {engine::Value(stage)}, true);
}

void GM_OfficerProfile::Join() {
    Send(Methods().join, {}, true);
}

std::shared_ptr<OfficerPeriodCfgData> GM_ColSatoProfile::Periods() const {
    return CfgDataCollection::GetTextCfg<ColSatoCfgData>();
}

bool GM_ColSatoProfile::IsUnlocked() const {
    return GameFuncMgr::IsUnlockColSato();
}

std::int32_t GM_ColSatoProfile::CloseDefer() const {
    return CfgDataCollection::GetAppCfgData()->CloseDefer_ColSato();
}

bool GM_ColSatoProfile::NeedRemindReceive() const {
    if (!IsUnlocked())
        return false;
    std::int32_t rest = 0;
    const std::int32_t open = OpenNow(rest);
    // With a period open, only a run joined in that very period counts; the grace time is looked
    // at only when none is open.
    const bool ours = open >= 0 ? (_periodId == open && IsJoined()) : GetDeferringPeriod() > 0;
    return ours && HasAnyStageReward();
}

std::shared_ptr<OfficerPeriodCfgData> GM_LtGenVictorProfile::Periods() const {
    return CfgDataCollection::GetTextCfg<LtGenVictorCfgData>();
}

bool GM_LtGenVictorProfile::IsUnlocked() const {
    return GameFuncMgr::IsUnlockLtGenVictor();
}

std::int32_t GM_LtGenVictorProfile::CloseDefer() const {
    return CfgDataCollection::GetAppCfgData()->CloseDefer_LeGenVictor();
}

// Extends the base reset, which does not know of the chest flag.
void GM_LtGenVictorProfile::Reset() {
    GM_OfficerProfile::Reset();
    receivedBox = 0;
}

void GM_LtGenVictorProfile::LoadMore(const engine::ValueDict& dic) {
    receivedBox = DataUtil::TryGetInt(dic, "rbx");
}

std::int32_t GM_LtGenVictorProfile::GetBoxId() const {
    return CfgDataCollection::GetTextCfg<BattleActivityEtcRwdCfgData>()->GetActivityBoxId("LtGenVictor");
}

std::int32_t GM_LtGenVictorProfile::GetBoxLevel() const {
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds are reversed. With a maximum of 10, a _stage of 12 gives level 10.
    return std::clamp(_stage, 0, std::max(MaxStage(), 0));
}

// One passed stage is enough for a chest; whether it can be taken yet is decided in
// NeedRemindReceive.
bool GM_LtGenVictorProfile::IsGotRewardBox() const {
    return Periods()->GetPeriod(_periodId) != nullptr && _stage > 0;
}

bool GM_LtGenVictorProfile::IsPassMaxStage() const {
    return Periods()->GetPeriod(_periodId) != nullptr && _stage >= MaxStage();
}

bool GM_LtGenVictorProfile::NeedRemindReceive() const {
    if (!IsUnlocked())
        return false;
    std::int32_t rest = 0;
    const std::int32_t open = OpenNow(rest);
    // Another period being open rules the old run out, even if its grace time is not over.
    if (open >= 0 && (_periodId != open || !IsJoined()))
        return false;
    if (open < 0 && GetDeferringPeriod() < 1)
        return false;
    if (HasAnyStageReward())
        return true;
    const bool chestDue = IsGotRewardBox() && !IsReceivedBox();
    // While the period is open, the chest is announced only at the last stage, as the run can
    // still improve. After it closes, any passed stage will do: with a maximum of 10, a run at
    // stage 4 is reminded only in the grace time.
    return open >= 0 ? IsPassMaxStage() && chestDue : chestDue;
}

void GM_LtGenVictorProfile::ReceiveLtGenVictorBox() {
    // The request is handed over as a callback, so the workflow decides when it is sent.
    ChestWorkflows::Workflow_OpenChestReward(GetBoxId(), [] { Send("MapLogic:ReceiveLtGenVictorBox", {}, true); }, {});
}

} // namespace Zarn
