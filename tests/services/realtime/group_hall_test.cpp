/*
 * Plays group matchmaking against a live test server: players send group commands, read the code
 * in each reply and wait for the events the server pushes to them. A match runs from creating a
 * group through startMatch, PrepareToStartGame and StartGame, whose message names the relay room
 * and carries the battle's description as JSON text. Every test builds its own server, so no
 * group, queue or friendship passes from one to the next. Long waits are passed by moving the
 * server's clock forward, which has to happen after the step that starts the wait. Two tests go on
 * into the relay room with bare relay peers, to check who gets in and which data the room holds.
 */
#include "services/game/social/friends/friend_graph.h"
#include "services/realtime/group_hall.h"
#include "services/server_context.h"
#include "services/support/realtime_player.h"
#include "services/support/relay_test_peer.h"
#include "services/support/test_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/base/value_list.h"

namespace {

using testing_support::CreateArgs;
using testing_support::Player;
using testing_support::PumpUntil;
using testing_support::RelayTestPeer;
using testing_support::TestServer;
using testing_support::TestSocket;
using Zarn::Services::GroupHall;

TEST(GroupHall, TwoPlayersMatchAfterOneCancelsAndTheRelayAdmitsBoth) {
    TestServer server;
    Player a(server, "device-a");
    Player b(server, "device-b");

    // The second argument of CreateArgs is the game mode, and the mode decides the group's size:
    // mode 1 allows one player, so each of the two here needs a group of his own and the queue has
    // to bring the groups together.
    const auto created = a.Call("CreateGroup", CreateArgs("ga", 1, "Ann"));
    ASSERT_EQ(created.At("code").ToInt32(), 0);
    EXPECT_EQ(created.At("group").AsDict()->At("mid").ToString(), a.pilot.clientId);
    EXPECT_EQ(created.At("group").AsDict()->At("maxPlayerCount").ToInt32(), 1);
    ASSERT_EQ(a.Code("startMatch"), 0);
    // Repeating a command is refused with a code of its own and leaves the state as it was: the
    // cancel after this still finds a group in the queue.
    EXPECT_EQ(a.Code("startMatch"), GroupHall::kGroupIsMatching);
    ASSERT_EQ(a.Code("cancelMatch"), 0);
    EXPECT_EQ(a.Code("cancelMatch"), GroupHall::kAlreadyCancel);

    // The cancelled group is out of the queue, so b's group waits alone.
    ASSERT_EQ(b.Code("CreateGroup", CreateArgs("gb", 1, "Bob")), 0);
    ASSERT_EQ(b.Code("startMatch"), 0);
    EXPECT_FALSE(b.Heard("PrepareToStartGame"));

    ASSERT_EQ(a.Code("startMatch"), 0);
    const auto prepareA = a.Await("PrepareToStartGame");
    const auto prepareB = b.Await("PrepareToStartGame");
    ASSERT_TRUE(prepareA && prepareB);
    EXPECT_EQ(prepareA->At("gid").ToString(), "ga");
    EXPECT_EQ(prepareB->At("gid").ToString(), "gb");
    // The answer has to name the player's own group. The wrong gid goes first, to show that it is
    // refused and does not spoil the right answer that follows.
    EXPECT_EQ(a.Code("ReadyToStart", R"("gid":"gb")"), GroupHall::kNotInGroup);
    EXPECT_EQ(a.Code("ReadyToStart", R"("gid":"ga")"), 0);
    EXPECT_EQ(b.Code("ReadyToStart", R"("gid":"gb")"), 0);

    // Both players have answered, so the battle starts without the clock being moved. Tests in
    // which nobody answers have to advance it by PrepareMs to get this far.
    const auto startA = a.Await("StartGame");
    const auto startB = b.Await("StartGame");
    ASSERT_TRUE(startA && startB);
    const std::string room = startA->At("roomId").ToString();
    EXPECT_EQ(startB->At("roomId").ToString(), room);
    EXPECT_EQ(startA->At("server").ToString(), server.Address());
    EXPECT_EQ(startA->At("groupId").ToString(), "ga");
    EXPECT_EQ(startB->At("groupId").ToString(), "gb");
    EXPECT_GT(startA->At("expireAt").ToInt64(), server.Clock().NowSeconds());
    // The battle's description travels as a JSON text inside the message, so it is parsed a second
    // time here. The text itself is kept too, since the creator of the room hands it on as
    // "RoomData".
    const auto data = engine::Json::Parse(startA->At("data").ToString()).AsDict();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->At("players").AsList()->Count(), 2u);
    // Computer pilots are counted by side, under the keys "1" and "2". With one seat a side and
    // two players, neither side has a seat left to fill: 1 - 1 = 0 for both.
    EXPECT_EQ(data->At("bots").AsDict()->At("1").ToInt32(), 0);
    EXPECT_EQ(data->At("bots").AsDict()->At("2").ToInt32(), 0);

