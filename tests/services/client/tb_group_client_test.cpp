// The territory-battle group manager against the real server: a member of the attacking squadron
// joins the battle's group, and the login's check takes him into the battle only once its room is
// open.
#include "services/client/realtime_client_fixture.h"
#include "services/game/social/chat/chat_links.h"
#include "services/game/teams/team_store.h"
#include "services/support/team_mate.h"
#include "services/support/territory_world.h"

#include "game/world/territory/battle/tb_group_mgr.h"

#include <gtest/gtest.h>

namespace {

using namespace territory_testing;
using testing_support::Mate;
using Zarn::TBGroupMgr;
using Zarn::Realtime::RealtimeMgr;

// Adds nothing to the realtime fixture, whose teardown logs the channel out after the test.
class TBGroupClient : public client_test::RealtimeClientTest {};

TEST_F(TBGroupClient, CheckGroupAnswersTrueOnlyOnceTheBattlesRoomIsOpen) {
    WriteTables(server);
    Mate commander{server, "tbc-commander"};
    Mate rival{server, "tbc-rival"};
    // The ids of the two squadrons, the attacker's and the defender's, which the grants, the bid's
    // outcome and the player count below depend on.
    const std::int64_t wing = commander.Found("Wing");
    const std::int64_t rivals = rival.Found("Rivals");
    StartSeason(server);
    ASSERT_EQ(Code(commander.Call("GetTerritoryInfo")), 0);
    // The bid of 2000 further down is paid by the squadron, so it gets 10000 first.
    GiveMoney(server, wing, 10000);
    GiveRegion(server, 1004, wing);
    GiveRegion(server, 1005, rivals);
    // The hours of the week only move forward and set the stages: the bid at 64, joining at 87,
    // the battle at 134.
    MoveToWeekHour(server, 64);
    ASSERT_EQ(Code(commander.Call("TerritoryLogic:BidTerritory", "1005,2000")), 0);
    MoveToWeekHour(server, 87);
    ASSERT_EQ(Code(commander.Call("GetTerritoryInfo")), 0);

    RealtimeMgr& manager = SignIn("tbc-client");
    const auto player = Zarn::Services::ChatLinks::PlayerOf(manager.ClientId.value());
    ASSERT_TRUE(player);
    // The membership is written straight into the store, on the server's own thread because the
    // server uses the same database. It must be there before the client joins, since it puts him
    // on the attackers' side.
    server.Server().RunOnServerThread([&] {
        Zarn::Services::TeamStore(server.Server().Context().Database())
            .AddMember(wing, *player, Zarn::Services::TeamTitle::kMate, server.Clock().NowSeconds());
    });
    ASSERT_TRUE(TBGroupMgr::Exist()) << "the channel's object keeps the manager for the whole run";
    TBGroupMgr& groups = *TBGroupMgr::Inst();
    EXPECT_FALSE(Await(TBGroupMgr::CheckGroup())) << "in no group";

    // Only region 1005 is asked for, the one that was bid on, so exactly one group is expected and
    // its id can be taken from the front.
    ASSERT_EQ(Await(groups.LoginAndSubsGroups({1005})).Code(), 0);
    ASSERT_EQ(groups.TBGroupOrder.size(), 1u);
    const std::string gid = groups.TBGroupOrder.front();
    const auto joined = Await(groups.JoinGroup(gid, {}, false));
    ASSERT_EQ(joined.Code(), 0) << joined.ToString();
    // The joined group and the listed one must be the same object, so that later pushes show in
    // both.
    EXPECT_EQ(groups.GetMyGroup(), groups.GetGroup(gid));
    EXPECT_FALSE(Await(TBGroupMgr::CheckGroup())) << "no room before the battle's hour";

    // The rival joins over his own link with a bare command, so the client can learn of it only
    // from the server.
    ASSERT_EQ(rival.link.Code("JoinGroup_TB", R"("gid":")" + gid + R"(","actorProperty":{})"), 0);
    EXPECT_TRUE(RunUntil([&] { return groups.GetGroup(gid) && groups.GetGroup(gid)->GetPlayerCount(rivals) == 1; }))
        << "the defender's join is pushed";
    MoveToWeekHour(server, 134, 1);
    ASSERT_EQ(Code(commander.Call("GetTerritoryInfo")), 0);
    // The same check that was false twice, in no group and before the hour, turns true with
    // nothing but the clock and the server's state changed since the join.
    EXPECT_TRUE(Await(TBGroupMgr::CheckGroup())) << "the running battle takes the player in";

    // Leaving is answered with code 7, a refusal, although the same player could still join freely
    // at hour 87.
    EXPECT_EQ(Await(groups.LeaveGroup()).Code(), 7) << "once the battle has begun its sides stay as they were";
}

} // namespace
