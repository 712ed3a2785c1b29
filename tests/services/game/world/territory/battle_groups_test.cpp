// The groups of the week's territory battles over the realtime channel: who may see and join
// them, the seats, the kick by the titles the server holds, the player's own group at login, and
// the joined members deciding the battle at its hour.
#include "services/relay/plugin/room_outcomes.h"
#include "services/support/team_mate.h"
#include "services/support/territory_world.h"
#include "services/support/test_server.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace territory_testing;
using testing_support::Mate;
using testing_support::TestServer;

/// "Wing" (its commander and a plain member) attacks 1005, held by "Rivals"; the battle is
/// arranged for the area's hour.
struct Groups : ::testing::Test {
    // Builds the battle step by step, and the order matters: tables, teams, season, a first look
    // at the map, regions, a bid at hour 64 while the window is open, then a look at hour 87 when
    // the battle is arranged. The checks are EXPECT because the fatal ASSERT macros return from
    // the function and cannot be used in a constructor.
    Groups() {
        WriteTables(server);
        wing = me.Found("Wing");
        EXPECT_EQ(mate.Code("TeamLogic:RequestJoinTeam", std::to_string(wing)), 0);
        rivals = rival.Found("Rivals");
        StartSeason(server);
        EXPECT_EQ(Code(me.Call("GetTerritoryInfo")), 0);
        GiveMoney(server, wing, 10000);
        // 1005 is a level-2 region, which a team that holds nothing may not bid for, so "Wing"
        // first needs a region beside it.
        GiveRegion(server, 1004, wing); // next to 1005
        GiveRegion(server, 1005, rivals);
        MoveToWeekHour(server, 64);
        EXPECT_EQ(Code(me.Call("TerritoryLogic:BidTerritory", "1005,2000")), 0);
        MoveToWeekHour(server, 87);
        // Time passing does not arrange the battle by itself; this call brings the war up to the
        // clock, and only then is there a group to subscribe to.
        EXPECT_EQ(Code(me.Call("GetTerritoryInfo")), 0);
        const auto groups = Subscribe(me).At("groups").AsList();
        EXPECT_TRUE(groups && groups->Count() >= 1);
        // The group is picked by its region, so the fixture does not depend on the order of the
        // list.
        for (const auto& group : *groups)
            if (group.AsDict()->At("territoryId").ToInt32() == 1005)
                gid = group.AsDict()->At("id").ToString();
        EXPECT_FALSE(gid.empty());
    }

    // The arguments are the inside of a JSON object without its braces. cities is pasted in
    // unquoted, so a test can also pass something that is no list.
    engine::ValueDict Subscribe(Mate& who, const std::string& cities = "[1005]") {
        return who.link.Call("SubscribeGroup_TB", R"("cityIds":)" + cities + R"(,"host":")" + HostOf(who) + R"(")");
    }
    // actor is raw JSON as well. Its keys are byte numbers written as text, so "149" is accepted
    // while "256" and "abc" are refused.
    engine::ValueDict Join(Mate& who, const std::string& actor = R"({"149":"F4U"})") {
        return who.link.Call("JoinGroup_TB", R"("gid":")" + gid + R"(","actorProperty":)" + actor);
    }
    // The client id is the key of a member in the group's "aps" and the "kid" that a kick names.
    std::string Cid(Mate& who) { return who.link.pilot.clientId; }

    // Declared before the mates because they are built on it; members are destroyed in reverse
    // order, so the server also outlives them.
    TestServer server;
    Mate me{server, "groups-me"};
    Mate mate{server, "groups-mate"};
    Mate rival{server, "groups-rival"};
    Mate stranger{server, "groups-stranger"};
    std::int64_t wing = 0;
    std::int64_t rivals = 0;
    std::string gid;
};