    // Leaving the group for the battle comes before the relay is joined, so the joins below also
    // show that admission to the room outlasts the group seat.
    EXPECT_EQ(a.Code("LeaveGroup", R"("forBattle":true)"), 0);
    EXPECT_EQ(b.Code("LeaveGroup", R"("forBattle":true)"), 0);

    // The relay peer signs in with the same client id as the player and with the "s" part of the
    // player's sign.
    RelayTestPeer peerA(a.pilot.clientId, a.pilot.sign.At("s").ToString());
    RelayTestPeer peerB(b.pilot.clientId, b.pilot.sign.At("s").ToString());
    RelayTestPeer stranger(a.pilot.clientId);
    peerA.Connect(server.Server().RelayPort(), server.Address());
    peerB.Connect(server.Server().RelayPort(), server.Address());
    ASSERT_TRUE(PumpUntil({&peerA, &peerB}, [&] { return peerA.ready && peerB.ready; }));
    engine::RelayRoomOptions options;
    options.IsVisible = false;
    options.MaxPlayers = 2;
    options.CustomRoomProperties.Set("RoomData", startA->At("data").ToString());
    ASSERT_TRUE(peerA.transport->JoinOrCreateRoom(room, options, {}));
    // The room has to exist before the second peer asks for it: JoinRoom, unlike JoinOrCreateRoom,
    // does not create one.
    ASSERT_TRUE(PumpUntil({&peerA}, [&] { return peerA.room.has_value(); }));
    ASSERT_TRUE(peerB.transport->JoinRoom(room));
    ASSERT_TRUE(PumpUntil({&peerA, &peerB}, [&] { return peerB.room.has_value(); }));
    EXPECT_FALSE(server.Server().Context().Roster().IsAdmitted(room, "someone-else"));
}

TEST(GroupHall, ALonePlayerGetsComputerPilotsAfterTheWait) {
    TestServer server;
    Player a(server, "device-a");
    ASSERT_EQ(a.Code("CreateGroup", CreateArgs("ga", 3, "Ann")), 0);
    ASSERT_EQ(a.Code("startMatch"), 0);
    // Real time passes here while the test leaves the server's clock alone. That gives the server
    // a chance to start the match too early, which the next check would catch.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    EXPECT_FALSE(a.Heard("PrepareToStartGame")) << "the wait for opponents is not over";
    server.Clock().Advance(GroupHall::BotWaitMs);
    ASSERT_TRUE(a.Await("PrepareToStartGame").has_value());
    // A player who never answers "ReadyToStart" is sent in anyway once the preparation is over.
    server.Clock().Advance(GroupHall::PrepareMs);
    const auto start = a.Await("StartGame");
    ASSERT_TRUE(start);
    const auto data = engine::Json::Parse(start->At("data").ToString()).AsDict();
    // "seats" counts one side only. The lone player takes one of the four on side 1, which leaves
    // 4 - 1 = 3 for computer pilots there and 4 - 0 = 4 on side 2.
    EXPECT_EQ(data->At("seats").ToInt32(), 4);
    EXPECT_EQ(data->At("bots").AsDict()->At("1").ToInt32(), 3);
    EXPECT_EQ(data->At("bots").AsDict()->At("2").ToInt32(), 4);
    EXPECT_EQ(data->At("master").ToString(), a.pilot.clientId);
    EXPECT_TRUE(server.Server().Context().Roster().IsAdmitted(start->At("roomId").ToString(), a.pilot.clientId));
}

