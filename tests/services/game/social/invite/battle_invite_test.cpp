/*
 * Follows a battle invitation from the chat method that sends it, through the push the invitee
 * receives, to the group join that uses it up. Invitations, friendships and teams go through the
 * server's request call under a user id, while creating, joining and starting a group go over each
 * player's realtime link. The order matters: the group must exist with the inviter in it, the
 * invitee must be a friend or team mate, and a guest must report ready before the creator can
 * start. The three tests cover a full start, the team mate route and the refusals.
 */
#include "services/game/player_store.h"
#include "services/realtime/group_hall.h"
#include "services/server_context.h"
#include "services/support/realtime_player.h"
#include "services/support/test_server.h"

#include "engine/base/value_list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::Player;
using testing_support::TestServer;
using Zarn::Services::GroupHall;

// Builds the members of a JSON object without its braces. The gid is inserted unescaped, so it
// must hold no quotes or backslashes.
std::string FriendlyArgs(const std::string& gid, int gameMode) {
    return R"("gid":")" + gid + R"(","lobby":"lobby","gameMode":)" + std::to_string(gameMode) +
           R"(,"actMode":0,"friendlyBattle":true,"actorProperty":{"7":"Ann","149":"P01","67":1})";
}

// The invite key is written only when true, so a plain join lacks it altogether instead of
// carrying false.
std::string JoinArgs(const std::string& gid, int camp, bool invite) {
    return R"("gid":")" + gid + R"(","camp":)" + std::to_string(camp) + (invite ? R"(,"invite":true)" : "") +
           R"(,"actorProperty":{"7":"Bob","149":"P01","67":1})";
}

/// "ChatLogic:SendBattleInviteMsg" as the invitation page sends it, with a made-up alias and
/// modes that the server must not believe.
engine::ValueDict Invite(TestServer& server, Player& from, const std::string& gid, int camp,
                         const std::string& invitee) {
    // The claimed modes 3, 2 and false differ from those of the groups made here, so a server that
    // copied them would show up. The invitee goes in as a bare number: camp 1 and player 12 end
    // the list as 1,"Somebody Else","A9",12.
    return server.Call("ChatLogic:SendBattleInviteMsg",
                       R"("lobby",")" + gid + R"(",3,2,false,)" + std::to_string(camp) + R"(,"Somebody Else","A9",)" +
                           invitee,
                       from.pilot.userId);
}

// The first player applies and the second accepts, each naming the other's player id but calling
// under their own user id. A failed ASSERT leaves just this helper; the calling test carries on.
void Befriend(TestServer& server, Player& a, Player& b) {
    ASSERT_EQ(server.Call("FriendLogic:ApplyForFriend", b.PlayerId(), a.pilot.userId).At("code").ToInt32(), 0);
    ASSERT_EQ(server.Call("FriendLogic:HandleFriendApply", a.PlayerId() + ",1", b.pilot.userId).At("code").ToInt32(),
              0);
}

// Actors are keyed by client id, not by player id or user id, and property "37" holds the side.
// The client must be in the group, as nothing is checked before dereferencing.
std::int32_t CampOf(const engine::ValueDict& group, const std::string& clientId) {
    return group.At("aps").AsDict()->At(clientId).AsDict()->At("37").ToInt32();
}