TEST_F(Groups, BothTeamsSeeTheGroupAndItsMembersWithTheTeamTheServerWrites) {
    const auto group = Subscribe(me).At("groups").AsList()->operator[](0).AsDict();
    EXPECT_EQ(group->At("attackerId").ToInt64(), wing);
    EXPECT_EQ(group->At("defenderId").ToInt64(), rivals);
    EXPECT_EQ(group->At("ATN").ToString(), "Wing");
    // The seats are counted for each side: in the room test below, two attackers and one defender
    // are filled up with two and three computer pilots.
    EXPECT_EQ(group->At("maxPlayerCount").ToInt32(), 4);
    EXPECT_EQ(Subscribe(rival).At("groups").AsList()->Count(), 1u) << "the defenders see it too";
    stranger.Found("Strangers");
    EXPECT_EQ(Subscribe(stranger).At("groups").AsList()->Count(), 0u) << "another team's battle is not shown";

    // Key 69 carries the team. The made-up 999 must be replaced by the server with the member's
    // real team.
    const auto joined = Join(mate, R"({"149":"F4U","69":999})");
    ASSERT_EQ(Code(joined), 0);
    const auto member = joined.At("group").AsDict()->At("aps").AsDict()->At(Cid(mate)).AsDict();
    EXPECT_EQ(member->At("69").ToInt64(), wing) << "a member cannot claim another team";
    EXPECT_EQ(member->At("149").ToString(), "F4U");
    // The commander has only subscribed and not joined, so this push shows that subscribers hear
    // of new members.
    const auto heard = me.link.Await("UpdateGroup_TB");
    ASSERT_TRUE(heard);
    EXPECT_TRUE(heard->At("group").AsDict()->At("aps").AsDict()->Contains(Cid(mate)));
    EXPECT_TRUE(rival.link.Await("UpdateGroup_TB")) << "the defenders hear of the attackers' members";
    EXPECT_EQ(Record(server, 1005).bidCnt, 1) << "the region's row counts the joined attackers";

    ASSERT_EQ(Code(mate.link.Call("UpdateActorProperty_TB", R"("actorProperty":{"149":"P51"})")), 0);
    ASSERT_EQ(Code(rival.link.Call("GetTBGroup")), 0);
    // Having no group is a normal answer: the code is 0 and the "group" key is left out.
    EXPECT_FALSE(rival.link.Call("GetTBGroup").Contains("group")) << "a player in no group has none";
    const auto mine = mate.link.Call("GetTBGroup");
    EXPECT_EQ(mine.At("group").AsDict()->At("aps").AsDict()->At(Cid(mate)).AsDict()->At("149").ToString(), "P51");

    ASSERT_EQ(Code(mate.link.Call("LeaveGroup_TB")), 0);
    // The count drops back to 0, so leaving undoes what joining added to the region's row.
    EXPECT_EQ(Record(server, 1005).bidCnt, 0);
    EXPECT_EQ(Code(mate.link.Call("LeaveGroup_TB")), 15) << "nobody to leave";
}

TEST_F(Groups, EveryRefusedCommandNamesItsCodeAndChangesNothing) {
    // The stranger gets a team of its own, so its refusal below is about fighting this battle and
    // not about having no team.
    stranger.Found("Strangers");
    const struct {
        const char* what;
        std::string args;
        std::int32_t code;
    } cases[] = {
        {"no group id", R"("actorProperty":{})", 26},
        {"an unknown group", R"("gid":"TerritoryBattle_1_1005","actorProperty":{})", 2},
        {"a group of no battle", R"("gid":"TerritoryBattle_x","actorProperty":{})", 2},
        {"properties that are no map", R"("gid":")" + gid + R"(","actorProperty":[1])", 26},
        {"a key that is no byte", R"("gid":")" + gid + R"(","actorProperty":{"abc":1})", 26},
        {"a key out of range", R"("gid":")" + gid + R"(","actorProperty":{"256":1})", 26},
    };
    // All of these are sent by a member who is entitled to join, so each refusal can only come
    // from its arguments.
    for (const auto& c : cases)
        EXPECT_EQ(Code(mate.link.Call("JoinGroup_TB", c.args)), c.code) << c.what;
    EXPECT_EQ(Code(Join(stranger)), 16) << "a team that does not fight this battle";
    EXPECT_EQ(Code(Subscribe(me, "\"1005\"")), 26);
    // Code 15 says the member is in no group, which also shows that none of the refused joins let
    // him in.
    EXPECT_EQ(Code(mate.link.Call("UpdateActorProperty_TB", R"("actorProperty":{"149":"P51"})")), 15);
    EXPECT_EQ(Record(server, 1005).bidCnt, 0);

    // The last argument is in seconds: five before the battle's hour here, one after it below.
    MoveToWeekHour(server, 134, -5);
    ASSERT_EQ(Code(Join(me)), 0) << "open until the battle's hour";
    ASSERT_EQ(Code(Join(rival)), 0);
    MoveToWeekHour(server, 134, 1);
    // This member had every right to join until the hour struck, so code 7 is about the time
    // alone.
    EXPECT_EQ(Code(Join(mate)), 7) << "not after it";
    EXPECT_EQ(Code(me.link.Call("LeaveGroup_TB")), 7) << "nor does anyone leave then";
}

TEST_F(Groups, AKickedMemberCannotRejoinAndOnlyAHigherTitleKicks) {
    ASSERT_EQ(Code(Join(me)), 0);
    ASSERT_EQ(Code(Join(mate)), 0);
    ASSERT_EQ(Code(Join(rival)), 0);
    // The plain member claims the commander's title: the server's own titles decide.
    EXPECT_EQ(Code(mate.link.Call("KickInGroup_TB", R"("kid":")" + Cid(me) + R"(","uid":"","tt":40)")), 16);
    EXPECT_EQ(Code(me.link.Call("KickInGroup_TB", R"("kid":")" + Cid(rival) + R"(","uid":"","tt":40)")), 16)
        << "nobody kicks the other team's members";
    // The commander may kick this member, but "tt" is missing: the command is malformed (26), not
    // forbidden (16).
    EXPECT_EQ(Code(me.link.Call("KickInGroup_TB", R"("kid":")" + Cid(mate) + R"(","uid":"")")), 26);

    const auto kicked = me.link.Call("KickInGroup_TB", R"("kid":")" + Cid(mate) + R"(","uid":"","tt":40)");
    ASSERT_EQ(Code(kicked), 0);
    EXPECT_FALSE(kicked.At("group").AsDict()->At("aps").AsDict()->Contains(Cid(mate)));
    EXPECT_FALSE(mate.link.Call("GetTBGroup").Contains("group"));

    // The kick outlasts the membership: a new join gets its own code and the time at which the ban
    // ends.
    const auto again = Join(mate);
    EXPECT_EQ(Code(again), 22);
    EXPECT_GT(again.At("endTime").ToInt64(), server.Clock().NowSeconds());
    // Attackers add 1 to bidCnt and defenders 100. With the kicked member still counted this would
    // read 102.
    EXPECT_EQ(Record(server, 1005).bidCnt, 101) << "one defender, one attacker";
}