TEST(GroupHall, AnOfficersGroupIsABattleAtOnceOnTheBlueSideWithNoComputerOpponents) {
    TestServer server;
    Player a(server, "device-a");
    Player b(server, "device-b");
    ASSERT_EQ(a.Code("CreateGroup", CreateArgs("ga", 61, "Ann")), 0);
    ASSERT_EQ(b.Code("CreateGroup", CreateArgs("gb", 61, "Bob")), 0);
    ASSERT_EQ(a.Code("startMatch"), 0);
    ASSERT_EQ(b.Code("startMatch"), 0);
    // No wait for others: each group flies its own battle against the room's waves.
    for (Player* player : {&a, &b}) {
        ASSERT_TRUE(player->Await("PrepareToStartGame").has_value());
    }
    // Neither player answers "ReadyToStart", so the preparation has to run out before either
    // battle starts.
    server.Clock().Advance(GroupHall::PrepareMs);
    const auto startA = a.Await("StartGame");
    const auto startB = b.Await("StartGame");
    ASSERT_TRUE(startA && startB);
    // The groups asked for the same mode one right after the other, so a shared room would mean
    // that the queue had paired them.
    EXPECT_NE(startA->At("roomId").ToString(), startB->At("roomId").ToString());
    const auto data = engine::Json::Parse(startA->At("data").ToString()).AsDict();
    EXPECT_EQ(data->At("gameMode").ToInt32(), 61);
    EXPECT_EQ(data->At("bots").AsDict()->At("1").ToInt32(), 0);
    const auto players = data->At("players").AsList();
    ASSERT_EQ(players->Count(), 1u);
    EXPECT_EQ((*players)[0].AsDict()->At("camp").ToInt32(), 2);
}

TEST(GroupHall, TheScoreChallengeSeatsOnlyPilotsWithARunOfItOneASide) {
    TestServer server;
    // Monday noon, inside the score challenge's first period (2024-01-01 was a Monday).
    constexpr std::int64_t kMonday = 1704067200;
    constexpr std::int64_t kWeek = 7 * 86400;
    const std::int64_t now = server.Clock().NowSeconds();
    // Moves the clock to noon UTC of the first Monday after now; Advance takes milliseconds, hence
    // the factor of 1000. With now ten days after kMonday, 864000 / 604800 is 1, plus 1 gives week
    // 2, so the target is 2 * 604800 + 43200 = 1252800 seconds after kMonday and the step is
    // 388800 seconds, four and a half days. The "+ 1" keeps the step positive: on a Monday, even
    // at midnight, it goes on to the next one.
    server.Clock().Advance((kMonday + ((now - kMonday) / kWeek + 1) * kWeek + 12 * 3600 - now) * 1000);
    Player a(server, "device-a");
    Player b(server, "device-b");
    Player c(server, "device-c");
    // Only a and b join the challenge, through a call made under the user id rather than over the
    // player's own connection. c is left out on purpose and is turned away below when creating a
    // group, before any matching.
    for (const Player* player : {&a, &b}) {
        const auto join = server.Call("MapLogic:JoinLTAct", R"("CLG_SC")", player->pilot.userId);
        ASSERT_EQ(join.At("code").ToInt32(), 0) << join.At("errorMsg").ToString();
    }
    EXPECT_EQ(c.Code("CreateGroup", CreateArgs("gc", 63, "Cid")), GroupHall::kNoPermission) << "no run, no battle";

    const auto created = a.Call("CreateGroup", CreateArgs("ga", 63, "Ann"));
    ASSERT_EQ(created.At("code").ToInt32(), 0);
    EXPECT_EQ(created.At("group").AsDict()->At("maxPlayerCount").ToInt32(), 1);
    ASSERT_EQ(b.Code("CreateGroup", CreateArgs("gb", 63, "Bob")), 0);
    ASSERT_EQ(a.Code("startMatch"), 0);
    ASSERT_EQ(b.Code("startMatch"), 0);
    ASSERT_TRUE(a.Await("PrepareToStartGame").has_value());
    server.Clock().Advance(GroupHall::PrepareMs);
    const auto start = a.Await("StartGame");
    ASSERT_TRUE(start);
    const auto data = engine::Json::Parse(start->At("data").ToString()).AsDict();
    EXPECT_EQ(data->At("gameMode").ToInt32(), 63);
    // One seat a side and two players in the list: as above, "seats" is per side, not for the
    // whole battle.
    EXPECT_EQ(data->At("seats").ToInt32(), 1);
    const auto players = data->At("players").AsList();
    ASSERT_EQ(players->Count(), 2u);
    // Only the difference matters, since the test does not settle which of the two gets which
    // side.
    EXPECT_NE((*players)[0].AsDict()->At("camp").ToInt32(), (*players)[1].AsDict()->At("camp").ToInt32());
    EXPECT_EQ(data->At("bots").AsDict()->At("1").ToInt32(), 0);
    EXPECT_EQ(data->At("bots").AsDict()->At("2").ToInt32(), 0);
}

