// A squadron's record as replies and pushes carry it ("Team", with "_sn" beside it), read into
// the player's own team. Whatever the record holds, one that is no object changes nothing, the
// same record applied twice leaves the team as once, and what the team pages ask of the record
// (members, titles, rights, gifts, donations, the territory score) is answered.

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_client.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/net/json_rpc_result.h"
#include "game/teams/team_member.h"
#include "game/teams/team_profile.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

namespace {

using Zarn::TeamProfile;

cw_fuzz::ClientWorld world("cw_fuzz_team_record");

std::string Snapshot(const TeamProfile& team) {
    std::string out = std::to_string(team.id) + "|" + team.TeamName + "|" + team.TeamAvatar + "|" +
                      std::to_string(team.TeamType) + "|" + std::to_string(team.TeamRequire) + "|" +
                      std::to_string(team.TeamCount) + "|" + std::to_string(team.TeamPoint) + "|" + team.TeamDesc +
                      "|" + std::to_string(team.Status) + "|" + std::to_string(team.ConvId) + "|" +
                      std::to_string(team.SeasonRank) + "|" + std::to_string(team.Money) + "|" +
                      std::to_string(team.TerritoryScore) + "|" + std::to_string(team.TerritoryFightScore) + "|" +
                      std::to_string(team.TerritoryCnt) + "|" + std::to_string(team.TerritoryRank) + "|" +
                      std::to_string(team.eliteId) + "|" + std::to_string(team.SN) + "|" +
                      std::to_string(team.TeamGifts.size()) + "|" + std::to_string(team.responseTeamMemberCount);
    for (const auto& [id, member] : team.TeamMembers)
        out += "|m" + std::to_string(id) + ":" + member.ToString();
    for (const auto& entry : team.PendingList)
        out += "|p" + std::to_string(entry.first);
    for (const auto& [id, until] : team.BlackList)
        out += "|b" + std::to_string(id) + ":" + std::to_string(until);
    return out;
}

void Ask(TeamProfile& team) {
    (void)team.TeamTag();
    (void)team.TeamMemberCount();
    (void)team.IsCommander();
    (void)team.IsFull();
    (void)team.TeamUpgradeable();
    (void)team.IsEliteTeam();
    (void)team.GetCanReceiveTeamGiftCount();
    (void)team.GetTerritoryProduceScore();
    for (std::int32_t level = 0; level < 6; ++level)
        (void)team.GetTerritoryBasicScore(level);
    for (const auto& [id, member] : team.TeamMembers) {
        (void)team.GetTeamTitle(id);
        (void)team.GetJoinTime(id);
        (void)team.GetRealyJoinTime(id);
        (void)team.SeasonReward(id);
        (void)team.CanKickout(id);
    }
    for (std::int32_t title = 0; title < 4; ++title)
        (void)team.GetTitleCount(title);
    std::int32_t reason = 0, days = 0;
    (void)team.CanJoin(7, 1000, reason, days);
    team.ProcessDonationMsg();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    world.Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Zarn::ProfileMgr::Unload<TeamProfile>();
    const auto team = Zarn::ProfileMgr::Get<TeamProfile>();
    try {
        // A reply: "Team" and "_sn", successful or not.
        team->LoadProfile(Zarn::JsonRPCResult(text));
        Ask(*team);
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "fuzz team reply");
    }
    const auto parsed = engine::Json::TryParse(text);
    if (!parsed)
        return 0;
    // The text itself as a record, the way a push hands one.
    const std::string before = Snapshot(*team);
    try {
        team->LoadTeam(*parsed);
        if (parsed->AsDict() == nullptr) {
            cw_fuzz::Check(Snapshot(*team) == before, "a record that is no object changed the team");
        } else {
            const std::string once = Snapshot(*team);
            team->LoadTeam(*parsed);
            cw_fuzz::Check(Snapshot(*team) == once, "a record applied twice left the team otherwise");
        }
        Ask(*team);
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "fuzz team record");
        cw_fuzz::Check(parsed->AsDict() == nullptr, "a team record threw, half applied");
    }
    world.RunFrame();
    return 0;
}
