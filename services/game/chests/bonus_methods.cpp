// The map's bonus methods: "TaskLogic:ReceiveKeyBonus" and "TaskLogic:RefreshKeyBonusWhenNoTime"
// for the star chest, "MapLogic:ReceiveRndBonusPackage" for a package dropped on the map.
#include "services/game/chests/server_key_bonus.h"
#include "services/game/chests/server_rnd_bonus.h"
#include "services/game/game_call.h"
#include "services/game/game_methods.h"

#include "engine/base/json.h"

#include <memory>

namespace Zarn::Services {
namespace {

/// The reward line the client shows for what a call paid.
void AnswerReward(GameCall& call, const char* tag, const char* rewardKey, std::int32_t amount) {
    auto reward = std::make_shared<engine::ValueDict>();
    reward->Set("tag", tag);
    reward->Set(rewardKey, amount);
    call.Reply().Set("_EtcRwd", engine::Json::Write(engine::Value(reward)));
}

// [stage index, from 0].
void ReceiveKeyBonus(GameCall& call) {
    ServerKeyBonus stars(call);
    const std::int32_t gold = stars.Receive(call.Int32Arg(0));
    stars.Save();
    AnswerReward(call, "KeyBonus", "JB", gold);
}

void RefreshKeyBonusWhenNoTime(GameCall& call) {
    ServerKeyBonus stars(call);
    stars.RefreshWhenNoTime();
    stars.Save();
}

// [position id].
void ReceiveRndBonusPackage(GameCall& call) {
    ServerRndBonus packages(call);
    packages.Receive(call.TextArg(0));
    packages.Save();
}

const GameMethod kReceiveKeyBonus("TaskLogic:ReceiveKeyBonus", &ReceiveKeyBonus);
const GameMethod kRefreshKeyBonusWhenNoTime("TaskLogic:RefreshKeyBonusWhenNoTime", &RefreshKeyBonusWhenNoTime);
const GameMethod kReceiveRndBonusPackage("MapLogic:ReceiveRndBonusPackage", &ReceiveRndBonusPackage);

} // namespace
} // namespace Zarn::Services
