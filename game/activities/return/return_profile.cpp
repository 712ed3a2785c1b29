/*
 * Parses the server's return-event record into fields, then derives from them, the config table
 * and the server clock whether the event runs and which rewards can be claimed. LoadProfile is the
 * only method here that changes the fields. The claim methods send a request and leave the stored
 * state as it is. Numbering matters throughout: state queries count days, task tabs and recharge
 * stages from 1, as do the claimed bits, while the claim methods take indices from 0 and mostly
 * add one before sending.
 */
#include "game/activities/return/return_profile.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/value_list.h"
#include "game/activities/return/return_cfg_data.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/time_util.h"
#include "game/data/config/game_config.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"
#include "game/platform/analytics/game_analysis.h"

namespace Zarn {
namespace {

/// The login tab shows seven days, whatever the table holds.
constexpr std::int32_t kLoginDays = 7;

std::shared_ptr<ReturnCfgData> Table() {
    return CfgDataCollection::Get<ReturnCfgData>();
}

// Dictionary keys arrive as text even where they stand for ids, so they are parsed here. A key
// that is no integer throws, and LoadProfile does not catch it.
std::int32_t Key(const std::string& text) {
    const auto number = engine::NumberParse::TryParseInt32(text);
    if (!number)
        throw engine::FormatError("return: the key \"" + text + "\" is no integer");
    return *number;
}

// Tests one claimed bit. Index 31 is refused because it is the sign bit of a 32-bit integer, and
// the range check comes first so that the shift is never by a negative or oversized count. With
// bits 6 (binary 110), indices 1 and 2 are set and index 0 is not.
bool Bit(std::int32_t bits, std::int32_t index) {
    return index >= 0 && index < 31 && (bits & (1 << index)) != 0;
}

} // namespace

std::shared_ptr<ReturnProfile> ReturnProfile::Own() {
    return ProfileMgr::Get<ReturnProfile>();
}

// Falls back to 0 while no time manager exists, so callers get a number rather than touching a
// missing instance.
double ReturnProfile::Now() {
    return TimeManager::Exist() ? TimeManager::Inst()->ServerTimestamp() : 0.0;
}

// Clearing comes before the null check, so a missing record still empties the per-item state. A
// section absent from a present record is skipped: its maps stay empty if they were cleared above,
// while the investment and recharge fields and the refresh count keep their earlier values.
void ReturnProfile::LoadProfile(const engine::ValueDict* record) {
    _sumLoginRcv = 0;
    // The count goes with the claimed bits: days claimed before must not read as claimable.
    _loginNum = 0;
    _taskAmtDic.clear();
    _taskRcvMaskDic.clear();
    _storeBuyDic.clear();
    _storeGoodsList.clear();
    if (record == nullptr)
        return;
    _startTimestamp = DataUtil::TryGetInt(*record, "stm");
    if (const auto task = DataUtil::TryGetDictionary(record, "task")) {
        if (const auto amounts = DataUtil::TryGetDictionary(task.get(), "amt"))
            for (const auto& [kind, amount] : *amounts)
                _taskAmtDic[kind] = amount.ToInt32();
        // The outer key is the list's number from 1 and the value is a bit mask, in which task 0
        // of the list uses bit 1.
        if (const auto received = DataUtil::TryGetDictionary(task.get(), "rcv"))
            for (const auto& [list, bits] : *received)
                _taskRcvMaskDic[Key(list)] = bits.ToInt32();
    }
    // Both values belong together: GetSumLoginReceiveState compares the day with the count only
    // after the claimed bit has been ruled out.
    if (const auto login = DataUtil::TryGetDictionary(record, "sumLogin")) {
        _loginNum = DataUtil::TryGetInt(*login, "amt");
        _sumLoginRcv = DataUtil::TryGetInt(*login, "rcv");
    }
    if (const auto fortune = DataUtil::TryGetDictionary(record, "goodFortune")) {
        _isGoodFortuneOpen = DataUtil::TryGetInt(*fortune, "open") == 1;
        _goodFortuneRcvTimes = DataUtil::TryGetInt(*fortune, "rcvTime");
        _goodFortuneOpenTime = DataUtil::TryGetInt(*fortune, "openTime");
        _goodFortuneRcvTime = DataUtil::TryGetLong(*fortune, "rtm");
    }
    // Purchases nest two levels, store id and then row id, each parsed from text.
    // GetStoreGoodBuyTime looks them up in the same order.
    if (const auto store = DataUtil::TryGetDictionary(record, "store")) {
        if (const auto bought = DataUtil::TryGetDictionary(store.get(), "buy"))
            for (const auto& [storeId, rows] : *bought) {
                auto& times = _storeBuyDic[Key(storeId)];
                if (const auto* byRow = rows.AsDict().get())
                    for (const auto& [rowId, count] : *byRow)
                        times[Key(rowId)] = count.ToInt32();
            }
        _refreshCnt = DataUtil::TryGetInt(*store, "rCnt");
        if (const auto goods = DataUtil::TryGetList(store.get(), "goods")) {
            // One bad row id ends the reading of this list only. The ids read before it stay in
            // the offer, the error is logged, and the recharge section below is still loaded.
            try {
                for (const engine::Value& id : *goods)
                    _storeGoodsList.push_back(id.ToInt32());
            } catch (const std::exception& error) {
                engine::Log::Error(std::string("return: a store row id does not read: ") + error.what());
            }
        }
    }
    if (const auto recharge = DataUtil::TryGetDictionary(record, "sumRecharge")) {
        _sumRechargeRcv = DataUtil::TryGetInt(*recharge, "rcv");
        _sumRechargeAmtCNY = DataUtil::TryGetFloat(*recharge, "amtCNY");
        _sumRechargeAmtEN = DataUtil::TryGetFloat(*recharge, "amtEN");
    }
}

// Counts from 0 on the day the event starts, which is why the duration checks below add one. The
// zone offset is passed along because the difference is taken in days, not in elapsed seconds.
std::int32_t ReturnProfile::GetPassDays() const {
    return TimeUtil::GetDiffDay(_startTimestamp, Now(), TimeManager::Zoom());
}

bool ReturnProfile::IsActive() const {
    // A pilot the server never welcomed back has no event, whatever its table says.
    return _startTimestamp > 0 && Table()->GetDuration() >= GetPassDays() + 1;
}

bool ReturnProfile::IsLastDay() const {
    return Table()->GetDuration() == GetPassDays() + 1;
}

// Adds the whole days after today to what is left of today. With a duration of 7, two days passed
// and 3600 seconds to midnight, 4 * 86400 + 3600 gives 349200. On the last day only the rest of
// today counts, and once the event is over the negative sum is raised to 0. The arithmetic is
// 64-bit until the final cast.
std::int32_t ReturnProfile::GetRemainSeconds() const {
    const std::int64_t daysLeft = static_cast<std::int64_t>(Table()->GetDuration()) - GetPassDays() - 1;
    const std::int64_t toTomorrow = TimeManager::Exist() ? TimeManager::Inst()->SecondsToTomorrow() : 0;
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, daysLeft * 86400 + toTomorrow));
}

