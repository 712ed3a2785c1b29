// The pilot league's records: a reply's season, day and stakes ("ChampionsLeagueSeason",
// "ChampionsLeagueDaily", "ChampionsStake") and the group series of the group round and the
// finals, as replies and pushes list them. Whatever they hold, the same reply read twice leaves
// the league as once, and what the league pages ask of the records (the stakes, the brackets, the
// players' names) is answered.

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_client.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/league/data/champions_league_profile.h"
#include "game/league/groups/cl_group.h"
#include "game/league/groups/cl_group_mgr.h"
#include "game/realtime/realtime.h"
#include "game/realtime/realtime_mgr.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

namespace {

using Zarn::ChampionsLeagueProfile;

cw_fuzz::ClientWorld world("cw_fuzz_league_records");
Zarn::CLGroupMgr* groups = nullptr;

std::string Snapshot(const ChampionsLeagueProfile& league) {
    std::string out = std::to_string(league.TotalScore()) + "|" + std::to_string(league.FinalizationRank()) + "|" +
                      std::to_string(league.SeasonRank()) + "|" + std::to_string(league.ReceiveState()) + "|" +
                      std::to_string(league.TodayWinCnt()) + "|" + std::to_string(league.GetStakeRwdNtReceivedCnt());
    for (const auto& stake : league.GetAllChampionsLeagueStakes())
        out += "|" + stake.ToString() + ":" +
               std::to_string(league.GetChampionsLeagueStakeCnt(stake.StakeId, stake.StakePlayerId));
    return out + "|" + std::to_string(league.GetAllChampionsLeagueStakes().size());
}

void AskGroups() {
    (void)groups->GetCurrentPrepareGroup();
    (void)groups->GetMeGroupCompetitionGroupId();
    (void)groups->GetChampionshipsGroup();
    (void)groups->GetThirdWinnerChampionshipsGroup();
    (void)groups->GetRankIn32Players();
    (void)groups->GetRankIn16Players();
    (void)groups->GetRankIn8Groups();
    (void)groups->GetRankIn8Players();
    (void)groups->GetFinalsRankIn8Groups();
    (void)groups->GetFinalsRankIn4Groups();
    for (std::int32_t player : groups->GetRankIn32Players()) {
        (void)groups->GetPlayerName(player);
        (void)groups->GetPlayerAvatar(player);
        (void)groups->GetPlayerTeamId(player);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    world.Start();
    engine::GameObject& realtime = engine::GameObject::Create("Realtime");
    realtime.AddComponent<Zarn::Realtime::Realtime>();
    realtime.AddComponent<Zarn::Realtime::RealtimeMgr>().ClientId = "fuzz";
    groups = &engine::GameObject::Create("League").AddComponent<Zarn::CLGroupMgr>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = engine::Json::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto reply = parsed ? parsed->AsDict() : nullptr;
    if (reply == nullptr)
        return 0;
    Zarn::ProfileMgr::Unload<ChampionsLeagueProfile>();
    const auto league = Zarn::ProfileMgr::Get<ChampionsLeagueProfile>();
    try {
        league->LoadProfile(*reply);
        const std::string once = Snapshot(*league);
        league->LoadProfile(*reply);
        cw_fuzz::Check(Snapshot(*league) == once, "a league reply read twice left the league otherwise");
        float multiple = 0;
        (void)league->GetRankOneStake(multiple);
        (void)league->CanGetReward();
        (void)league->HavStakeRwdNtReceived();
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "fuzz league reply");
    }
    // The same text as one series, and as a group list of a reply or push.
    try {
        if (const auto series = Zarn::CLGroup::FromDictionary(reply)) {
            (void)series->GetPlayerCount();
            series->UpdateFrom(reply);
        }
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "fuzz league series");
    }
    try {
        groups->UpdateGroups(*reply);
        groups->UpdateGroup(*reply);
        AskGroups();
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "fuzz league groups");
    }
    groups->Clear();
    world.RunFrame();
    return 0;
}
