#include "services/game/player_exp.h"

#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/exp_cfg_data.h"
#include "game/data/tables/misc_cfg_data.h"
#include "services/game/store/server_wallet.h"

namespace Zarn::Services::PlayerExp {
namespace {

std::int32_t Exp(const PlayerRecord& player) {
    const engine::Value* exp = player.profile.Find("Exp");
    return exp != nullptr ? exp->TryToInt32().value_or(0) : 0;
}

} // namespace

std::int32_t Level(const PlayerRecord& player) {
    return CfgDataCollection::GetExpCfgData()->GetLevel(Exp(player));
}

void Add(GameCall& call, std::int32_t gain, LevelReward reward) {
    if (gain <= 0)
        return;
    const std::int32_t before = Level(call.Player());
    const std::int32_t total = Exp(call.Player()) + gain;
    const std::int32_t after = CfgDataCollection::GetExpCfgData()->GetLevel(total);
    call.SetProfile("Exp", total);
    call.SetProfile("Level", after);
    // Every level risen pays the level-up's diamonds, which the level-up page shows.
    if (reward == LevelReward::Pay && after > before)
        ServerWallet(call).Add({"diamond", (after - before) * CfgDataCollection::GetMiscCfgData()->UpgradeRwdDmd()});
}

} // namespace Zarn::Services::PlayerExp
