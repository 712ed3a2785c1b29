#include "services/client/realtime_client_fixture.h"
#include "services/game/player_store.h"
#include "services/game/teams/team_store.h"
#include "services/server_context.h"
#include "services/support/realtime_player.h"

#include "engine/base/json.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/net/account/identifys.h"
#include "game/net/async_json_rpc.h"
#include "game/realtime/realtime_mgr.h"
#include "game/teams/pvp_bonus/team_pvp_bonus_profile.h"
#include "game/teams/team_profile.h"

namespace {

using client_test::ClientTest;
using Zarn::ProfileMgr;

engine::Value LoginArguments() {
    auto login = std::make_shared<engine::ValueDict>();
    login->Set("version", std::string("1.0.0"));
    login->Set("zone", 0);
    return engine::Value(login);
}

class TeamClient : public ClientTest {
protected:
    void LogIn(const std::string& device) {
        Zarn::ProfileMgr::UnloadAll();
        GuestAccountLogin(device);
        ASSERT_TRUE(Await(Zarn::AsyncJsonRPC::Request("Login", {LoginArguments(), engine::Value(device)})).Success());
    }
};

// The chest counts as opened the moment the player asks for it, so that a second tap sends
// nothing; a server that refuses gives it back, since the unchanged "TeamEtc" of its reply
// would not.
TEST_F(TeamClient, ARefusedChestClaimLeavesTheChestToOpen) {
    LogIn("team-chest-device");
    const std::int32_t me = Zarn::UserProfile::Inst().id();
    Zarn::UserProfile::Inst().SetTeamId(5012);
    ProfileMgr::Get<Zarn::TeamProfile>()->LoadTeam(engine::Json::Parse(
        R"({"id": 5012, "TeamMembers": [{"id": )" + std::to_string(me) + R"(, "T": 30, "TeamEtc": "{\"jt\": 0}"}],
        "PvpBonus": "{\"tag2\": 2, \"bId2\": 6, \"bonus2\": \"81:2\", \"players\": {\")" +
        std::to_string(me) + R"(\": 9}}"})"));
    const auto bonus = ProfileMgr::Get<Zarn::TeamPvpBonusProfile>();
    bonus->LoadProfile(R"({"bId": 5})");
    ASSERT_TRUE(bonus->IsPlayerCanReceive());

    bonus->RecieveBonus();
    EXPECT_TRUE(bonus->IsReceived()) << "received while the request runs";
    ASSERT_TRUE(RunUntil([&] { return bonus->currentBonusId == 5; })) << "the refusal gave the chest back";
    EXPECT_TRUE(bonus->IsPlayerCanReceive());
}

/// The client signed in with its realtime channel, and other pilots on raw links of their own.
class TeamSyncClient : public client_test::RealtimeClientTest {
protected:
    /// Gives a pilot the level teams need and gold for one, in the server's own records.
    void Qualify(const std::string& userId) {
        server.Server().RunOnServerThread([&] {
            Zarn::Services::PlayerStore store(server.Server().Context().Database());
            auto player = store.Find(userId);
            player->profile.Set("Exp", 1000000);
            player->profile.Set("Gold", 200000);
            store.Save(*player);
        });
    }
    engine::ValueDict Call(const testing_support::Player& pilot, const std::string& method, const std::string& args) {
        return server.Call(method, args, pilot.pilot.userId);
    }
};

// The client follows its team on the channel once it is in one ("joinTeam"); a change made by
// another member reaches it as a "SyncTeam" push, which it answers by pulling the team record.
TEST_F(TeamSyncClient, AMatesChangeReachesTheTeamThroughItsPushAndPull) {
    SignIn("team-sync-device");
    Qualify(Zarn::Identifys::UserId().value_or(""));
    testing_support::Player founder(server, "team-sync-founder"), mate(server, "team-sync-mate");
    Qualify(founder.pilot.userId);
    Qualify(mate.pilot.userId);
    const auto created = Call(founder, "TeamLogic:CreateTeam", R"("Sync Owls","37",0,0,"")");
    ASSERT_EQ(created.At("code").ToInt32(), 0) << created.At("errorMsg").ToString();
    const std::int64_t teamId = created.At("TeamId").ToInt64();

    const Zarn::JsonRPCResult joined =
        Await(Zarn::AsyncJsonRPC::Request("TeamLogic:RequestJoinTeam", {engine::Value(teamId)}));
    ASSERT_TRUE(joined.Success()) << joined.ToString();
    const auto team = ProfileMgr::Get<Zarn::TeamProfile>();
    EXPECT_EQ(team->TeamId(), teamId);
    EXPECT_EQ(team->TeamMemberCount(), 2);
    EXPECT_NE(team->ConvId, 0) << "the team's conversation comes with the record";
    EXPECT_EQ(team->Myself.TeamTitle, 10);
    // The channel follows the team once its "joinTeam" has reached the server.
    const auto followed = [&] {
        bool any = false;
        server.Server().RunOnServerThread(
            [&] { any = !Zarn::Services::TeamStore(server.Server().Context().Database()).Followers(teamId).empty(); });
        return any;
    };
    ASSERT_TRUE(RunUntil(followed)) << "the client follows its team";

    ASSERT_EQ(Call(mate, "TeamLogic:RequestJoinTeam", std::to_string(teamId)).At("code").ToInt32(), 0);
    EXPECT_TRUE(RunUntil([&] { return team->TeamMemberCount() == 3; })) << "the third member arrived by the pull";
    EXPECT_TRUE(team->IsInTeam(std::stoi(mate.PlayerId())));
}

} // namespace
