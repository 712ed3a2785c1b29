// "ReturnLogic": the return-player event of a player who comes back after `kAwayDays` or more
// days away. A login then opens a personal event of the "return" table's length, counts its
// login days, and the progress feed counts its tasks; the claims pay the table's rewards once,
// the diamond store's offer is drawn again once for free and then for 10 diamonds more each
// time, up to the misc table's refreshes, and each store row sells up to its limit.
//
// Task kinds ("tt" of the table), counted while the event runs:
//   0 days logged in, 1 versus battles, 2 campaign battles, 3 versus battles won, 4 enemies shot
//   down, 5 diamonds spent, 6 gold spent, 7 battles of any mode, 8 battles won, 9 campaign
//   battles won, 10 two-a-side battles, 11 activity battles, 12 league battles.
// A kind listed among the daily tasks starts again from 0 each day of the player's calendar,
// and the daily tasks' claims with it.
#include "services/game/activities/return/return_record.h"
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/missions/progress_feed.h"
#include "services/game/store/player_day.h"
#include "services/game/store/server_goods.h"
#include "services/game/store/server_wallet.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/activities/return/return_cfg_data.h"
#include "game/battle/modes/game_mode.h"
#include "game/chests/reward_content_item.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/cfg_data_utils.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/store/res_helper.h"

#include <set>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kNoEvent = -62701;
constexpr std::int32_t kNoSuchReward = -62702;
constexpr std::int32_t kAlreadyReceived = -62703;
constexpr std::int32_t kNotReached = -62704;
constexpr std::int32_t kRefreshUsedUp = -62705;
constexpr std::int32_t kSoldOut = -62706;
constexpr std::int32_t kNotOnOffer = -62707;
constexpr std::int32_t kNotBought = -62708;

/// The login tab's days; day 7 pays two items.
constexpr std::int32_t kLoginDays = 7;

std::shared_ptr<ReturnCfgData> Table() {
    return CfgDataCollection::Get<ReturnCfgData>();
}

double Now(GameCall& call) {
    return static_cast<double>(call.Server().Clock().NowSeconds());
}

bool Bit(std::int32_t bits, std::int32_t index) {
    return index >= 0 && index < 31 && (bits & (1 << index)) != 0;
}

/// The kinds the daily list counts, which start again each day.
std::set<std::string> DailyKinds() {
    std::set<std::string> kinds;
    for (const RewardTaskCfgItem& task : Table()->GetTaskList(0))
        kinds.insert(task.targetType);
    return kinds;
}

/// Starts the day's daily tasks afresh on a new day of the player's calendar.
void RollDay(GameCall& call, ReturnRecord& record) {
    const std::int64_t today = ProgressFeed::Today(call);
    if (record.countedDay == today)
        return;
    record.countedDay = today;
    for (const std::string& kind : DailyKinds())
        record.taskAmt.erase(kind);
    record.taskRcv.erase(1);
}

ReturnRecord RunningRecord(GameCall& call) {
    ReturnRecord record = ReturnRecord::Read(call.Player());
    if (!record.IsActive(call.Player(), Now(call)))
        Fail(kNoEvent, "no return-player event runs");
    RollDay(call, record);
    return record;
}

/// Hands out a reward text and answers what was handed out for the reward display.
void Grant(GameCall& call, const std::string& reward) {
    engine::ValueDict shown;
    for (const RewardContentItem& item : CfgDataUtils::ParseRewardList(reward)) {
        ServerGoods::Grant(call, item.k1, item.k2, item.amount);
        const std::string key = ServerGoods::ShownKey(item.k1, item.k2);
        const engine::Value* before = shown.Find(key);
        shown.Set(key, (before != nullptr ? before->ToInt32() : 0) + item.amount);
    }
    shown.Set("tag", "Return");
    call.Reply().Set("_EtcRwd", engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(shown))));
}

void ReceiveSumLogin(GameCall& call) {
    const std::int32_t day = call.Int32Arg(0);
    ReturnRecord record = RunningRecord(call);
    if (day < 1 || day > std::min(kLoginDays, Table()->SumLoginDays()))
        Fail(kNoSuchReward, "no such login day");
    if (Bit(record.loginRcv, day))
        Fail(kAlreadyReceived, "the login day was received already");
    if (record.loginNum < day)
        Fail(kNotReached, "too few login days");
    record.loginRcv |= 1 << day;
    Grant(call, Table()->GetSumLoginRwd(day - 1));
    record.Write(call);
}