// Takes the success path to its end: create, invite, join, ready, start, and both players handed
// the same room.
TEST(BattleInvite, AnInvitedFriendJoinsTheFriendlyGroupAndBothAreStartedIntoOneBattle) {
    TestServer server;
    Player ann(server, "device-ann");
    Player bob(server, "device-bob");
    Befriend(server, ann, bob);

    const auto created = ann.Call("CreateGroup", FriendlyArgs("fa", 1));
    ASSERT_EQ(created.At("code").ToInt32(), 0);
    // Game mode 1 makes a group of two, one place a side. The creator stands on side 2, which is
    // why Bob is invited to side 1.
    EXPECT_EQ(created.At("group").AsDict()->At("maxPlayerCount").ToInt32(), 2);
    EXPECT_EQ(CampOf(*created.At("group").AsDict(), ann.pilot.clientId), 2);

    const auto sent = Invite(server, ann, "fa", 1, bob.PlayerId());
    ASSERT_EQ(sent.At("code").ToInt32(), 0) << sent.At("errorMsg").ToString();
    const auto push = bob.Await("RealtimeMsg");
    ASSERT_TRUE(push);
    const auto msg = push->At("msg").AsDict();
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->At("type").ToString(), "BattleInvite");
    EXPECT_EQ(msg->At("groupId").ToString(), "fa");
    // The group's own kind of battle and the inviter's own name, not what the request claimed.
    EXPECT_EQ(msg->At("gameMode").ToInt32(), 1);
    EXPECT_EQ(msg->At("actMode").ToInt32(), 0);
    EXPECT_TRUE(msg->At("friendly").ToBool());
    EXPECT_EQ(msg->At("camp").ToInt32(), 1);
    EXPECT_NE(msg->At("alias").ToString(), "Somebody Else");
    EXPECT_EQ(msg->At("alias").ToString().empty(), false);
    // The whole message is searched as text, so the inviter's user id would be found in nested
    // fields too.
    EXPECT_EQ(engine::Json::Write(engine::Value(msg)).find(ann.pilot.userId), std::string::npos);

    const auto joined = bob.Call("joinGroup", JoinArgs("fa", 1, true));
    ASSERT_EQ(joined.At("code").ToInt32(), 0);
    EXPECT_EQ(CampOf(*joined.At("group").AsDict(), bob.pilot.clientId), 1);
    // Bob is in but has not set property "42", the ready flag, so the start is refused until he
    // does.
    EXPECT_EQ(ann.Code("startMatch"), GroupHall::kNotAllReady);
    ASSERT_EQ(bob.Code("updateActorProperty", R"("actorProperty":{"42":true})"), 0);
    ASSERT_EQ(ann.Code("startMatch"), 0);

    // Starting has two stages: both clients get the prepare push, both answer ReadyToStart, and
    // then StartGame is awaited.
    ASSERT_TRUE(ann.Await("PrepareToStartGame") && bob.Await("PrepareToStartGame"));
    EXPECT_EQ(ann.Code("ReadyToStart", R"("gid":"fa")"), 0);
    EXPECT_EQ(bob.Code("ReadyToStart", R"("gid":"fa")"), 0);
    const auto startA = ann.Await("StartGame");
    const auto startB = bob.Await("StartGame");
    ASSERT_TRUE(startA && startB);
    EXPECT_EQ(startA->At("roomId").ToString(), startB->At("roomId").ToString());
    // The "data" field is a string that itself holds JSON, so it needs a parse of its own.
    const auto data = engine::Json::Parse(startA->At("data").ToString()).AsDict();
    ASSERT_TRUE(data);
    const auto players = data->At("players").AsList();
    ASSERT_EQ(players->Count(), 2u);
    std::int32_t camps = 0;
    // With two players on sides 1 or 2, the sum tells the layouts apart: 1 + 2 = 3 is one on each
    // side, while sharing a side gives 2 or 4.
    for (const auto& player : *players)
        camps += player.AsDict()->At("camp").ToInt32();
    EXPECT_EQ(camps, 3); // one a side
    EXPECT_EQ(data->At("bots").AsDict()->At("1").ToInt32(), 0);
    EXPECT_EQ(data->At("bots").AsDict()->At("2").ToInt32(), 0);
}

// Sends the same invitation twice, before and after the two join one team. They never become
// friends, so the team alone must account for the change.
TEST(BattleInvite, ATeamMateIsInvitedLikeAFriend) {
    TestServer server;
    Player ann(server, "device-ann");
    Player bob(server, "device-bob");
    ASSERT_EQ(ann.Code("CreateGroup", FriendlyArgs("fa", 1)), 0);
    EXPECT_EQ(Invite(server, ann, "fa", 1, bob.PlayerId()).At("code").ToInt32(), -61004);
    for (Player* player : {&ann, &bob}) {
        // The lambda captures the loop variable by reference, so it has to run before the
        // iteration ends. The profile is loaded, changed and saved back; it must already exist, as
        // the result is not checked.
        server.Server().RunOnServerThread([&] {
            Zarn::Services::PlayerStore store(server.Server().Context().Database());
            auto stored = store.Find(player->pilot.userId);
            stored->profile.Set("Exp", 1000000);
            stored->profile.Set("Gold", 100000);
            store.Save(*stored);
        });
    }
    const auto team = server.Call("TeamLogic:CreateTeam", R"("Owls","11",0,0,"")", ann.pilot.userId);
    ASSERT_EQ(team.At("code").ToInt32(), 0) << team.At("errorMsg").ToString();
    // Joining succeeds with no approval from Ann in between.
    ASSERT_EQ(
        server.Call("TeamLogic:RequestJoinTeam", team.At("TeamId").ToString(), bob.pilot.userId).At("code").ToInt32(),
        0);
    EXPECT_EQ(Invite(server, ann, "fa", 1, bob.PlayerId()).At("code").ToInt32(), 0);
    EXPECT_TRUE(bob.Await("RealtimeMsg"));
}

