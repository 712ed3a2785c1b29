// "ZarnGameRecommendLogic": the cross-promotion's claims. The record ("QWRecommendWV6", a JSON
// text, in the client's shape) holds the players this player recommended, the other game's task
// progress (negative once claimed) and this game's claimed tasks. The other game's progress is the
// server's own record: nothing here reaches another game. Every login names the channels the
// activity is open for in the game-function record.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/login_steps.h"
#include "services/game/profile_json.h"
#include "services/game/store/server_goods.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/activities/recommend/qw_recommend_wv6_cfg_data.h"
#include "game/chests/reward_content_item.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn::Services {
namespace {

constexpr const char* kRecordKey = "QWRecommendWV6";
constexpr std::int32_t kNoSuchTask = -62801;
constexpr std::int32_t kAlreadyReceived = -62802;
constexpr std::int32_t kNotReached = -62803;
constexpr std::int32_t kNotOpen = -62804;

/// Every channel of this server's builds.
constexpr const char* kOpenChannels = "*";
/// The other game's web address, whose invitation page the client's recommendation link names.
constexpr const char* kOtherGameUrl = "https://vesk.zarngames.com/index";

const RecommendTaskItem* Find(const std::vector<RecommendTaskItem>& tasks, const std::string& id) {
    for (const RecommendTaskItem& task : tasks)
        if (task.TaskId == id)
            return &task;
    return nullptr;
}

engine::ValueDict Record(GameCall& call) {
    return ProfileJson::ReadObject(call.Player().profile, kRecordKey);
}

engine::ValueDict Member(const engine::ValueDict& record, const char* key) {
    const engine::Value* value = record.Find(key);
    const auto dict = value != nullptr ? value->AsDict() : nullptr;
    return dict ? *dict : engine::ValueDict();
}

std::int32_t Number(const engine::ValueDict& dict, const std::string& key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->TryToInt32().value_or(0) : 0;
}

void Grant(GameCall& call, const RecommendTaskItem& task) {
    engine::ValueDict shown;
    for (const RewardContentItem& item : task.RewardList) {
        ServerGoods::Grant(call, item.k1, item.k2, item.amount);
        shown.Set(ServerGoods::ShownKey(item.k1, item.k2), item.amount);
    }
    shown.Set("tag", "QWRecommendWV6");
    call.Reply().Set("_EtcRwd", engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(shown))));
}

const RecommendTaskItem& CheckedTask(GameCall& call, const std::vector<RecommendTaskItem>& tasks) {
    if (call.TextArg(1) != "WV6")
        Fail(kNotOpen, "no such promoted game");
    const RecommendTaskItem* task = Find(tasks, call.TextArg(0));
    if (task == nullptr)
        Fail(kNoSuchTask, "no such recommendation task");
    return *task;
}

/// A task of the other game, claimable once the server's count reaches it.
void ReceiveOtherGameTask(GameCall& call) {
    const auto table = CfgDataCollection::Get<QWRecommendWV6CfgData>();
    const RecommendTaskItem& task = CheckedTask(call, table->GetAllWV6Task());
    engine::ValueDict record = Record(call);
    engine::ValueDict progress = Member(record, "task");
    const std::int32_t amount = Number(progress, task.TaskId);
    if (amount < 0)
        Fail(kAlreadyReceived, "the task was received already");
    if (amount < task.TargetAmt)
        Fail(kNotReached, "the task is not reached");
    progress.Set(task.TaskId, -1);
    record.Set("task", engine::Value(std::make_shared<engine::ValueDict>(std::move(progress))));
    Grant(call, task);
    ProfileJson::Write(call, kRecordKey, std::move(record));
}

/// A task of this game, claimable once enough players came with this player's code.
void ReceiveRecommendTask(GameCall& call) {
    const auto table = CfgDataCollection::Get<QWRecommendWV6CfgData>();
    const RecommendTaskItem& task = CheckedTask(call, table->GetAllRecommendTask());
    engine::ValueDict record = Record(call);
    engine::ValueDict received = Member(record, "recommendTaskRcv");
    if (Number(received, task.TaskId) == 1)
        Fail(kAlreadyReceived, "the task was received already");
    const engine::Value* players = record.Find("recommendPlayers");
    const auto list = players != nullptr ? players->AsList() : nullptr;
    const auto recommended = static_cast<std::int32_t>(list ? list->Count() : 0);
    if (recommended < task.TargetAmt || recommended == 0)
        Fail(kNotReached, "too few recommended players");
    received.Set(task.TaskId, 1);
    record.Set("recommendTaskRcv", engine::Value(std::make_shared<engine::ValueDict>(std::move(received))));
    Grant(call, task);
    ProfileJson::Write(call, kRecordKey, std::move(record));
}

/// The game-function record opens the cross-promotion for this server's channels, and the login
/// names the other game's web address.
void OpenChannels(GameCall& call) {
    engine::ValueDict functions = ProfileJson::ReadObject(call.Player().profile, "GameFunction");
    functions.Set("ZarnGameRecommend", kOpenChannels);
    ProfileJson::Write(call, "GameFunction", std::move(functions));
    call.Reply().Set("WV6Url", kOtherGameUrl);
}

const GameMethod kOtherGameTask("ZarnGameRecommendLogic:RecevieOtherGameTaskReward", &ReceiveOtherGameTask);
const GameMethod kRecommendTask("ZarnGameRecommendLogic:ReceiveRecommendTaskReward", &ReceiveRecommendTask);
const LoginStep kChannelStep(20, &OpenChannels);

} // namespace
} // namespace Zarn::Services