void ReceiveTaskRwd(GameCall& call) {
    const std::int32_t tab = call.Int32Arg(0);
    const std::int32_t position = call.Int32Arg(1);
    ReturnRecord record = RunningRecord(call);
    const auto& list = Table()->GetTaskList(tab - 1);
    if (tab < 1 || tab > 3 || position < 0 || static_cast<std::size_t>(position) >= list.size() || position >= 30)
        Fail(kNoSuchReward, "no such return task");
    std::int32_t& bits = record.taskRcv[tab];
    if (Bit(bits, position + 1))
        Fail(kAlreadyReceived, "the task was received already");
    const RewardTaskCfgItem& task = list[static_cast<std::size_t>(position)];
    const auto amount = record.taskAmt.find(task.targetType);
    if ((amount != record.taskAmt.end() ? amount->second : 0) < task.targetAmount)
        Fail(kNotReached, "the task is not reached");
    bits |= 1 << (position + 1);
    Grant(call, task.reward);
    record.Write(call);
}

void ManualRefreshStore(GameCall& call) {
    ReturnRecord record = RunningRecord(call);
    if (record.refreshCnt >= CfgDataCollection::GetMiscCfgData()->ReturnStoreRefreshCnt())
        Fail(kRefreshUsedUp, "the store's refreshes are used up");
    const std::int32_t price = record.refreshCnt * ReturnRecord::kRefreshStep;
    if (price > 0) {
        ServerWallet(call).Pay({ResCost("diamond", price)}, false);
        // The price counted towards the event's own spending tasks meanwhile.
        record = RunningRecord(call);
    }
    ++record.refreshCnt;
    record.DrawGoods(call.Player());
    record.Write(call);
}

void BuyInStore(GameCall& call) {
    const std::int32_t storeId = call.Int32Arg(0);
    const std::int32_t rowId = call.Int32Arg(1);
    ReturnRecord record = RunningRecord(call);
    if (storeId != 1 && storeId != 2)
        Fail(kNoSuchReward, "no such store");
    const ReturnStoreInfo* row = Table()->GetStoreItem(storeId - 1, rowId);
    if (row == nullptr)
        Fail(kNoSuchReward, "no such store row");
    if (storeId == 1 && std::find(record.goods.begin(), record.goods.end(), rowId) == record.goods.end())
        Fail(kNotOnOffer, "the row is not on offer now");
    if (record.storeBuy[storeId][rowId] >= row->times)
        Fail(kSoldOut, "the row is sold out");
    // Gold that falls short may be made up with diamonds, as the client's purchase offers.
    ServerWallet(call).Pay({ResCost(ResHelper::UnifyResId(row->priType), row->price)}, storeId == 2);
    record = RunningRecord(call);
    ++record.storeBuy[storeId][rowId];
    Grant(call, row->resId + ":" + std::to_string(row->resAmt));
    record.Write(call);
}

void ReceiveSumRecharge(GameCall& call) {
    const std::int32_t stage = call.Int32Arg(0);
    ReturnRecord record = RunningRecord(call);
    const ReturnRewardTaskCfgItem* item = Table()->GetSumRechargeItem(stage - 1);
    if (item == nullptr || stage > 30)
        Fail(kNoSuchReward, "no such recharge stage");
    if (Bit(record.rechargeRcv, stage))
        Fail(kAlreadyReceived, "the stage was received already");
    // The amounts come from the server's own records only: nothing here takes real money.
    if (item->targetAmt_EN > record.rechargeEN && item->targetAmt_CNY > record.rechargeCNY)
        Fail(kNotReached, "the recharge is not reached");
    record.rechargeRcv |= 1 << stage;
    Grant(call, item->reward);
    record.Write(call);
}

