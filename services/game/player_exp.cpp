#include "services/game/player_exp.h"

#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/exp_cfg_data.h"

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

void Add(GameCall& call, std::int32_t gain) {
    if (gain <= 0)
        return;
    const std::int32_t total = Exp(call.Player()) + gain;
    call.SetProfile("Exp", total);
    call.SetProfile("Level", CfgDataCollection::GetExpCfgData()->GetLevel(total));
}

} // namespace Zarn::Services::PlayerExp
