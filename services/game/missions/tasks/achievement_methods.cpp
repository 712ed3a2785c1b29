// "TaskLogic:ReceiveAchievementReward": an achievement whose counter has reached its target is
// paid its diamonds once. The server counts from its own records of the player, never from what
// the client says it has reached.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/profile_json.h"
#include "services/game/store/server_wallet.h"

#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/tasks/achievement_cfg_data.h"
#include "game/net/rpc_code.h"

#include <cmath>
#include <map>
#include <string>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kReceived = 2;

double NumberOf(const engine::ValueDict& dict, const std::string& key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->TryToDouble().value_or(0.0) : 0.0;
}

/// The counter of a group, from the stored profile; a group the server does not count is never
/// reached, so it cannot be claimed.
std::optional<std::int64_t> Counter(const PlayerRecord& player, const std::string& tag) {
    const engine::ValueDict record = ProfileJson::ReadObject(player.profile, "BattleRecord");
    static const std::map<std::string, std::string> kRecordCounters{
        {"PVP1WinCount", "PVP1WinCount"},    {"PVP2WinCount", "PVP2WinCount"},       {"PVP1KillCnt", "PVP1KillCnt"},
        {"PVP2KillCnt", "PVP2KillCnt"},      {"NormalLevWinCnt", "NormalLevWinCnt"}, {"GenKillCnt", "GenKillCnt"},
        {"TBWCnt", "TerritoryBattleWinCnt"}, {"TeamworkWinCnt", "TeamworkWinCnt"},   {"TeamBattleCnt", "TeamBattleCnt"},
    };
    if (const auto found = kRecordCounters.find(tag); found != kRecordCounters.end())
        return static_cast<std::int64_t>(NumberOf(record, found->second));
    if (tag == "TotalTime")
        return static_cast<std::int64_t>(std::ceil(NumberOf(record, "TotalTime")));
    if (tag == "Level")
        return static_cast<std::int64_t>(NumberOf(player.profile, "Level"));
    if (tag == "Team")
        return NumberOf(player.profile, "TeamId") > 0 ? 1 : 0;
    return std::nullopt;
}

void ReceiveAchievementReward(GameCall& call) {
    const std::int32_t id = call.Int32Arg(0);
    const Achievement* achievement = CfgDataCollection::Get<AchievementCfgData>()->GetAchievement(id);
    if (achievement == nullptr)
        Fail(RPCCode::AchievementReceiveNotSatisfiedTheCondition, "no achievement " + std::to_string(id));
    engine::ValueDict states = ProfileJson::ReadObject(call.Player().profile, "Achievements");
    const std::string key = std::to_string(id);
    if (const engine::Value* state = states.Find(key); state != nullptr && state->TryToInt32() == kReceived)
        Fail(RPCCode::AchievementHaveBeenReceived, "the achievement is paid already");
    const auto counted = Counter(call.Player(), achievement->tag);
    if (!counted || *counted < achievement->condition)
        Fail(RPCCode::AchievementReceiveNotSatisfiedTheCondition, "the achievement is not reached");
    ServerWallet(call).Add({"diamond", achievement->reward});
    states.Set(key, kReceived);
    ProfileJson::Write(call, "Achievements", std::move(states));
}

const GameMethod kReceiveAchievementReward("TaskLogic:ReceiveAchievementReward", &ReceiveAchievementReward);

} // namespace
} // namespace Zarn::Services
