// "TaskLogic": the daily task slots, the free chests, the score chest and the PvP supply package
// of the daily task page, and what the day's battles and spending count into them.
#include "services/game/chests/battle_chest_award.h"
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/missions/progress_feed.h"
#include "services/game/missions/tasks/daily_task_book.h"
#include "services/game/store/player_day.h"
#include "services/game/store/server_wallet.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "game/battle/modes/game_mode.h"
#include "game/chests/daily/free_chest_cfg_data.h"
#include "game/chests/daily/pvp_bonus_pkg_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/tasks/common_task_cfg_data.h"
#include "game/net/rpc_code.h"
#include "game/store/res_cost.h"

#include <cmath>
#include <string_view>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kNotDue = RPCCode::TaskReceiveNotSatisfiedTheCondition;
constexpr std::int32_t kStillWaiting = RPCCode::TaskCDNotClearWithReceive;
constexpr std::int32_t kReplacedToday = RPCCode::TaskCantRefreshOverOncePerDay;
constexpr std::int32_t kCannotReplace = RPCCode::TaskRefreshFailed;
constexpr std::int32_t kNoSuchChest = RPCCode::FreeChestIdNotFount;
constexpr std::int32_t kChestNotYet = RPCCode::FreeChestNotEnoughTime;
constexpr std::int32_t kChestClosed = RPCCode::FreeChestNotInOpenTime;
constexpr std::int32_t kScoreShort = RPCCode::ScoreChestNotEnough;
/// The league whose chest contents the daily chests hold.
constexpr std::int32_t kChestLeague = 1;
constexpr double kSecondsPerWeek = 7 * 86400.0;
/// 1970-01-01 was a Thursday: three days after the Monday that starts its week.
constexpr double kEpochWeekday = 3 * 86400.0;

std::int32_t IntOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->TryToInt32().value_or(0) : 0;
}

double DoubleOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->TryToDouble().value_or(0.0) : 0.0;
}

/// "code:amount" entries separated by ",", each paid through the wallet.
void PayRewards(GameCall& call, std::string_view rewards) {
    ServerWallet wallet(call);
    // Cuts one entry off the front each round: "gold:300,diamond:5" pays 300 gold, then 5
    // diamonds. With no comma left, substr takes the rest and the loop ends after it. An entry
    // without a colon is skipped.
    while (!rewards.empty()) {
        const std::size_t comma = rewards.find(',');
        const std::string_view part = rewards.substr(0, comma);
        rewards = comma == std::string_view::npos ? std::string_view() : rewards.substr(comma + 1);
        const std::size_t colon = part.find(':');
        if (colon == std::string_view::npos)
            continue;
        const auto amount = engine::NumberParse::TryParseInt32(part.substr(colon + 1));
        wallet.Add({std::string(part.substr(0, colon)), amount.value_or(0)});
    }
}

/// A slot key the player holds: "s1" to "s3".
std::string SlotArg(GameCall& call, DailyTaskBook& book) {
    // Checked before Slot is called, since Slot would create an entry under whatever key the
    // client sent.
    const std::string& slotKey = call.TextArg(0);
    if (!book.HasSlot(slotKey))
        Fail(RPCCode::DataError, "no task slot " + slotKey);
    return slotKey;
}

const CommonTaskCfgDetail& TaskOf(const engine::ValueDict& slot) {
    const CommonTaskCfgDetail* task =
        CfgDataCollection::Get<CommonTaskCfgData>()->GetCommonTaskCfgDetail(IntOf(slot, "id"));
    if (task == nullptr)
        Fail(kNotDue, "the slot holds no known task");
    return *task;
}

void ReceiveCommonTaskReward(GameCall& call) {
    // Opening the book may start a new day, so a task finished yesterday and not claimed then is
    // no longer there to be paid.
    DailyTaskBook book(call);
    engine::ValueDict& slot = book.Slot(SlotArg(call, book));
    const CommonTaskCfgDetail& task = TaskOf(slot);
    if (DoubleOf(slot, "rcv") > 0)
        Fail(kNotDue, "the task is paid already");
    if (IntOf(slot, "cur") < task.tgtNum)
        Fail(kNotDue, "the task is not done");
    PayRewards(call, slot.At("rwd").ToString());
    book.AddScore(task.score);
    // The claim time doubles as the paid mark: it blocks a second claim, stops further counting
    // and starts the slot's wait.
    slot.Set("rcv", book.Now());
    book.Save();
}

void RequestRefreshCommonTask(GameCall& call) {
    DailyTaskBook book(call);
    const std::string slotKey = SlotArg(call, book);
    engine::ValueDict& slot = book.Slot(slotKey);
    const double claimed = DoubleOf(slot, "rcv");
    // Claimed at 1000 with an interval of 1800, the slot can be refreshed from 2800 on. An
    // unclaimed slot has no wait to end and is refused too. The new task starts with "rcv" at 0,
    // so one claim allows one refresh.
    if (claimed <= 0 || book.Now() < claimed + IntOf(slot, "itv"))
        Fail(kStillWaiting, "the slot's wait is not over");
    book.Draw(slotKey);
    book.Save();
}

