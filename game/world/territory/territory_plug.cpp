// The season a reply brings.
#include "game/data/profiles/profile_mgr.h"
#include "game/net/rpc_result_processer.h"
#include "game/world/territory/season_profile.h"

namespace Zarn {
namespace {

void LoadSeason(const JsonRPCResult& reply) {
    if (reply.ContainsKey("SeasonInfo"))
        ProfileMgr::Get<SeasonProfile>()->LoadProfile(engine::Value(std::make_shared<engine::ValueDict>(reply.Map())));
}

// After the territory, the friends and the team, before the chat.
const ReplyImport kSeason(5, "season", &LoadSeason);

} // namespace
} // namespace Zarn