TEST(GroupHall, TheTwoOfABattleMeetAgainInTheirRematchGroup) {
    TestServer server;
    Player a(server, "device-a");
    Player b(server, "device-b");
    Player c(server, "device-c");
    // Both players send the same gid, so the second request finds the group of the first.
    // CreateArgs yields fields without the enclosing braces, which is why more can be appended
    // after a comma.
    const auto rematch = [](const std::string& nick, int camp) {
        return CreateArgs("ga", 1, nick) + R"(,"rematch":true,"rematchLeftTime":18,"createOnly":false,"camp":)" +
               std::to_string(camp);
    };
    // Blue asked first; whoever comes first creates the group, the other joins it.
    ASSERT_EQ(b.Code("JoinOrCreateGroup", rematch("Bob", 2)), 0);
    EXPECT_FALSE(b.Heard("PrepareToStartGame")) << "a rematch waits for the other player";
    // Nobody sends startMatch in a rematch: the arrival of the second player is what sets off the
    // preparation.
    ASSERT_EQ(a.Code("JoinOrCreateGroup", rematch("Ann", 1)), 0);
    ASSERT_TRUE(a.Await("PrepareToStartGame") && b.Await("PrepareToStartGame"));
    EXPECT_EQ(c.Code("JoinOrCreateGroup", rematch("Cid", 1)), GroupHall::kGroupIsMatching)
        << "nobody else gets into a rematch";
    server.Clock().Advance(GroupHall::PrepareMs);
    const auto startA = a.Await("StartGame");
    const auto startB = b.Await("StartGame");
    ASSERT_TRUE(startA && startB);
    EXPECT_EQ(startA->At("roomId").ToString(), startB->At("roomId").ToString());
    const auto data = engine::Json::Parse(startA->At("data").ToString()).AsDict();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->At("rematch").Get<bool>());
    EXPECT_EQ(data->At("bots").AsDict()->At("1").ToInt32(), 0);
    EXPECT_EQ(data->At("bots").AsDict()->At("2").ToInt32(), 0);
    for (const engine::Value& player : *data->At("players").AsList()) {
        const auto& seat = *player.AsDict();
        // The side comes from each player's request and not from the order of arrival: b came
        // first and still flies for side 2.
        EXPECT_EQ(seat.At("camp").ToInt32(), seat.At("cid").ToString() == a.pilot.clientId ? 1 : 2)
            << "each flies for the side of the last battle";
    }
}