void ManualReplaceCommonTask(GameCall& call) {
    DailyTaskBook book(call);
    const std::string slotKey = SlotArg(call, book);
    engine::ValueDict& slot = book.Slot(slotKey);
    const CommonTaskCfgDetail& task = TaskOf(slot);
    // A finished task is kept because Draw would wipe its progress together with the reward still
    // to be claimed.
    if (DoubleOf(slot, "rcv") > 0 || IntOf(slot, "cur") >= task.tgtNum)
        Fail(kCannotReplace, "only a task in progress is replaced");
    if (book.ReplacedOn() == book.TodayText())
        Fail(kReplacedToday, "one replacement a day");
    book.Draw(slotKey);
    book.MarkReplaced();
    book.Save();
}

/// Seconds since Monday 00:00 of the player's week.
double WeekOffset(GameCall& call, double now) {
    // Adding the zone before the remainder makes the week turn at the player's own midnight. With
    // no zone offset, 1704067200 (Monday, 2024-01-01) gives 0; an offset of 3600 gives 3600.
    return std::fmod(now + PlayerDay::ZoneOffset(call.Player()) + kEpochWeekday, kSecondsPerWeek);
}

void ReceiveFreeChest(GameCall& call) {
    const std::int32_t chestId = call.Int32Arg(0);
    DailyTaskBook book(call);
    engine::ValueDict& row = book.FreeChests();
    const engine::Value* chests = row.Find("chest");
    const auto dict = chests != nullptr ? chests->AsDict() : nullptr;
    // The lowest untaken number is the one on offer, whatever order the record lists them in: with
    // 1 taken, 2 is next and asking for 3 is refused.
    std::int32_t next = -1;
    if (dict != nullptr) {
        for (const auto& [idText, value] : *dict) {
            const auto chest = value.AsDict();
            const auto id = engine::NumberParse::TryParseInt32(idText);
            if (chest != nullptr && id && IntOf(*chest, "st") == 0 && (next == -1 || *id < next))
                next = *id;
        }
    }
    // The test for -1 is needed on its own: with all chests taken, a request for chest -1 would
    // otherwise match.
    if (next == -1 || chestId != next)
        Fail(kNoSuchChest, "not the next free chest");
    const auto table = CfgDataCollection::Get<FreeChestCfgData>();
    const double now = book.Now();
    // The wait must be exceeded, not just met; a new day dates its row interval + 1 seconds back
    // and so passes at once.
    if (now - DoubleOf(row, "time") <= table->Interval())
        Fail(kChestNotYet, "the wait since the last chest is not over");
    // A period includes its opening second and excludes its closing one, so two that touch do not
    // overlap. With no periods in the table the chests stay closed.
    bool open = false;
    const double week = WeekOffset(call, now);
    for (const TimePeriod& period : table->GetAllPeriod())
        open = open || (period.openOffset <= week && week < period.closeOffset);
    if (!open)
        Fail(kChestClosed, "no free chests today");
    engine::ValueDict& chest = *dict->Find(std::to_string(chestId))->AsDict();
    PayRewards(call, chest.At("rwd").ToString());
    book.AddScore(IntOf(chest, "jf"));
    chest.Set("st", 1);
    row.Set("time", now);
    book.Save();
}

void RequestRefreshFreeChest(GameCall& call) {
    DailyTaskBook book(call);
    // Opening the book has already done the refresh if the day has changed; this stores it.
    book.Save();
    // The day's row is answered whether or not it changed, so that a stale page sees its day.
    call.SetProfile("FreeChest",
                    engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(book.FreeChests()))));
}

void GrantChest(GameCall& call, std::int32_t chestId) {
    const engine::ValueDict content = BattleChestAward::GrantContents(call, chestId, kChestLeague);
    call.Reply().Set("TempChestContent",
                     engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(content))));
}

void ReceiveScoreChest(GameCall& call) {
    DailyTaskBook book(call);
    engine::ValueDict& chest = book.ScoreChest();
    const std::int32_t score = IntOf(chest, "score");
    const std::int32_t target = IntOf(chest, "target");
    // A target of 0 would let every score open chests without end, so it is refused.
    if (target <= 0 || score < target)
        Fail(kScoreShort, "the task score has not reached the chest");
    GrantChest(call, IntOf(chest, "id"));
    // The surplus stays: 130 points against a target of 100 leave 30, and 230 open two chests in
    // two calls.
    chest.Set("score", score - target);
    // How many the day has opened, so that a score back at the start of the next chest reads as
    // a chest opened, not as score lost.
    chest.Set("got", IntOf(chest, "got") + 1);
    book.Save();
}

