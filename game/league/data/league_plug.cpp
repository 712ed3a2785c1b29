// The league keys a reply brings.
#include "game/data/profiles/profile_mgr.h"
#include "game/league/data/champions_league_profile.h"
#include "game/net/json_rpc_result.h"
#include "game/net/rpc_result_processer.h"

namespace Zarn {
namespace {

void LoadLeague(const JsonRPCResult& reply) {
    const auto profile = ProfileMgr::Get<ChampionsLeagueProfile>();
    // The daily slot is the player's own setting, sent beside the league's other keys.
    if (const engine::Value* slot = reply.Map().Find("ChampionsBattleTimeIndex"))
        profile->SetChampionsBattleTimeIndex(slot->TryToInt32().value_or(0));
    profile->LoadProfile(reply.Map());
}

// After the seasons, which the calendar reads, and the anti-addiction state.
const ReplyImport kLeague(8, "champions league", &LoadLeague);

} // namespace
} // namespace Zarn