TEST(GroupHall, MembersSeeEachOtherAndBadCommandsChangeNothing) {
    TestServer server;
    Player a(server, "device-a");
    Player b(server, "device-b");
    Player c(server, "device-c");
    ASSERT_EQ(a.Code("CreateGroup", CreateArgs("ga", 2, "Ann")), 0);
    const auto joined = b.Call("joinGroup", R"("gid":"ga","actorProperty":{"7":"Bob"})");
    ASSERT_EQ(joined.At("code").ToInt32(), 0);
    EXPECT_EQ(joined.At("group").AsDict()->At("aps").AsDict()->Count(), 2u);
    // Property "41" is the place in the group. The creator holds 0, so the first to join gets 1.
    EXPECT_EQ(joined.At("group").AsDict()->At("aps").AsDict()->At(b.pilot.clientId).AsDict()->At("41").ToInt32(), 1);
    // Takes the update caused by the join, so that the check after the table speaks only of the
    // table's commands.
    ASSERT_TRUE(a.Await("UpdateGroup").has_value());

    struct Case {
        const char* what;
        Player& who;
        std::string cmd;
        std::string args;
        std::int32_t code;
    };
    // The rows run in order against one state: a leads the full two-player group "ga", b is its
    // member and not ready, and c is in no group. A command that got through would upset the rows
    // after it; had c managed to create "gc", for example, the "not in a group" row would no
    // longer get its code.
    const Case cases[] = {
        {"no such group", c, "joinGroup", R"("gid":"nope","actorProperty":{})", GroupHall::kGroupNotExist},
        {"group is full", c, "joinGroup", R"("gid":"ga","actorProperty":{})", GroupHall::kGroupIsFull},
        {"record is no map", c, "CreateGroup", R"("gid":"gc","gameMode":1,"actorProperty":[1])",
         GroupHall::kInputParamIncorrect},
        {"unknown game mode", c, "CreateGroup", R"("gid":"gc","gameMode":9,"actorProperty":{})",
         GroupHall::kInputParamIncorrect},
        {"group taken", c, "CreateGroup", CreateArgs("ga", 1, "Cid"), GroupHall::kCreateGroupFailed},
        {"not in a group", c, "startMatch", "", GroupHall::kNotInGroup},
        {"kick by a member", b, "KickInGroup", "\"kid\":\"" + a.pilot.clientId + "\"", GroupHall::kNoPermission},
        {"close by a member", b, "CloseGroup", "", GroupHall::kNoPermission},
        {"another's seat", b, "updateActorProperty", R"("actorProperty":{"41":0})",
         GroupHall::kGroupPositionNotAvailable},
        {"seat out of range", b, "updateActorProperty", R"("actorProperty":{"41":7})", GroupHall::kInputParamIncorrect},
        {"own camp", b, "updateActorProperty", R"("actorProperty":{"37":2})", GroupHall::kInputParamIncorrect},
        {"ready is no flag", b, "updateActorProperty", R"("actorProperty":{"42":"yes"})",
         GroupHall::kInputParamIncorrect},
        {"start before all are ready", a, "startMatch", "", GroupHall::kNotAllReady},
        {"ready for another group", a, "ReadyToStart", R"("gid":"gz")", GroupHall::kNotInGroup},
    };
    for (const Case& test : cases) {
        const auto reply = test.who.Call(test.cmd, test.args);
        EXPECT_EQ(reply.At("code").ToInt32(), test.code) << test.what;
        EXPECT_FALSE(reply.Contains("group")) << test.what;
    }
    // Refused changes by b must not be announced to the rest of the group either.
    EXPECT_FALSE(a.Heard("UpdateGroup"));

    // Property "42" is the ready flag. Setting it is all that stood between the group and the
    // match refused in the table.
    ASSERT_EQ(b.Code("updateActorProperty", R"("actorProperty":{"42":true})"), 0);
    EXPECT_EQ(a.Code("startMatch"), 0);
    ASSERT_EQ(a.Code("cancelMatch"), 0);

    ASSERT_EQ(a.Code("KickInGroup", "\"kid\":\"" + b.pilot.clientId + "\""), 0);
    EXPECT_TRUE(b.Await("KickedOut").has_value());
    // A seat is free again, so this refusal comes from the kick and not from a full group; c takes
    // that same seat next.
    EXPECT_EQ(b.Code("joinGroup", R"("gid":"ga","actorProperty":{})"), GroupHall::kInGroupExclude);

    ASSERT_EQ(c.Code("joinGroup", R"("gid":"ga","actorProperty":{})"), 0);
    ASSERT_EQ(a.Code("CloseGroup"), 0);
    auto dismissed = c.Await("UpdateGroup");
    // Updates about a group that still exists, such as the one for c's own arrival, may come first
    // and are passed over. If none is left, Await returns nothing, the loop ends and the assertion
    // fails instead of hanging.
    while (dismissed && !dismissed->At("group").IsNone())
        dismissed = c.Await("UpdateGroup");
    ASSERT_TRUE(dismissed);
    EXPECT_TRUE(dismissed->At("group").IsNone());
    EXPECT_EQ(dismissed->At("dismiss").ToInt32(), 1);
    EXPECT_EQ(c.Code("LeaveGroup", R"("forBattle":false)"), GroupHall::kNotInGroup);
}