/// A package collected and rested past its interval begins again, counting from now.
void RenewPackage(DailyTaskBook& book) {
    engine::ValueDict& package = book.PvpPackage();
    // An uncollected package does not lapse. The interval runs from "start", when this package
    // began to count, and not from its collection, so one collected late may be renewed at once.
    if (IntOf(package, "rcv") == 0 || book.Now() - DoubleOf(package, "start") <= IntOf(package, "itv"))
        return;
    package.Set("start", book.Now());
    package.Set("cur", 0);
    package.Set("achi", 0);
    package.Set("rcv", 0);
}

void ReceivePvpBonusPackage(GameCall& call) {
    DailyTaskBook book(call);
    // A package still waiting to be collected is not renewed, so this step cannot take away one
    // that is due.
    RenewPackage(book);
    engine::ValueDict& package = book.PvpPackage();
    if (IntOf(package, "achi") == 0 || IntOf(package, "rcv") != 0)
        Fail(kNotDue, "the supply package is not due");
    const auto table = CfgDataCollection::Get<PvpBonusPkgCfgData>();
    GrantChest(call, table->BoxId());
    book.AddScore(table->Score());
    package.Set("rcv", 1);
    book.Save();
}

DailyTaskBook::Where WhereOf(std::int32_t gameMode) {
    const auto mode = static_cast<GameMode>(gameMode);
    if (mode == GameMode::PVP_1v1 || mode == GameMode::PVP_2v2 || mode == GameMode::PVP_4v4)
        return DailyTaskBook::kVersus;
    // Relies on the campaign modes lying between these two enumerators, with no other kind of mode
    // among them.
    if (gameMode >= static_cast<std::int32_t>(GameMode::Map_Defence) &&
        gameMode <= static_cast<std::int32_t>(GameMode::Map_Boss))
        return DailyTaskBook::kCampaign;
    return DailyTaskBook::kAnywhere;
}

// The three functions fill the listener's battle, spent and login members by position, so their
// order matters.
const ProgressListener kDailyTasks({
    [](GameCall& call, const FinishedBattle& battle) {
        if (static_cast<GameMode>(battle.gameMode) == GameMode::Tutorial)
            return;
        DailyTaskBook book(call);
        const DailyTaskBook::Where where = WhereOf(battle.gameMode);
        // A won versus battle with 3 kills adds 1 to flying, 1 to winning and 3 to shooting down;
        // a loss passes 0, which Count ignores.
        book.Count(DailyTaskBook::kFly, where, 1);
        book.Count(DailyTaskBook::kWin, where, battle.won ? 1 : 0);
        book.Count(DailyTaskBook::kShootDown, where, battle.kills);
        // The package is renewed before counting, so a win after the rest is the first of the new
        // one.
        if (where == DailyTaskBook::kVersus && battle.won) {
            RenewPackage(book);
            engine::ValueDict& package = book.PvpPackage();
            // Once the target is reached, wins stop counting until the package is collected and
            // renewed: with a target of 3, a fourth win adds nothing.
            if (IntOf(package, "achi") == 0) {
                const std::int32_t count = IntOf(package, "cur") + 1;
                package.Set("cur", count);
                package.Set("achi", count >= IntOf(package, "tgt") ? 1 : 0);
            }
        }
        book.Save();
    },
    [](GameCall& call, const std::string& resId, std::int32_t amount) {
        if (resId != "gold" && resId != "diamond")
            return;
        DailyTaskBook book(call);
        // Spending has no place, so only tasks that ask for none count it.
        book.Count(resId == "gold" ? DailyTaskBook::kSpendGold : DailyTaskBook::kSpendDiamonds,
                   DailyTaskBook::kAnywhere, amount);
        book.Save();
    },
    // A login brings the day's records before the whole profile is answered.
    [](GameCall& call) { DailyTaskBook(call).Save(); },
});

// The handlers are local to this source file; these objects, built at program start, are what ties
// each one to its call name.
const GameMethod kReceiveCommonTaskReward("TaskLogic:ReceiveCommonTaskReward", &ReceiveCommonTaskReward);
const GameMethod kRequestRefreshCommonTask("TaskLogic:RequestRefreshCommonTask", &RequestRefreshCommonTask);
const GameMethod kManualReplaceCommonTask("TaskLogic:ManualReplaceCommonTask", &ManualReplaceCommonTask);
const GameMethod kReceiveFreeChest("TaskLogic:ReceiveFreeChest", &ReceiveFreeChest);
const GameMethod kRequestRefreshFreeChest("TaskLogic:RequestRefreshFreeChest", &RequestRefreshFreeChest);
const GameMethod kReceiveScoreChest("TaskLogic:ReceiveScoreChest", &ReceiveScoreChest);
const GameMethod kReceivePvpBonusPackage("TaskLogic:ReceivePvpBonusPackage", &ReceivePvpBonusPackage);

} // namespace
} // namespace Zarn::Services
