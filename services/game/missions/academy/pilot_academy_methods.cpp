// "PilotAcademyLogic": the claims of the pilot academy, judged on the server's own record and
// clock by the client's "pilotAcademyData": checkpoints, tasks and benefits of an open day once
// their goal is reached, a day's exchange for diamonds while the programme runs, the medal
// bar's boxes, and the freeze and switch-off of an ended programme. A new account starts its
// programme at its registration; every login counts a day logged in.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/missions/academy/academy_record.h"
#include "services/game/missions/progress_feed.h"
#include "services/game/store/player_day.h"
#include "services/game/store/server_goods.h"
#include "services/game/store/server_wallet.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/chests/reward_content_item.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/cfg_data_utils.h"
#include "game/missions/academy/pilot_academy_days.h"

#include <algorithm>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kNotInAcademy = -61201;
constexpr std::int32_t kNoSuchGoal = -61202;
constexpr std::int32_t kDayNotOpen = -61203;
constexpr std::int32_t kAlreadyReceived = -61204;
constexpr std::int32_t kNotReached = -61205;
constexpr std::int32_t kAcademyOver = -61206;
constexpr std::int32_t kNotOver = -61207;
constexpr std::int32_t kRewardsLeft = -61208;

/// The academy's own resource: its medals count on the record, not in the wallet.
constexpr const char* kMedal = "F_Medal";

double Now(GameCall& call) {
    return static_cast<double>(call.Server().Clock().NowSeconds());
}

AcademyRecord RunningRecord(GameCall& call) {
    auto record = AcademyRecord::Read(call.Player());
    if (!record || !record->valid)
        Fail(kNotInAcademy, "the player has no pilot academy");
    return *record;
}

/// Hands out a reward string and answers what was handed out for the reward display.
void Grant(GameCall& call, AcademyRecord& record, const std::string& reward) {
    engine::ValueDict shown;
    for (const RewardContentItem& item : CfgDataUtils::ParseRewardList(reward)) {
        if (item.k2 == kMedal)
            record.medal += item.amount;
        else
            ServerGoods::Grant(call, item.k1, item.k2, item.amount);
        const std::string key = ServerGoods::ShownKey(item.k1, item.k2);
        const engine::Value* before = shown.Find(key);
        shown.Set(key, (before != nullptr ? before->ToInt32() : 0) + item.amount);
    }
    shown.Set("tag", "PilotAcademy");
    call.Reply().Set("_EtcRwd", engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(shown))));
}

void ReceiveGoal(GameCall& call, PilotAcademyType kind) {
    const std::int32_t combineId = call.Int32Arg(0);
    AcademyRecord record = RunningRecord(call);
    const PlayerRecord& player = call.Player();
    const double now = Now(call);
    const auto goal = CfgDataCollection::Get<PilotAcademyCfgData>()->GetPilotAcademy(combineId, kind);
    if (!goal)
        Fail(kNoSuchGoal, "no such academy goal");
    const std::int32_t day = kind == PilotAcademyType::Benefits ? goal->dayIdx : goal->majorId;
    if (!PilotAcademyDays::IsDayOpen(day, record.DaysAfterRegister(player, now)))
        Fail(kDayNotOpen, "the goal's day has not begun");
    if (record.IsReceived(kind, combineId))
        Fail(kAlreadyReceived, "the goal was received already");
    if (record.Amount(player, goal->taskType, now) < goal->targetAmount)
        Fail(kNotReached, "the goal is not reached");
    record.RefreshCache(player, now);
    record.Received(kind)->push_back(combineId);
    Grant(call, record, goal->reward);
    record.Write(call);
}

void ReceiveCheckpoint(GameCall& call) {
    ReceiveGoal(call, PilotAcademyType::Checkpoint);
}

void ReceiveTask(GameCall& call) {
    ReceiveGoal(call, PilotAcademyType::Task);
}

void ReceiveBenefits(GameCall& call) {
    ReceiveGoal(call, PilotAcademyType::Benefits);
}

