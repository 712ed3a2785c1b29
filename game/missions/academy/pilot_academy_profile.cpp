/*
 * Keeps the player's academy state and judges what can be claimed. LoadProfile merges each reply
 * into the members, works out the end date and then runs Check, which freezes or switches off a
 * programme that has ended. The claim queries all rest on GetTaskProgress, which compares the
 * table's goals with live figures from other profiles or, once frozen, with the cached amounts.
 * The claim methods only send requests; the received lists change when a reply is read.
 */
#include "game/missions/academy/pilot_academy_profile.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/mail/battle_record_profile.h"
#include "game/missions/academy/pilot_academy_cfg_data.h"
#include "game/missions/academy/pilot_academy_days.h"
#include "game/missions/battle/drghost/gm_dr_ghost_profile.h"
#include "game/net/client.h"
#include "game/season/medal_profile.h"
#include "game/store/res_helper.h"
#include "game/ui/pages/marks/mark_storage.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Zarn {
namespace {

// The kinds that have goals with targets. Consumption is left out, so an exchange still unbought
// does not keep an ended programme on show.
constexpr std::array kGoalKinds{PilotAcademyType::Checkpoint, PilotAcademyType::Task, PilotAcademyType::Benefits};
constexpr std::int32_t kDays = 7;
/// The first checkpoint of day 1, which the hangar guide has the player claim.
constexpr std::int32_t kGuideCheckpoint = 1001;

double Now() {
    // Without a time manager the time is 0, which is not past any positive end date.
    return TimeManager::Exist() ? TimeManager::Inst()->ServerTimestamp() : 0.0;
}

std::shared_ptr<PilotAcademyCfgData> Table() {
    return CfgDataCollection::GetPilotAcademyCfgData();
}

/// The JSON inside a text member, or none when the text is none or not JSON.
engine::Value Inner(const engine::Value& member) {
    // The academy's collections arrive as JSON text inside the JSON reply, so they have to be
    // parsed a second time.
    if (!member.Is<std::string>())
        return {};
    return engine::Json::TryParse(member.Get<std::string>()).value_or(engine::Value());
}

std::vector<std::int32_t> IntList(const engine::Value& member) {
    std::vector<std::int32_t> list;
    // A member that is not a JSON list gives an empty list, not an error.
    if (const auto values = Inner(member).AsList()) {
        for (const engine::Value& value : *values)
            list.push_back(value.ToInt32());
    }
    return list;
}

std::int32_t Clamp32(std::int64_t value) {
    // Values outside the 32-bit range stop at its ends instead of wrapping in the cast.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace

// Gives the live figure for a task type, or none when there is no live source for it;
// GetTaskCurrentNum then falls back to the cached amount.
std::optional<std::int32_t> PilotAcademyLiveFacts::Amount(std::int32_t taskType) const {
    switch (taskType) {
    case 102:
        return level;
    case 202:
        return drGhostMaxWave;
    case 302:
        return maxMedals;
    default:
        break;
    }
    // The types above do not need the battle record and are answered without it; those below read
    // it, so this check must stand between the two switches.
    if (battles == nullptr)
        return std::nullopt;
    switch (taskType) {
    case 103:
        // Only full units of 60 count: a total time of 125 gives 2.
        return Clamp32(static_cast<std::int64_t>(std::floor(battles->TotalTime() / 60.0f)));
    case 201:
        return battles->NormalLevWinCnt();
    case 203:
        return battles->PVP1KillCnt();
    case 204:
        return battles->PVP2KillCnt();
    case 205:
        return battles->PVP4KillCnt();
    case 206:
        return battles->TZSucCnt();
    case 207:
        return battles->TotalDamage();
    default:
        return std::nullopt;
    }
}

std::shared_ptr<PilotAcademyProfile> PilotAcademyProfile::Own() {
    return ProfileMgr::Get<PilotAcademyProfile>();
}

void PilotAcademyProfile::LoadProfile(const engine::ValueDict& reply) {
    const engine::Value* academy = reply.Find(kReplyKey);
    // Once the academy has been received, a reply without it says nothing new and changes nothing.
    // Before that, its absence means that the player has no academy, and the feature is turned
    // off.
    if (academy != nullptr) {
        isGotData = true;
    } else if (isGotData) {
        return;
    }
    // Presence alone counts as enabled; "Valid", read later in Read, can still turn it off.
    PilotAcademyEnable = academy != nullptr;
    if (!PilotAcademyEnable)
        return;
    const auto object = academy->AsDict();
    if (object == nullptr) {
        PilotAcademyEnable = false;
        return;
    }
    // An error in one member is logged, and what was read before it stays in force for the steps
    // below.
    try {
        Read(*object);
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "PilotAcademyProfile");
    }
    // Must follow Read, which may bring a new RegisterTime, and come before Check, which judges
    // the end by this date.
    OutDateTime = PilotAcademyDays::OutDateTime(RegisterTime, Table()->Duration(), TimeManager::Zoom());
    Check();
}

// Each member is optional and an absent one keeps its former value, so a reply may carry just the
// parts that changed.
void PilotAcademyProfile::Read(const engine::ValueDict& academy) {
    if (const engine::Value* valid = academy.Find("Valid"))
        PilotAcademyEnable = valid->ToInt32() != 0;
    if (const engine::Value* time = academy.Find("Time"))
        RegisterTime = time->ToDouble();
    if (const engine::Value* state = academy.Find("Frozen"))
        frozen = state->ToInt32() > 0;
    if (const engine::Value* medal = academy.Find("Medal"))
        medalNum = medal->ToInt32();
    if (const engine::Value* cache = academy.Find("Cache")) {
        if (const auto amounts = Inner(*cache).AsDict()) {
            // Filled aside, so that an error midway leaves the old amounts complete. A "Cache"
            // that is not an object also leaves them alone.
            std::map<std::int32_t, std::int32_t> read;
            for (const auto& [type, amount] : *amounts)
                read[engine::Value(type).ToInt32()] = amount.ToInt32();
            cacheAmount = std::move(read);
        }
    }
    const struct {
        const char* key;
        std::optional<std::vector<std::int32_t>>* list;
    } lists[] = {{"Benefits", &benefitsList}, {"Checkpoint", &checkpointList}, {"Task", &taskList}};
    for (const auto& entry : lists) {
        if (const engine::Value* member = academy.Find(entry.key)) {
            // Present but unreadable differs from absent: the list is then set and empty,
            // replacing the earlier one.
            entry.list->emplace();
            **entry.list = IntList(*member);
        }
    }
    if (const engine::Value* bought = academy.Find("Consumption")) {
        // Starts afresh, so days missing from the new record count as not bought.
        consumptionDic.emplace();
        if (const auto days = Inner(*bought).AsDict()) {
            for (const auto& [day, count] : *days)
                (*consumptionDic)[engine::Value(day).ToInt32()] = count.ToInt32();
        }
    }
    if (const engine::Value* boxes = academy.Find("SumTask")) {
        sumList.emplace();
        *sumList = IntList(*boxes);
    }
}

bool PilotAcademyProfile::IsOutOfDate() const {
    return PilotAcademyDays::IsOutOfDate(OutDateTime, Now());
}

std::int32_t PilotAcademyProfile::GetDaysAfterRegister() const {
    return PilotAcademyDays::DaysAfterRegister(RegisterTime, Now(), TimeManager::Zoom());
}

bool PilotAcademyProfile::IsDayOpen(std::int32_t day) const {
    return PilotAcademyDays::IsDayOpen(day, GetDaysAfterRegister());
}

// After the end the entry stays only while something can still be claimed.
bool PilotAcademyProfile::ShowPilotAcademy() const {
    return PilotAcademyEnable && (!IsOutOfDate() || HasAnyReward());
}

bool PilotAcademyProfile::NeedTutorialGuide() const {
    return PilotAcademyEnable && !IsReceived(PilotAcademyType::Checkpoint, kGuideCheckpoint);
}

bool PilotAcademyProfile::IsTutorialRewardReceived() const {
    const auto first = Table()->GetPilotAcademyInfos(PilotAcademyType::Benefits, 1);
    // Without a benefit on day 1 there is nothing for the guide to hand out.
    return first.empty() || IsReceived(PilotAcademyType::Benefits, first.front().CombineId());
}

// For Consumption the id is a day, and received means bought as often as the exchange allows. For
// the other kinds it is a combined id looked up in the received list.
bool PilotAcademyProfile::IsReceived(PilotAcademyType kind, std::int32_t id) const {
    if (kind == PilotAcademyType::Consumption)
        return CheckConsumptionState(id);
    const auto* list = GetRecieveRecordList(kind);
    return list != nullptr && std::find(list->begin(), list->end(), id) != list->end();
}

std::int32_t PilotAcademyProfile::GetTaskProgress(PilotAcademyType kind, std::int32_t combineId) const {
    // -1 lies below any target from 0 up, which is how IsDue turns down a goal already claimed
    // without a check of its own.
    if (IsReceived(kind, combineId))
        return -1;
    const auto goal = Table()->GetPilotAcademy(combineId, kind);
    if (!goal)
        return 0;
    std::int32_t cached = 0;
    // The cache is keyed by task type, not by goal, so all goals of a type share one amount.
    if (cacheAmount) {
        const auto found = cacheAmount->find(goal->taskType);
        cached = found != cacheAmount->end() ? found->second : 0;
    }
    // A frozen programme counts only the cached amounts, so battles fought after the freeze no
    // longer advance a goal.
    return frozen ? cached : GetTaskCurrentNum(goal->taskType, cached);
}

std::int32_t PilotAcademyProfile::GetTaskCurrentNum(std::int32_t taskType, std::int32_t fallback) const {
    // Gathers the figures first and leaves the choice to Amount, which needs no profile manager of
    // its own.
    PilotAcademyLiveFacts facts;
    facts.level = UserProfile::Inst().Level();
    facts.battles = ProfileMgr::Get<BattleRecordProfile>().get();
    facts.maxMedals = ProfileMgr::Get<MedalProfile>()->GetMaxMedalInHistory();
    facts.drGhostMaxWave = ProfileMgr::Get<GM_DrGhostProfile>()->MaxWave();
    return facts.Amount(taskType).value_or(fallback);
}

bool PilotAcademyProfile::CheckConsumptionState(std::int32_t day) const {
    const ConsumptionInfo* info = Table()->GetConsumptionInfo(day);
    // A day without an exchange has nothing left to buy.
    return info == nullptr || GetCheckConsumptionStateCnt(day) >= info->count;
}

// No record at all and no entry for the day both mean nothing bought yet.
std::int32_t PilotAcademyProfile::GetCheckConsumptionStateCnt(std::int32_t day) const {
    if (!consumptionDic)
        return 0;
    const auto found = consumptionDic->find(day);
    return found != consumptionDic->end() ? found->second : 0;
}

// Null when the kind keeps no such list or no reply has brought one yet; IsReceived takes both as
// not received.
const std::vector<std::int32_t>* PilotAcademyProfile::GetRecieveRecordList(PilotAcademyType kind) const {
    const std::optional<std::vector<std::int32_t>>* list = nullptr;
    switch (kind) {
    case PilotAcademyType::Checkpoint:
        list = &checkpointList;
        break;
    case PilotAcademyType::Task:
        list = &taskList;
        break;
    case PilotAcademyType::Benefits:
        list = &benefitsList;
        break;
    default:
        return nullptr;
    }
    return *list ? &**list : nullptr;
}

bool PilotAcademyProfile::IsSumRwdTaskReceived(std::int32_t id) const {
    return sumList && std::find(sumList->begin(), sumList->end(), id) != sumList->end();
}

RewardTaskState PilotAcademyProfile::GetSumRwdTaskState(std::int32_t id) const {
    const PilotAcademySumInfo* box = Table()->GetPilotAcademySumInfo(id);
    if (box == nullptr)
        return RewardTaskState::Unfinish;
    // Asked before the medals, because a claimed box still has its target met and would otherwise
    // look claimable again.
    if (IsSumRwdTaskReceived(id))
        return RewardTaskState::Received;
    // Reaching the target exactly is enough: 30 medals open a box with the target 30.
    return medalNum >= box->targetAmount ? RewardTaskState::CanReceive : RewardTaskState::Unfinish;
}

bool PilotAcademyProfile::IsDue(PilotAcademyType kind, std::int32_t combineId, std::int32_t target) const {
    return GetTaskProgress(kind, combineId) >= target;
}

// Ignores whether a goal's day is open. ShowPilotAcademy and Check get here only after the end,
// when the table's ten days have passed and the seven content days are all open.
bool PilotAcademyProfile::CheckReward(PilotAcademyType kind) const {
    const auto* goals = Table()->GetAllPilotAcademyInfos(kind);
    return goals != nullptr && std::any_of(goals->begin(), goals->end(), [&](const PilotAcademyInfo& goal) {
               return IsDue(kind, goal.CombineId(), goal.targetAmount);
           });
}

bool PilotAcademyProfile::HasAnyReward() const {
    for (const PilotAcademyType kind : kGoalKinds) {
        if (CheckReward(kind))
            return true;
    }
    return CanReceiveSumCount() > 0;
}

std::int32_t PilotAcademyProfile::CanReceiveSumCount() const {
    std::int32_t count = 0;
    for (const PilotAcademySumInfo& box : Table()->GetPilotAcademySumInfos()) {
        if (GetSumRwdTaskState(box.id) == RewardTaskState::CanReceive)
            ++count;
    }
    return count;
}

// A kind of -1 stands for every kind and a day of 0 for every day, so the mark's call with (-1, 0)
// counts everything on open days. The sum boxes are not included and are added by the caller.
std::int32_t PilotAcademyProfile::CanReceiveCount(std::int32_t kind, std::int32_t day) const {
    const auto table = Table();
    const std::int32_t days = GetDaysAfterRegister();
    std::int32_t count = 0;
    for (std::int32_t k = 0; k < 4; ++k) {
        if (kind != -1 && kind != k)
            continue;
        const auto type = static_cast<PilotAcademyType>(k);
        if (type == PilotAcademyType::Consumption) {
            // Exchanges have no goals with targets, so they are counted by their own rules.
            count += GetPilotAcademyExchange(day);
            continue;
        }
        const auto* goals = table->GetAllPilotAcademyInfos(type);
        if (goals == nullptr)
            continue;
        for (const PilotAcademyInfo& goal : *goals) {
            // The same choice of day as in GetPilotAcademyInfos; the two must agree.
            const std::int32_t goalDay = type == PilotAcademyType::Benefits ? goal.dayIdx : goal.majorId;
            if (day != 0 && goalDay != day)
                continue;
            if (PilotAcademyDays::IsDayOpen(goalDay, days) && IsDue(type, goal.CombineId(), goal.targetAmount))
                ++count;
        }
    }
    return count;
}

std::int32_t PilotAcademyProfile::GetPilotAcademyExchange(std::int32_t day) const {
    // Day 0 asks for all seven days and other values outside 1 to 7 count nothing. Exchanges also
    // stop counting at the end of the programme, unlike goals.
    if (day < 0 || day > kDays || IsOutOfDate())
        return 0;
    const auto table = Table();
    const std::int32_t days = GetDaysAfterRegister();
    const std::int32_t diamonds = ResHelper::GetResAmount("diamond");
    const std::int32_t first = day == 0 ? 1 : day;
    const std::int32_t last = day == 0 ? kDays : day;
    std::int32_t count = 0;
    for (std::int32_t d = first; d <= last; ++d) {
        const ConsumptionInfo* info = table->GetConsumptionInfo(d);
        if (info == nullptr || !PilotAcademyDays::IsDayOpen(d, days) || IsReceived(PilotAcademyType::Benefits, d))
            continue;
        // Each day is held against the whole balance, not what other days would leave: with 100
        // diamonds, two days costing 60 each both count.
        if (diamonds < info->needDiamond)
            continue;
        // The mark storage numbers the pages from 0, so day 1 asks for page 0. Without a storage
        // the day counts.
        if (MarkStorage::Exist() && !MarkStorage::Inst()->NeedCheckPilotExchangePage(d - 1))
            continue;
        ++count;
    }
    return count;
}

// Finds the first claimable goal, by day and then by kind, and returns the day's index from 0 with
// the kind. The argument is such an index too, except that 0 searches all seven days: 3 looks only
// at day 4 and can give {3, k}. {0, 0} is also the answer when nothing is found, so it does not
// prove that a goal is due.
std::pair<std::int32_t, std::int32_t> PilotAcademyProfile::GetBtnCanReceiveIndex(std::int32_t day) const {
    const auto table = Table();
    const std::int32_t days = GetDaysAfterRegister();
    const std::int32_t first = day == 0 ? 1 : day + 1;
    const std::int32_t last = day == 0 ? kDays : day + 1;
    for (std::int32_t d = first; d <= last; ++d) {
        if (!PilotAcademyDays::IsDayOpen(d, days))
            continue;
        for (std::int32_t k = 0; k < 4; ++k) {
            const auto type = static_cast<PilotAcademyType>(k);
            // Consumption gives no goals here, so an exchange is never the answer.
            for (const PilotAcademyInfo& goal : table->GetPilotAcademyInfos(type, d)) {
                if (IsDue(type, goal.CombineId(), goal.targetAmount))
                    return {d - 1, k};
            }
        }
    }
    return {0, 0};
}

// The id is the goal's combined id. Nothing is marked as received here, and the caller gets no
// result to wait for.
void PilotAcademyProfile::ReceiveReward(PilotAcademyType kind, std::int32_t id) const {
    const engine::Value combineId(id);
    switch (kind) {
    case PilotAcademyType::Checkpoint:
        AsyncRPCExtensions::OnRequestCompleted(
            Client::BlockedRequest("PilotAcademyLogic:ReceiveCheckpoint", {combineId}), {});
        return;
    case PilotAcademyType::Task:
        AsyncRPCExtensions::OnRequestCompleted(Client::BlockedRequest("PilotAcademyLogic:ReceiveTask", {combineId}),
                                               {});
        return;
    case PilotAcademyType::Benefits:
        AsyncRPCExtensions::OnRequestCompleted(Client::BlockedRequest("PilotAcademyLogic:ReceiveBenefits", {combineId}),
                                               {});
        return;
    default:
        return;
    }
}

// Takes the plain day, not a combined id, and hands the request's task to the caller, who can act
// on its result.
engine::Task<JsonRPCResult> PilotAcademyProfile::ExchangeReward(std::int32_t day) const {
    return Client::BlockedRequest("PilotAcademyLogic:ReceiveConsumption", {engine::Value(day)});
}

engine::Task<JsonRPCResult> PilotAcademyProfile::ReceiveSumReward(std::int32_t id) const {
    return Client::BlockedRequest("PilotAcademyLogic:ReceiveSumTask", {engine::Value(id)});
}

void PilotAcademyProfile::Check() {
    // Runs after each reply that carries the academy as an object, so it must do nothing until the
    // programme has really ended.
    if (!isGotData || !PilotAcademyEnable || !IsOutOfDate())
        return;
    // With nothing left to claim the programme is switched off for good on this side too, until a
    // reply enables it again. This is asked before the freeze, so an ended programme with no
    // rewards is never frozen first.
    if (!HasAnyReward()) {
        PilotAcademyEnable = false;
        AsyncRPCExtensions::OnRequestCompleted(Client::Request("PilotAcademyLogic:DisablePilotAcademy"), {});
        return;
    }
    if (!frozen) {
        // Set before the request goes out, so later replies that do not carry "Frozen" find it set
        // and send no second request. From here on GetTaskProgress uses the cached amounts.
        frozen = true;
        AsyncRPCExtensions::OnRequestCompleted(Client::Request("PilotAcademyLogic:FreezePilotAcademy"), {});
    }
}

} // namespace Zarn