// Days count from 1 and use the bit of the same number. The claimed bit must be tested first,
// since the login count stays at or above the day after the claim. With a count of 3 and day 2
// claimed, days 1 and 3 can be received and day 4 is unfinished.
RewardTaskState ReturnProfile::GetSumLoginReceiveState(std::int32_t day) const {
    if (Bit(_sumLoginRcv, day))
        return RewardTaskState::Received;
    return _loginNum >= day ? RewardTaskState::CanReceive : RewardTaskState::Unfinish;
}

// Three numberings meet here: the table's lists count from 0, the masks are keyed by tab from 1,
// and the claimed bit is the task's index plus one. Tab 2, task 0 therefore reads list 1, mask 2
// and bit 1. An index outside the list answers unfinished with an amount of 0.
RewardTaskState ReturnProfile::GetTaskState(std::int32_t tabId, std::int32_t taskId, std::int32_t& curAmt) const {
    curAmt = 0;
    const auto& list = Table()->GetTaskList(tabId - 1);
    if (taskId < 0 || static_cast<std::size_t>(taskId) >= list.size())
        return RewardTaskState::Unfinish;
    const RewardTaskCfgItem& task = list[static_cast<std::size_t>(taskId)];
    const auto bits = _taskRcvMaskDic.find(tabId);
    if (Bit(bits != _taskRcvMaskDic.end() ? bits->second : 0, taskId + 1)) {
        curAmt = task.targetAmount;
        return RewardTaskState::Received;
    }
    // Progress is stored per kind, not per task, so tasks with the same target type share one
    // amount and differ only in their targets. A kind not in the record counts as 0.
    const auto amount = _taskAmtDic.find(task.targetType);
    curAmt = amount != _taskAmtDic.end() ? amount->second : 0;
    return curAmt >= task.targetAmount ? RewardTaskState::CanReceive : RewardTaskState::Unfinish;
}

