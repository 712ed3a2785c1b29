// The campaign map's reply key and the boss a reply newly opens.
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile_routes.h"
#include "game/net/rpc_result_processer.h"
#include "game/world/map/map_building_profile.h"

namespace Zarn {
namespace {

const UserProfileRoute kMapStatus("MapStatus", &UserProfileRoutes::LoadJson<MapBuildingProfile>);

void LoadNewOpenedBoss(const JsonRPCResult& reply) {
    if (const engine::Value* boss = reply.TryGetValue("NewOpenedBoss");
        boss && boss->Type() == engine::ValueType::String) {
        if (auto map = ProfileMgr::Get<MapBuildingProfile>())
            map->NewOpenedBoss = boss->ToString();
    }
}

// Last of the reply's members that the game's own loaders read.
const ReplyImport kNewOpenedBoss(13, "newly opened boss", &LoadNewOpenedBoss);

} // namespace
} // namespace Zarn
