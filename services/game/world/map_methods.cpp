#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/world/server_map.h"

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
    const auto level = static_cast<std::int32_t>(call.IntArg(1));
    const std::string nextResource = call.ArgCount() > 3 ? call.TextArg(3) : std::string();
    ServerMap map(call);
    const std::int32_t amount = map.Collect(posId, level, nextResource);
    map.Save();
    call.Reply().Set("#CRA", engine::Value(amount));
}

const GameMethod kRefreshMap("MapLogic:RefreshMap", &RefreshMap);
const GameMethod kCollectResource("MapLogic:CollectResource", &CollectResource);

} // namespace
} // namespace Zarn::Services