float ReturnProfile::GetSumRechargeAmt() const {
    return _sumRechargeAmtCNY;
}

RewardTaskState ReturnProfile::GetSumRechargeReceiveState(std::int32_t idx) const {
    if (Bit(_sumRechargeRcv, idx))
        return RewardTaskState::Received;
    // Stages are stored from 0 in the table but claimed by bits from 1, hence the minus one. A
    // stage the table lacks is unfinished, and reaching the exact sum is enough.
    const ReturnRewardTaskCfgItem* stage = Table()->GetSumRechargeItem(idx - 1);
    if (stage != nullptr && stage->TargetMoneyAmt() <= GetSumRechargeAmt())
        return RewardTaskState::CanReceive;
    return RewardTaskState::Unfinish;
}

// A store or row without an entry has not been bought from, so both misses answer 0.
std::int32_t ReturnProfile::GetStoreGoodBuyTime(std::int32_t storeId, std::int32_t goodId) const {
    const auto store = _storeBuyDic.find(storeId);
    if (store == _storeBuyDic.end())
        return 0;
    const auto row = store->second.find(goodId);
    return row != store->second.end() ? row->second : 0;
}

std::int32_t ReturnProfile::GoodFortuneOpenRemainDay() const {
    // Not clamped: once more days have passed than the table allows, the result is negative, so 3
    // allowed and 5 passed gives -2.
    return Table()->GoodFortuneDay() - GetPassDays();
}

bool ReturnProfile::CanReceivegoodFortune() const {
    const double now = Now();
    const double zone = TimeManager::Zoom();
    // All conditions must hold: the investment is open, fewer than three payouts were taken, no
    // more than three days have passed since it was opened, and the last payout was not taken
    // today. The last condition limits it to one payout a day.
    return _isGoodFortuneOpen && _goodFortuneRcvTimes < kGoodFortunePayouts &&
           TimeUtil::GetDiffDay(_goodFortuneOpenTime, now, zone) <= kGoodFortunePayouts &&
           !TimeUtil::IsSameDay(static_cast<double>(_goodFortuneRcvTime), now, zone);
}

std::int32_t ReturnProfile::GetMarkCntByType(ReturnActivityType type, std::int32_t btnIdx) const {
    std::int32_t count = 0;
    switch (type) {
    case ReturnActivityType::Login:
        for (std::int32_t day = 1; day <= kLoginDays; ++day)
            count += GetSumLoginReceiveState(day) == RewardTaskState::CanReceive ? 1 : 0;
        return count;
    case ReturnActivityType::Task:
        for (std::int32_t list = 0; list < 3; ++list) {
            if (btnIdx >= 0 && btnIdx != list)
                continue;
            const auto size = static_cast<std::int32_t>(Table()->GetTaskList(list).size());
            for (std::int32_t i = 0; i < size; ++i) {
                // GetTaskState needs somewhere to write the progress; only the state matters for
                // the mark. It takes the list's number from 1, hence the plus one.
                std::int32_t amount = 0;
                count += GetTaskState(list + 1, i, amount) == RewardTaskState::CanReceive ? 1 : 0;
            }
        }
        return count;
    case ReturnActivityType::GoodFortune:
        return CanReceivegoodFortune() ? 1 : 0;
    case ReturnActivityType::SumRecharge: {
        const auto stages = static_cast<std::int32_t>(Table()->GetSumRechargeItems().size());
        for (std::int32_t s = 1; s <= stages; ++s)
            count += GetSumRechargeReceiveState(s) == RewardTaskState::CanReceive ? 1 : 0;
        return count;
    }
    default:
        return 0;
    }
}

