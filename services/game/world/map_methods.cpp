#include "services/game/chests/battle_chest_award.h"
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/world/server_map.h"

#include "engine/base/json.h"

#include <memory>

#include <string>

namespace Zarn::Services {
namespace {

void RefreshMap(GameCall& call) {
    ServerMap map(call);
    map.Refresh();
    map.Save();
}

// [position id, boss level, the client's new collect time, the next resource it drew]. The
// server judges the amount and the collect time by its own clock.
void CollectResource(GameCall& call) {
    const std::string posId = call.TextArg(0);
    const auto level = call.Int32Arg(1);
    const std::string nextResource = call.ArgCount() > 3 ? call.TextArg(3) : std::string();
    ServerMap map(call);
    const std::int32_t amount = map.Collect(posId, level, nextResource);
    map.Save();
    call.Reply().Set("#CRA", engine::Value(amount));
}

// [position id]: the chest a beaten boss left there, drawn and paid at once; the reply carries
// the contents as "TempChestContent" for the opening page. A second request finds none.
void ReceiveMapExtraBox(GameCall& call) {
    const std::string posId = call.TextArg(0);
    ServerMap map(call);
    const auto [chestId, league] = map.TakeExtraBox(posId);
    const engine::ValueDict reward = BattleChestAward::GrantContents(call, chestId, league);
    map.Save();
    call.Reply().Set("TempChestContent",
                     engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(reward))));
}

const GameMethod kRefreshMap("MapLogic:RefreshMap", &RefreshMap);
const GameMethod kCollectResource("MapLogic:CollectResource", &CollectResource);
const GameMethod kReceiveMapExtraBox("MapLogic:ReceiveMapExtraBox", &ReceiveMapExtraBox);

} // namespace
} // namespace Zarn::Services