void ReceiveConsumption(GameCall& call) {
    const std::int32_t day = call.Int32Arg(0);
    AcademyRecord record = RunningRecord(call);
    const PlayerRecord& player = call.Player();
    const double now = Now(call);
    const ConsumptionInfo* offer = CfgDataCollection::Get<PilotAcademyCfgData>()->GetConsumptionInfo(day);
    if (offer == nullptr)
        Fail(kNoSuchGoal, "no exchange on that day");
    if (!PilotAcademyDays::IsDayOpen(day, record.DaysAfterRegister(player, now)))
        Fail(kDayNotOpen, "the exchange's day has not begun");
    if (record.IsOutOfDate(player, now))
        Fail(kAcademyOver, "the academy is over");
    std::int32_t& bought = record.consumption[day];
    if (bought >= offer->count)
        Fail(kAlreadyReceived, "the exchange is sold out");
    ++bought;
    ServerWallet(call).Pay({ResCost("diamond", offer->needDiamond)}, false);
    record.RefreshCache(player, now);
    Grant(call, record, offer->reward);
    record.Write(call);
}

void ReceiveSumTask(GameCall& call) {
    const std::int32_t id = call.Int32Arg(0);
    AcademyRecord record = RunningRecord(call);
    const PilotAcademySumInfo* box = CfgDataCollection::Get<PilotAcademyCfgData>()->GetPilotAcademySumInfo(id);
    if (box == nullptr)
        Fail(kNoSuchGoal, "no such academy box");
    if (std::find(record.sumTask.begin(), record.sumTask.end(), id) != record.sumTask.end())
        Fail(kAlreadyReceived, "the box was received already");
    if (record.medal < box->targetAmount)
        Fail(kNotReached, "too few medals for the box");
    record.RefreshCache(call.Player(), Now(call));
    record.sumTask.push_back(id);
    Grant(call, record, box->reward);
    record.Write(call);
}

/// An ended programme with something left keeps its amounts from now on.
void FreezePilotAcademy(GameCall& call) {
    AcademyRecord record = RunningRecord(call);
    if (!record.IsOutOfDate(call.Player(), Now(call)))
        Fail(kNotOver, "the academy is still running");
    if (record.frozen)
        Fail(kAlreadyReceived, "the academy is frozen already");
    record.frozen = true;
    record.Write(call);
}

/// An ended programme with nothing left is switched off for good.
void DisablePilotAcademy(GameCall& call) {
    AcademyRecord record = RunningRecord(call);
    const double now = Now(call);
    if (!record.IsOutOfDate(call.Player(), now))
        Fail(kNotOver, "the academy is still running");
    if (record.HasAnyReward(call.Player(), now))
        Fail(kRewardsLeft, "rewards are left to claim");
    record.valid = false;
    record.Write(call);
}

/// A new account's programme starts at its registration; each login on a new day of the player's
/// calendar counts one more day logged in while the programme runs.
void CountLogin(GameCall& call) {
    PlayerRecord& player = call.Player();
    const double now = Now(call);
    auto record = AcademyRecord::Read(player);
    if (!record) {
        record.emplace();
        const engine::Value* created = player.profile.Find("CreateAt");
        const auto createdAt = created != nullptr ? created->TryToInt64() : std::nullopt;
        record->time = createdAt ? static_cast<double>(*createdAt) : now;
    }
    const std::int64_t today = ProgressFeed::Today(call);
    if (record->valid && !record->IsOutOfDate(player, now) && record->lastLogin != today) {
        ++record->logins;
        record->lastLogin = today;
    }
    if (record->valid)
        record->RefreshCache(player, now);
    record->Write(call);
}

/// A paid battle moves the amounts the academy keeps for the end of the programme.
void CountBattle(GameCall& call, const FinishedBattle&) {
    auto record = AcademyRecord::Read(call.Player());
    if (!record || !record->valid || record->frozen || record->IsOutOfDate(call.Player(), Now(call)))
        return;
    record->RefreshCache(call.Player(), Now(call));
    record->Write(call);
}

const GameMethod kReceiveCheckpoint("PilotAcademyLogic:ReceiveCheckpoint", &ReceiveCheckpoint);
const GameMethod kReceiveTask("PilotAcademyLogic:ReceiveTask", &ReceiveTask);
const GameMethod kReceiveBenefits("PilotAcademyLogic:ReceiveBenefits", &ReceiveBenefits);
const GameMethod kReceiveConsumption("PilotAcademyLogic:ReceiveConsumption", &ReceiveConsumption);
const GameMethod kReceiveSumTask("PilotAcademyLogic:ReceiveSumTask", &ReceiveSumTask);
const GameMethod kFreeze("PilotAcademyLogic:FreezePilotAcademy", &FreezePilotAcademy);
const GameMethod kDisable("PilotAcademyLogic:DisablePilotAcademy", &DisablePilotAcademy);
const ProgressListener kAcademyProgress({&CountBattle, nullptr, &CountLogin});

} // namespace
} // namespace Zarn::Services