TEST_F(Groups, AtTheBattleHourTheSideThatJoinedWinsOverTheOneThatSentNobody) {
    // Only the attacker's commander joins; "Rivals" leave their side empty.
    ASSERT_EQ(Code(Join(me)), 0);
    MoveToWeekHour(server, 134, 1);
    // The first call after the hour settles the battle, and the pushes read below are sent on
    // account of it.
    ASSERT_EQ(Code(me.Call("GetTerritoryInfo")), 0);
    std::optional<engine::ValueDict> quick;
    // Other pushes may be waiting on the link too, so the wanted one is picked by its command.
    for (const auto& push : rival.link.TakePushes())
        if (push.At("cmd").ToString() == "QuickFinish_TB")
            quick = push;
    ASSERT_TRUE(quick);
    EXPECT_FALSE(quick->At("data").AsDict()->At("Battle").AsDict()->At("IsWin").ToBool());
    EXPECT_EQ(Record(server, 1005).owner, wing);
    EXPECT_FALSE(me.link.Call("GetTBGroup").Contains("group")) << "a settled battle has no group";
}

TEST_F(Groups, ABattleBothSidesJoinedIsFoughtInARoomWhoseResultSettlesIt) {
    // Two attackers against one defender: uneven sides let the seats filled by computer pilots be
    // told apart below.
    ASSERT_EQ(Code(Join(me)), 0);
    ASSERT_EQ(Code(Join(mate)), 0);
    ASSERT_EQ(Code(Join(rival)), 0);
    MoveToWeekHour(server, 134, 1);
    ASSERT_EQ(Code(me.Call("GetTerritoryInfo")), 0);
    std::optional<engine::ValueDict> start;
    for (const auto& push : rival.link.TakePushes())
        if (push.At("cmd").ToString() == "StartGame")
            start = push;
    ASSERT_TRUE(start) << "the defender is sent into the room";
    EXPECT_EQ(start->At("groupId").ToString(), gid);
    // "data" is JSON text inside the push and has to be parsed separately.
    const auto data = engine::Json::Parse(start->At("data").ToString()).AsDict();
    EXPECT_EQ(data->At("gameMode").ToInt32(), 51);
    // A group id has a middle part between its underscores, which this comparison cuts out:
    // "TerritoryBattle_1_1005" would become "TerritoryBattle_" + "1005".
    EXPECT_EQ("TerritoryBattle_" + std::to_string(data->At("territoryId").ToInt32()),
              gid.substr(0, gid.find('_') + 1) + gid.substr(gid.rfind('_') + 1))
        << "the room names the region fought for";
    EXPECT_EQ(data->At("players").AsList()->Count(), 3u);
    // Keys are the camps, 1 for the attackers and 2 for the defenders: 4 - 2 = 2 and 4 - 1 = 3.
    EXPECT_EQ(data->At("bots").AsDict()->At("1").ToInt32(), 2) << "computer pilots fill the empty seats";
    EXPECT_EQ(data->At("bots").AsDict()->At("2").ToInt32(), 3);
    const std::string room = start->At("roomId").ToString();

    // A player who lost his game meanwhile finds the running battle at login.
    const auto mine = mate.link.Call("GetTBGroup");
    EXPECT_EQ(mine.At("group").AsDict()->At("roomId").ToString(), room);
    // State 3 is a battle being fought and 4, below, a settled one. The region keeps 3 until the
    // room's result arrives.
    EXPECT_EQ(Record(server, 1005).btState, 3);

    // Reports that camp 1 won this room, under the same game mode 51 the room was started with. It
    // runs on the server's thread, and the next check relies on it having finished when the call
    // returns.
    server.Server().RunOnServerThread(
        [&] { Zarn::Services::RoomOutcomes::Tell(server.Server().Context(), 51, room, 1); });
    EXPECT_EQ(Record(server, 1005).owner, wing) << "the attackers' camp won";
    EXPECT_EQ(Record(server, 1005).btState, 4);
    EXPECT_FALSE(mate.link.Call("GetTBGroup").Contains("group"));
    // A second report for the same room, now naming the other camp, must not hand the region back.
    server.Server().RunOnServerThread(
        [&] { Zarn::Services::RoomOutcomes::Tell(server.Server().Context(), 51, room, 2); });
    EXPECT_EQ(Record(server, 1005).owner, wing) << "a settled battle stays settled";
}

} // namespace