// Walks the enumeration's values from 0 up to End, so a new tab is covered if it is placed before
// End and has a case in GetMarkCntByType; without a case it adds 0. The -1 includes every task
// list.
std::int32_t ReturnProfile::AllMarkCnt() const {
    std::int32_t count = 0;
    for (std::int32_t t = 0; t < static_cast<std::int32_t>(ReturnActivityType::End); ++t)
        count += GetMarkCntByType(static_cast<ReturnActivityType>(t), -1);
    return count;
}

// The day is captured by value because the callback can run after this call has returned. The
// analytics event is sent only on success and uses the same 1-based day as the request.
void ReturnProfile::ReceiveLoginReward(std::int32_t day) const {
    AsyncRPCExtensions::OnRequestSuccess(Client::BlockedRequest("ReturnLogic:ReceiveSumLogin", {day + 1}),
                                         [day](const JsonRPCResult&) { GameAnalysis::GA_ReturnLogin(day + 1); });
}

void ReturnProfile::ReceiveTaskReward(std::int32_t tabIdx, std::int32_t taskIdx) const {
    AsyncRPCExtensions::OnRequestSuccess(
        Client::BlockedRequest("ReturnLogic:ReceiveTaskRwd", {tabIdx + 1, taskIdx}),
        [tabIdx, taskIdx](const JsonRPCResult&) { GameAnalysis::GA_ReturnTask(tabIdx, taskIdx); });
}

void ReturnProfile::RefreshDiamondStore(std::function<void()> refreshed) const {
    // Taken before the request, since a reply may bring a new count; analytics thus gets the
    // number of refreshes made before this one.
    const std::int32_t before = _refreshCnt;
    AsyncRPCExtensions::OnRequestSuccess(Client::BlockedRequest("ReturnLogic:ManualRefreshStore"),
                                         [before, refreshed = std::move(refreshed)](const JsonRPCResult&) {
                                             GameAnalysis::GA_ReturnStoreRefresh(before);
                                             // Calling an empty std::function throws, so a caller
                                             // that passes none is allowed for.
                                             if (refreshed)
                                                 refreshed();
                                         });
}

// Adding one turns the tab into the store id used as a key in the purchase record: tab 0 becomes
// store 1. The task goes back to the caller, who handles the outcome.
engine::Task<JsonRPCResult> ReturnProfile::BuyStoreItem(std::int32_t tab, std::int32_t itemId) const {
    return Client::BlockedRequest("ReturnLogic:BuyInStore", {tab + 1, itemId});
}

engine::Task<JsonRPCResult> ReturnProfile::ReceiveRechargeReward(std::int32_t stage) const {
    return Client::BlockedRequest("ReturnLogic:ReceiveSumRecharge", {stage + 1});
}

void ReturnProfile::ReceiveGoodFortuneReward() const {
    // Analytics receives the count of payouts taken before this claim, so it is saved ahead of the
    // request.
    const std::int32_t before = _goodFortuneRcvTimes;
    AsyncRPCExtensions::OnRequestSuccess(
        Client::BlockedRequest("ReturnLogic:ReceiveGoodFortune"),
        [before](const JsonRPCResult&) { GameAnalysis::GA_ReturnGoodFortune(before); });
}

} // namespace Zarn