// Each check uses a different pairing of the three players, so the order of befriending, blocking
// and inviting decides which refusal is reached.
TEST(BattleInvite, InvitationsAreCheckedAgainstTheInviterTheInviteeAndTheJoiner) {
    TestServer server;
    Player ann(server, "device-ann");
    Player bob(server, "device-bob");
    Player cid(server, "device-cid");
    ASSERT_EQ(ann.Code("CreateGroup", FriendlyArgs("fa", 2)), 0);

    // Only friends (and recent opponents) are invited, and not by one they blocked.
    EXPECT_EQ(Invite(server, ann, "fa", 1, bob.PlayerId()).At("code").ToInt32(), -61004);
    Befriend(server, ann, bob);
    Befriend(server, bob, cid);
    ASSERT_EQ(server.Call("FriendLogic:AddToBlackList", ann.PlayerId(), cid.pilot.userId).At("code").ToInt32(), 0);
    EXPECT_EQ(Invite(server, ann, "fa", 1, cid.PlayerId()).At("code").ToInt32(), -61004);
    ASSERT_EQ(server.Call("FriendLogic:RemoveFromBlackList", ann.PlayerId(), cid.pilot.userId).At("code").ToInt32(), 0);
    // Cid is now a friend of both others, so the -61001 refusals below come from the group and not
    // from a missing friendship.
    Befriend(server, ann, cid);

    // Only a member invites into a group, only an online player, and never one already in it.
    EXPECT_EQ(Invite(server, bob, "fa", 1, cid.PlayerId()).At("code").ToInt32(), -61001);
    EXPECT_EQ(Invite(server, ann, "other", 1, cid.PlayerId()).At("code").ToInt32(), -61001);
    EXPECT_EQ(Invite(server, ann, "fa", 1, "987654").At("code").ToInt32(), -61004);
    EXPECT_EQ(Invite(server, ann, "fa", 1, ann.PlayerId()).At("code").ToInt32(), -61003);
    EXPECT_EQ(Invite(server, ann, "fa", 7, cid.PlayerId()).At("code").ToInt32(), -99992);
    // None of the refused invitations to Cid may have reached her link as a push.
    EXPECT_FALSE(cid.Heard("RealtimeMsg"));

    // Bob's invitation is his alone: Cid cannot accept it, nor walk into the unposted group.
    ASSERT_EQ(Invite(server, ann, "fa", 1, bob.PlayerId()).At("code").ToInt32(), 0);
    EXPECT_EQ(cid.Code("joinGroup", JoinArgs("fa", 1, true)), GroupHall::kNoPermission);
    EXPECT_EQ(cid.Code("joinGroup", JoinArgs("fa", 1, false)), GroupHall::kNoPermission);
    // Bob was invited to side 1 but asks for side 2 and gets in: the invitation admits him without
    // fixing the side.
    ASSERT_EQ(bob.Code("joinGroup", JoinArgs("fa", 2, true)), 0);
    // An invitation is used up by its join: after leaving, Bob needs a new one.
    ASSERT_EQ(bob.Code("LeaveGroup"), 0);
    EXPECT_EQ(bob.Code("joinGroup", JoinArgs("fa", 2, true)), GroupHall::kNoPermission);

    // Asked-for sides fill up and then give way to the other side; a friendly group starts only full.
    ASSERT_EQ(Invite(server, ann, "fa", 2, bob.PlayerId()).At("code").ToInt32(), 0);
    ASSERT_EQ(Invite(server, ann, "fa", 2, cid.PlayerId()).At("code").ToInt32(), 0);
    const auto bobIn = bob.Call("joinGroup", JoinArgs("fa", 2, true));
    const auto cidIn = cid.Call("joinGroup", JoinArgs("fa", 2, true));
    ASSERT_EQ(cidIn.At("code").ToInt32(), 0);
    // Game mode 2 has four places, two a side. Ann and Bob fill side 2, so Cid, who also asked for
    // 2, is put on side 1.
    EXPECT_EQ(CampOf(*bobIn.At("group").AsDict(), bob.pilot.clientId), 2);
    EXPECT_EQ(CampOf(*cidIn.At("group").AsDict(), cid.pilot.clientId), 1);
    EXPECT_EQ(cidIn.At("group").AsDict()->At("maxPlayerCount").ToInt32(), 4);
    ASSERT_EQ(bob.Code("updateActorProperty", R"("actorProperty":{"42":true})"), 0);
    ASSERT_EQ(cid.Code("updateActorProperty", R"("actorProperty":{"42":true})"), 0);
    // Both guests are ready, so this is not the not-all-ready code: three of four places are
    // taken, and the group has to be full.
    EXPECT_EQ(ann.Code("startMatch"), GroupHall::kGroupStateNotCorrect);
}

} // namespace
