#include "services/client/client_fixture.h"

#include "engine/base/json.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/net/async_json_rpc.h"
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

} // namespace
