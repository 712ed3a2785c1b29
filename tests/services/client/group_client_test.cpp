/*
 * Plays the client's group manager against a second player who talks to the same server in bare
 * commands. The client's own commands are awaited for their replies, while changes the server
 * pushes are waited for with RunUntil until they show in the manager's state. One test follows a
 * match from the making of the group to the battle's room, the other the lobby's list of posted
 * groups. Both sign in first, as the manager is reached through the realtime channel.
 */
#include "services/client/realtime_client_fixture.h"
#include "services/support/realtime_player.h"

#include "game/data/profiles/profile_mgr.h"
#include "game/net/async_json_rpc.h"
#include "game/net/json_rpc_result.h"
#include "game/planes/progression/plane_profile.h"
#include "game/realtime/groups/group_extensions.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/realtime/realtime.h"
#include "game/realtime/realtime_mgr.h"
#include "game/realtime/zarn_signature_factory.h"

namespace {

using client_test::ClientTest;
using Zarn::Realtime::GroupMgr;
using Zarn::Realtime::RealtimeMgr;

class GroupClient : public client_test::RealtimeClientTest {};

TEST_F(GroupClient, AutoMatchCancelsRetriesAndHandsTheRoomOn) {
    SignIn("group-device-1");
    ASSERT_TRUE(GroupMgr::Exist());
    GroupMgr& groups = *GroupMgr::Inst();
    int updates = 0;
    GroupMgr::OnGroupUpdateEvent.Add([&] { ++updates; });

    // No plane given, as the versus choice asks: the player's current plane goes with the group.
    const auto created = Await(GroupMgr::GroupAutoMatch(1, 0, 1, false, true, "", ""));
    ASSERT_TRUE(created.Success()) << created.ToString();
    ASSERT_TRUE(groups.CurrentGroup);
    const auto own = groups.CurrentGroup->Member(*RealtimeMgr::Inst()->ClientId);
    const auto planes = Zarn::ProfileMgr::Get<Zarn::PlaneProfile>();
    ASSERT_TRUE(own && planes);
    // Checked before the comparison below, because Get falls back to an empty string when the
    // member has no property 149, and two empty names would compare equal.
    EXPECT_FALSE(planes->CurrentPlane().empty());
    EXPECT_EQ(::GroupExtensions::Get(*own, 149, std::string()), planes->CurrentPlane());
    EXPECT_EQ(groups.CurrentGroup->Id.size(), 32u);
    // One GroupAutoMatch call both creates the group and starts the matching, so the flag is
    // already set when the reply is in.
    EXPECT_TRUE(groups.CurrentGroup->MatchBegin);
    EXPECT_TRUE(groups.IsMasterUser());
    EXPECT_GT(updates, 0);
    EXPECT_FALSE(Await(groups.CreateGroup("other", 1, 0, {}, {})).Success()) << "already in a group";

    groups.CancelMatch();
    // CancelMatch gives no result to await here, so the flag is watched instead. The group itself
    // stays, which is why StartMatch can take it up again without a new one being made.
    ASSERT_TRUE(RunUntil([&] { return !groups.CurrentGroup->MatchBegin; }));
    ASSERT_TRUE(Await(groups.StartMatch()).Success());

    testing_support::Player rival(server, "group-device-2");
    ASSERT_EQ(rival.Code("CreateGroup", testing_support::CreateArgs("rival", 1, "Bob")), 0);
    ASSERT_EQ(rival.Code("startMatch"), 0);
    // The rival's start gives the waiting group its opponent. Cancelable turning false is the sign
    // that the battle is announced, and the second cancel must come after it to test the freeze.
    ASSERT_TRUE(RunUntil([&] { return groups.CurrentGroup && !groups.CurrentGroup->Cancelable; }));
    // Cancelling is frozen once the battle is announced: the match goes on.
    groups.CancelMatch();
    ASSERT_TRUE(rival.Await("PrepareToStartGame").has_value());
    // The rival has no group manager behind him, so the test itself confirms for his group after
    // the announcement.
    ASSERT_EQ(rival.Code("ReadyToStart", R"("gid":"rival")"), 0);
    const auto start = rival.Await("StartGame");
    ASSERT_TRUE(start);

    // Both conditions are needed: the room must be recorded and the group left. The room is then
    // compared with the one the rival was told, which shows that both sides go to the same battle.
    ASSERT_TRUE(RunUntil([&] { return groups.LastStartedRoom().has_value() && !groups.CurrentGroup; }));
    EXPECT_EQ(groups.LastStartedRoom()->roomName, start->At("roomId").ToString());
    EXPECT_EQ(groups.LastStartedRoom()->server, server.Address());
    EXPECT_TRUE(server.Server().Context().Roster().IsAdmitted(groups.LastStartedRoom()->roomName,
                                                              *RealtimeMgr::Inst()->ClientId));
}

TEST_F(GroupClient, TheLobbyListsPostedGroupsUntilTheyMatch) {
    SignIn("lobby-device-1");
    GroupMgr& groups = *GroupMgr::Inst();
    // Subscribing before the rival posts lets the test see the entry arrive as a push on a list
    // that was empty.
    ASSERT_TRUE(Await(groups.LoginAndSubs()).Success());
    EXPECT_TRUE(groups.Subscribed());
    EXPECT_TRUE(groups.DisplayGroups.empty());

    testing_support::Player rival(server, "lobby-device-2");
    ASSERT_EQ(rival.Code("CreateGroup", testing_support::CreateArgs("open", 2, "Bob")), 0);
    EXPECT_EQ(rival.Code("BroadcastToChannel", R"("declarInfo":[1])"), 26) << "an invitation must be a map";
    ASSERT_EQ(rival.Code("BroadcastToChannel", R"("declarInfo":{"176":"Join us","7":"Bob","52":7})"), 0);
    // Exactly one entry also shows that the refused post above left nothing in the list.
    ASSERT_TRUE(RunUntil([&] { return groups.DisplayGroups.size() == 1; }));
    const auto entry = groups.DisplayGroups.front();
    EXPECT_EQ(entry->Id, "open");
    EXPECT_EQ(entry->GameMode, 2);
    EXPECT_EQ(entry->PlayerCount, 1);
    EXPECT_EQ(entry->MaxPlayerCount, 2);
    EXPECT_EQ(entry->CreatorName(), std::optional<std::string>("Pilot" + rival.PlayerId()))
        << "the entry names its poster by his own name, not the one he wrote";
    EXPECT_GT(entry->CreateAt(), 0) << "the server stamps the time of posting";

    // A second subscriber gets the list with its reply; a group that starts matching leaves it.
    ASSERT_EQ(rival.Code("startMatch"), 0);
    // The client sends nothing here; the start of the rival's matching alone takes the entry off
    // its list.
    ASSERT_TRUE(RunUntil([&] { return groups.DisplayGroups.empty(); }));
}

} // namespace
