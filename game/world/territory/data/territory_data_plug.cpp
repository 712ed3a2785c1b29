// The territory state a reply brings.
#include "game/data/profiles/profile_mgr.h"
#include "game/net/json_rpc_result.h"
#include "game/net/rpc_result_processer.h"
#include "game/world/territory/data/territory_profile.h"

namespace Zarn {
namespace {

void LoadTerritory(const JsonRPCResult& reply) {
    ProfileMgr::Get<TerritoryProfile>()->LoadProfile(reply.Map());
}

// Before the friends, the team and the season.
const ReplyImport kTerritory(2, "territory", &LoadTerritory);

} // namespace
} // namespace Zarn