void ReceiveGoodFortune(GameCall& call) {
    ReturnRecord record = RunningRecord(call);
    const PlayerRecord& player = call.Player();
    const double now = Now(call);
    if (!record.fortuneOpen)
        Fail(kNotBought, "the investment was not bought");
    const auto today = PlayerDay::DayOf(player, now);
    if (record.fortuneRcvTimes >= ReturnRecord::kPayouts ||
        today - PlayerDay::DayOf(player, static_cast<double>(record.fortuneOpenTime)) > ReturnRecord::kPayouts)
        Fail(kAlreadyReceived, "the investment has paid out");
    if (record.fortuneRcvTime != 0 && PlayerDay::DayOf(player, static_cast<double>(record.fortuneRcvTime)) == today)
        Fail(kAlreadyReceived, "today's payout was received already");
    std::string reward;
    for (const RewardContentItem& item : Table()->GoodFortuneRwd(record.fortuneRcvTimes))
        reward += (reward.empty() ? "" : ",") + item.k2 + ":" + std::to_string(item.amount);
    ++record.fortuneRcvTimes;
    record.fortuneRcvTime = static_cast<std::int64_t>(now);
    Grant(call, reward);
    record.Write(call);
}

/// A login `kAwayDays` or more days after the one before opens an event while none runs; each
/// login on a new day of a running event counts one more login day.
void CountLogin(GameCall& call) {
    PlayerRecord& player = call.Player();
    const double now = Now(call);
    ReturnRecord record = ReturnRecord::Read(player);
    const std::int64_t before = record.lastLogin;
    record.lastLogin = static_cast<std::int64_t>(now);
    const std::int64_t today = ProgressFeed::Today(call);
    if (!record.IsActive(player, now) && before != 0 &&
        today - PlayerDay::DayOf(player, static_cast<double>(before)) >= ReturnRecord::kAwayDays)
        record.Start(player, now);
    if (record.IsActive(player, now)) {
        RollDay(call, record);
        if (record.loginDay != today) {
            record.loginDay = today;
            record.loginNum = std::min(record.loginNum + 1, std::max(kLoginDays, Table()->SumLoginDays()));
            record.taskAmt["0"] = record.loginNum;
        }
    }
    record.Write(call);
}

void Count(GameCall& call, std::initializer_list<std::pair<std::int32_t, std::int32_t>> kinds) {
    ReturnRecord record = ReturnRecord::Read(call.Player());
    if (!record.IsActive(call.Player(), Now(call)))
        return;
    RollDay(call, record);
    for (const auto& [kind, amount] : kinds)
        if (amount > 0)
            record.taskAmt[std::to_string(kind)] += amount;
    record.Write(call);
}

void CountBattle(GameCall& call, const FinishedBattle& battle) {
    const auto mode = static_cast<GameMode>(battle.gameMode);
    const bool versus = mode == GameMode::PVP_1v1 || mode == GameMode::PVP_2v2 || mode == GameMode::PVP_4v4;
    const bool campaign = battle.gameMode >= 301 && battle.gameMode <= 309;
    const bool activity = (battle.gameMode >= 61 && battle.gameMode <= 65) || mode == GameMode::DrGhost;
    const bool league = battle.gameMode >= 101 && battle.gameMode <= 103;
    const std::int32_t won = battle.won ? 1 : 0;
    Count(call, {{1, versus ? 1 : 0},
                 {2, campaign ? 1 : 0},
                 {3, versus ? won : 0},
                 {4, battle.kills},
                 {7, 1},
                 {8, won},
                 {9, campaign ? won : 0},
                 {10, mode == GameMode::PVP_2v2 ? 1 : 0},
                 {11, activity ? 1 : 0},
                 {12, league ? 1 : 0}});
}

void CountSpent(GameCall& call, const std::string& resId, std::int32_t amount) {
    if (resId == "diamond")
        Count(call, {{5, amount}});
    else if (resId == "gold")
        Count(call, {{6, amount}});
}

const GameMethod kReceiveSumLogin("ReturnLogic:ReceiveSumLogin", &ReceiveSumLogin);
const GameMethod kReceiveTaskRwd("ReturnLogic:ReceiveTaskRwd", &ReceiveTaskRwd);
const GameMethod kManualRefreshStore("ReturnLogic:ManualRefreshStore", &ManualRefreshStore);
const GameMethod kBuyInStore("ReturnLogic:BuyInStore", &BuyInStore);
const GameMethod kReceiveSumRecharge("ReturnLogic:ReceiveSumRecharge", &ReceiveSumRecharge);
const GameMethod kReceiveGoodFortune("ReturnLogic:ReceiveGoodFortune", &ReceiveGoodFortune);
const ProgressListener kReturnProgress({&CountBattle, &CountSpent, &CountLogin});

} // namespace
} // namespace Zarn::Services
