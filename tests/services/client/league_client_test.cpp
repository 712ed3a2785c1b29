/*
 * Logs a guest in and reads the champions league through the client's own tables and profile. The
 * login has to come first, as the season and the league's keys arrive with its reply. The league's
 * requests hand their replies to callbacks, so each test step stores the reply in an optional and
 * runs the game until it is filled.
 */
#include "services/client/client_fixture.h"

#include "engine/base/value_list.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/league/data/champions_league_profile.h"
#include "game/net/async_json_rpc.h"
#include "game/net/json_rpc_result.h"

namespace {

using client_test::ClientTest;
using Zarn::ChampionsLeagueProfile;
using Zarn::ProfileMgr;

class LeagueClient : public ClientTest {
protected:
    void LogIn(const std::string& device) {
        // Profiles and tables kept from an earlier test are dropped before the login, so that what
        // is read afterwards comes from this login's reply.
        ProfileMgr::UnloadAll();
        Zarn::CfgDataCollection::UnloadAll();
        GuestAccountLogin(device);
        auto login = std::make_shared<engine::ValueDict>();
        login->Set("version", std::string("1.0.0"));
        login->Set("zone", 0);
        // A failing ASSERT leaves only this helper, not the test that called it, which then runs
        // on without a login.
        ASSERT_TRUE(
            Await(Zarn::AsyncJsonRPC::Request("Login", {engine::Value(login), engine::Value(device)})).Success());
    }
};

// The login brings the season table planned around the server's clock and the player's league
// keys; the league's reads answer through the profile's callbacks, and a refused stake leaves the
// profile as it was and calls nothing back.
TEST_F(LeagueClient, TheLoginBringsARunningSeasonAndTheRequestsAnswerAsThePagesNeed) {
    LogIn("league-client-device");
    const auto season = Zarn::CfgDataCollection::Get<Zarn::ChampionsLeagueCfgData>()->CheckActiveSeason();
    ASSERT_NE(season, nullptr) << "a season runs whatever the day";
    EXPECT_GE(season->GroupCompetition.CompetitionBattleTime.size(), 2u);

    std::optional<Zarn::JsonRPCResult> ladder;
    // The callback writes to a local by reference, so the test must wait for it before that local
    // goes out of scope.
    ChampionsLeagueProfile::GetRankInfo([&](const Zarn::JsonRPCResult& reply) { ladder = reply; });
    ASSERT_TRUE(RunUntil([&] { return ladder.has_value(); }));
    const auto rows = ladder->Map().At("ChampionsRank").AsList();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->Count(), 32u) << "the league's own pilots stand on the ladder";

    std::optional<Zarn::JsonRPCResult> stakes;
    ChampionsLeagueProfile::SyncStakeInfos([&](const Zarn::JsonRPCResult& reply) { stakes = reply; });
    ASSERT_TRUE(RunUntil([&] { return stakes.has_value(); }));
    EXPECT_TRUE(stakes->ContainsKey("ChampionsStake"));

    const auto profile = ProfileMgr::Get<ChampionsLeagueProfile>();
    profile->StakeGroup(999999, 1, Zarn::ChampionsLeagueStakeType::RoundStake, 1000);
    // A refused stake calls nothing back, so there is no reply to wait for. The request's name in
    // the log marks the point where the call was handled.
    ASSERT_TRUE(RunUntil([&] { return Logged().find("ChampionsLeagueLogic:Stake") != std::string::npos; }));
    // Half a second more gives a wrongly reported success time to appear before its absence is
    // checked.
    RunFor(0.5);
    EXPECT_TRUE(profile->GetAllChampionsLeagueStakes().empty());
    EXPECT_EQ(Logged().find("押注成功"), std::string::npos);
}

} // namespace