// A group seat, a lobby entry and a group chat line show who the player is, from the server's
// records, whatever name, id, VIP flag, level, medals or team his client put in them.
TEST(GroupHall, NobodyPosesAsAnotherInAGroupOrTheLobby) {
    TestServer server;
    Player a(server, "device-a");
    Player b(server, "device-b");
    // A run of fields without enclosing braces or a trailing comma, so that each command below can
    // wrap it and add fields of its own.
    const std::string posed = R"("7":"Kestrel","52":)" + b.PlayerId() +
                              R"(,"179":true,"185":true,"182":9999,"62":99,"191":99,"177":"9","217":")" +
                              b.pilot.clientId + R"(","69":5,"181":"Kestrel Flight","65":30)";
    const auto expectA = [&](const engine::ValueDict& props, bool seat) {
        EXPECT_EQ(props.At("7").ToString(), "Pilot" + a.PlayerId());
        EXPECT_EQ(props.At("52").ToString(), a.PlayerId());
        EXPECT_FALSE(props.At("179").Get<bool>());
        EXPECT_FALSE(props.At("185").Get<bool>());
        EXPECT_EQ(props.At("62").ToInt32(), 1);
        EXPECT_NE(props.At("177").ToString(), "9");
        // The team fields are dropped rather than replaced, as this new player has no team to
        // show.
        for (const char* team : {"69", "181", "65"})
            EXPECT_FALSE(props.Contains(team)) << team;
        // These three are checked for a group seat only: the medals, level and client id sent as
        // 9999, 99 and b's must come back as 0, 1 and a's own.
        if (seat) {
            EXPECT_EQ(props.At("182").ToInt32(), 0);
            EXPECT_EQ(props.At("191").ToInt32(), 1);
            EXPECT_EQ(props.At("217").ToString(), a.pilot.clientId);
        }
    };
    // Returns a copy of the seat, so the result does not depend on the reply it was taken from.
    const auto seatOfA = [&](const engine::ValueDict& reply) {
        return *reply.At("group").AsDict()->At("aps").AsDict()->At(a.pilot.clientId).AsDict();
    };

    const auto created = a.Call("CreateGroup", R"("gid":"ga","gameMode":2,"actMode":0,"actorProperty":{)" + posed +
                                                   R"(,"149":"P01","67":1})");
    ASSERT_EQ(created.At("code").ToInt32(), 0);
    expectA(seatOfA(created), true);
    EXPECT_EQ(seatOfA(created).At("149").ToString(), "P01") << "what the player chose stays his";
    // Updating is a second way into the same record, so the same false fields are sent again.
    const auto updated = a.Call("updateActorProperty", R"("actorProperty":{)" + posed + "}");
    ASSERT_EQ(updated.At("code").ToInt32(), 0);
    expectA(seatOfA(updated), true);

    // b has to subscribe first in order to hear the lobby change that a's broadcast causes.
    ASSERT_EQ(b.Code("SubscribeGroup"), 0);
    ASSERT_EQ(a.Code("BroadcastToChannel", R"("declarInfo":{)" + posed + R"(,"176":"Join us"})"), 0);
    const auto lobby = b.Await("UpdateDisplayGroups");
    ASSERT_TRUE(lobby);
    const auto entry = lobby->At("groups").AsDict()->At("ga").AsDict();
    const auto info = entry->At("declarInfo").AsDict();
    expectA(*info, false);
    EXPECT_EQ(info->At("176").ToString(), "Join us");

    ASSERT_EQ(a.Code("ChatInGroup", R"("chat":{"n":"Kestrel","c":"ready?"})"), 0);
    const auto line = a.Await("UpdateGroupChat");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->At("group").AsDict()->At("chat").AsDict()->At("n").ToString(), "Pilot" + a.PlayerId());
}

