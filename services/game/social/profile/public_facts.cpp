/*
 * Builds the public view of a player from his stored profile and the team tables, anew on each
 * call. The variant for a client id first resolves it to a player record, then takes the same
 * path.
 */
#include "services/game/social/profile/public_facts.h"

#include "services/game/battle/online_battle_payer.h"
#include "services/game/player_exp.h"
#include "services/game/teams/team_calls.h"
#include "services/game/teams/team_store.h"
#include "services/server_context.h"

namespace Zarn::Services {
namespace {

std::string TextOf(const engine::ValueDict& profile, const char* key) {
    // A missing key, or a value that is neither text nor number, gives an empty string.
    const engine::Value* value = profile.Find(key);
    return value != nullptr && (value->Is<std::string>() || value->IsNumber()) ? value->ToString() : std::string();
}

} // namespace

PublicFacts PublicFacts::Of(ServerContext& server, const PlayerRecord& player) {
    PublicFacts facts;
    facts.playerId = player.playerId;
    facts.alias = TextOf(player.profile, "UserAlias");
    facts.avatar = TextOf(player.profile, "UserAvatar");
    facts.level = PlayerExp::Level(player);
    // "Vip" holds the end of the status in Unix seconds; "SMT" is 1 while the privilege runs.
    const engine::Value* vip = player.profile.Find("Vip");
    // The end second itself no longer counts: with "Vip" at 1000 the flag is true at 999 and false
    // at 1000.
    facts.vip = vip != nullptr && vip->IsNumber() && vip->ToDouble() > static_cast<double>(server.Clock().NowSeconds());
    const engine::Value* privilege = player.profile.Find("SMT");
    facts.seasonPrivilege = privilege != nullptr && privilege->IsNumber() && privilege->ToDouble() == 1.0;
    facts.medals = TeamCalls::Medals(player.profile);
    TeamStore teams(server.Database());
    if (const auto member = teams.MemberOf(player.playerId)) {
        // A membership whose team is not found leaves all four team fields at their defaults, so
        // the player shows as teamless.
        if (const auto team = teams.Find(member->teamId)) {
            facts.teamId = team->id;
            facts.teamName = team->name;
            facts.teamAvatar = team->avatar;
            facts.teamTitle = member->title;
        }
    }
    return facts;
}

std::optional<PublicFacts> PublicFacts::OfClient(ServerContext& server, const std::string& clientId) {
    const auto player = OnlineBattlePayer::FindByClientId(server, clientId);
    if (!player)
        return std::nullopt;
    return Of(server, *player);
}

} // namespace Zarn::Services
