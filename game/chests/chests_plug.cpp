// The reply key of the battle chests, and the rewards a reply brings to show.
#include "game/chests/battle_chest_profile.h"
#include "game/chests/reward_response_handler.h"
#include "game/data/profiles/user_profile_routes.h"
#include "game/net/rpc_result_processer.h"

namespace Zarn {
namespace {

const UserProfileRoute kBattleChest("BattleChest", &UserProfileRoutes::LoadJson<BattleChestProfile>);

void LoadTempChestContent(const JsonRPCResult& reply) {
    if (const engine::Value* content = reply.TryGetValue("TempChestContent"))
        RewardResponseHandler::LoadTempChestContent(content->ToString());
}

void LoadEtcReward(const JsonRPCResult& reply) {
    if (const engine::Value* reward = reply.TryGetValue("_EtcRwd"))
        RewardResponseHandler::LoadEtcRwd(reward->ToString());
}

// After the invitation; the extra reward right after the chest content.
const ReplyImport kTempChestContent(10, "temporary chest content", &LoadTempChestContent);
const ReplyImport kEtcReward(11, "extra reward", &LoadEtcReward);

} // namespace
} // namespace Zarn