/// Makes the two players friends, as an accepted request does.
void Befriend(TestServer& server, const Player& a, const Player& b) {
    // The friendship is written on the server's own thread, not on the test's. Both player ids
    // have to be decimal numbers, since stoll throws on other text.
    server.Server().RunOnServerThread([&] {
        Zarn::Services::FriendGraph(server.Server().Context().Database())
            .Befriend(std::stoll(a.PlayerId()), std::stoll(b.PlayerId()), 0);
    });
}

TEST(GroupHall, FollowersHearOnlineStateChanges) {
    TestServer server;
    Player a(server, "device-a");
    // Held by pointer so that the player can be dropped in mid-test, which is how he goes offline.
    // His id is copied out first because it is still needed after that.
    auto b = std::make_unique<Player>(server, "device-b");
    const std::string bId = b->PlayerId();
    Befriend(server, a, *b);

    const auto follow = a.Call("FollowOS", "\"fid\":[" + bId + ",999999],\"append\":false");
    ASSERT_EQ(follow.At("code").ToInt32(), 0);
    const auto states = follow.At("state").AsDict();
    EXPECT_EQ(states->At(bId).ToInt32(), 1);
    // An id without an online player is left out of the reply, while the command as a whole still
    // succeeds.
    EXPECT_FALSE(states->Contains("999999"));
    EXPECT_NE(a.Code("FollowOS", R"("fid":"5","append":true)"), 0);

    ASSERT_EQ(b->Code("CreateGroup", CreateArgs("gb", 1, "Bob")), 0);
    auto change = a.Await("OSC");
    ASSERT_TRUE(change);
    EXPECT_EQ(change->At("p").ToString(), bId);
    EXPECT_EQ(change->At("s").ToInt32(), 2);

    ASSERT_EQ(b->Code("UpdateOS", R"("state":3)"), 0);
    EXPECT_EQ(a.Await("OSC")->At("s").ToInt32(), 3);
    EXPECT_NE(b->Code("UpdateOS", R"("state":7)"), 0);

    b.reset();
    change = a.Await("OSC");
    ASSERT_TRUE(change);
    EXPECT_EQ(change->At("s").ToInt32(), 0);
    // An offline player is reported in two ways: the event says state 0, but a query leaves him
    // out, so the count is 0.
    EXPECT_EQ(a.Call("GetOS", "\"pid\":[" + bId + "]").At("state").AsDict()->Count(), 0u);
}

// Anyone's client id, and so his player id, is easy to come by; his online state is for his
// friends, recent opponents, team and group alone. A stranger reads him as offline and hears
// nothing of his changes.
TEST(GroupHall, OnlyThePlayersCircleReadsHisOnlineState) {
    TestServer server;
    Player watched(server, "device-watched");
    Player stranger(server, "device-stranger");
    Player friendOf(server, "device-friend");
    Player groupMate(server, "device-mate");
    Befriend(server, watched, friendOf);
    const std::string id = watched.PlayerId();
    const std::string ids = "[" + id + "]";
    // Asks for the watched player's state and turns a missing entry into 0, the same value as
    // offline. The key differs by command: "pid" for GetOS and "fid" for FollowOS.
    const auto stateIn = [&](Player& asker, const char* command, const char* key) {
        const auto reply = asker.Call(command, std::string("\"") + key + "\":" + ids + R"(,"append":false)");
        EXPECT_EQ(reply.At("code").ToInt32(), 0) << command;
        const auto states = reply.At("state").AsDict();
        return states && states->Contains(id) ? states->At(id).ToInt32() : 0;
    };

    EXPECT_EQ(stateIn(stranger, "GetOS", "pid"), 0);
    // The follow is accepted with code 0 and shows nothing, so the stranger cannot tell a refusal
    // from an offline player. It is made before the state changes, which gives the last check its
    // meaning.
    EXPECT_EQ(stateIn(stranger, "FollowOS", "fid"), 0);
    EXPECT_EQ(stateIn(groupMate, "GetOS", "pid"), 0) << "not in a group with him yet";
    EXPECT_EQ(stateIn(friendOf, "GetOS", "pid"), 1);
    EXPECT_EQ(stateIn(friendOf, "FollowOS", "fid"), 1);

    ASSERT_EQ(watched.Code("CreateGroup", CreateArgs("gw", 2, "Wat")), 0);
    ASSERT_EQ(groupMate.Code("joinGroup", R"("gid":"gw","actorProperty":{"7":"Mat"})"), 0);
    EXPECT_EQ(stateIn(groupMate, "GetOS", "pid"), 2);
    // Waiting for the friend's event first shows that the change has gone out, so the stranger's
    // silence after it is not merely a matter of asking too soon.
    EXPECT_EQ(friendOf.Await("OSC")->At("s").ToInt32(), 2) << "the friend hears the change";
    EXPECT_FALSE(stranger.Heard("OSC")) << "the stranger's follow holds nobody";
}

} // namespace

namespace {

// The relay peer sees the room data as a list of byte values; this turns it back into text, 123
// becoming "{". A value that is no list gives an empty text, which then fails the comparison with
// the real data.
std::string TextOfBytes(const engine::Value& value) {
    std::string text;
    if (const auto bytes = value.AsList())
        for (const engine::Value& byte : *bytes)
            text.push_back(static_cast<char>(byte.ToInt32()));
    return text;
}

// A creator that writes its own room data (here: a battle of another mode, with only itself
// seated) gets the room that matchmaking described; a later change of it is dropped, other
// properties still pass.
TEST(GroupHall, TheMatchedRoomCarriesTheServersDataWhateverItsCreatorSends) {
    TestServer server;
    Player a(server, "device-a");
    ASSERT_EQ(a.Code("CreateGroup", CreateArgs("ga", 1, "Ann")), 0);
    ASSERT_EQ(a.Code("startMatch"), 0);
    server.Clock().Advance(GroupHall::BotWaitMs);
    ASSERT_TRUE(a.Await("PrepareToStartGame").has_value());
    server.Clock().Advance(GroupHall::PrepareMs);
    const auto start = a.Await("StartGame");
    ASSERT_TRUE(start);
    const std::string room = start->At("roomId").ToString();
    const std::string data = start->At("data").ToString();
    EXPECT_EQ(server.Server().Context().Roster().RoomData(room), data);

    RelayTestPeer peer(a.pilot.clientId, a.pilot.sign.At("s").ToString());
    peer.Connect(server.Server().RelayPort(), server.Address());
    ASSERT_TRUE(PumpUntil({&peer}, [&] { return peer.ready; }));
    engine::RelayRoomOptions options;
    options.MaxPlayers = 2;
    options.Plugins = {"KQ3_V2"};
    options.CustomRoomProperties.Set("RoomData", std::string(R"({"gameMode":301,"players":[]})"));
    ASSERT_TRUE(peer.transport->JoinOrCreateRoom(room, options, {}));
    ASSERT_TRUE(PumpUntil({&peer}, [&] { return peer.room.has_value(); }));
    EXPECT_EQ(TextOfBytes(peer.room->CustomProperties().At("RoomData")), data);
    // The referee read the server's data: a one-a-side match, whose start-load comes at once.
    ASSERT_TRUE(PumpUntil({&peer}, [&] {
        return std::ranges::any_of(peer.events, [](const auto& event) { return event.code == 15; });
    })) << "the battle room is refereed";

    engine::ValueDict changed;
    // Both properties go in one request. "Note" serves as the marker: once it has arrived, the
    // request has been handled, and an unchanged "RoomData" means that the change was dropped and
    // not that it is still on its way.
    changed.Set("RoomData", std::string("{}"));
    changed.Set("Note", std::string("hello"));
    ASSERT_TRUE(peer.transport->SetRoomProperties(changed));
    peer.transport->SendOutgoingCommands();
    ASSERT_TRUE(PumpUntil({&peer}, [&] { return peer.room->CustomProperties().Find("Note") != nullptr; }));
    EXPECT_EQ(TextOfBytes(peer.room->CustomProperties().At("RoomData")), data);
}

} // namespace
