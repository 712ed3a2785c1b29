// The friend graph through "FriendLogic", with real clients on a real server.
#include "services/game/social/friends/friend_graph.h"
#include "services/support/realtime_player.h"
#include "services/support/test_server.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::Player;
using testing_support::TestServer;

/// A player of the test: his realtime link, and every game reply he got, to search for leaks.
struct Friend {
    // The link is built from the parameter, not from the member of the same name. The struct keeps
    // just a reference, so the TestServer must be declared before its friends and outlive them.
    Friend(TestServer& server, const std::string& device) : server(server), link(server, device) {}

    // Sends the request under this player's user id and keeps the whole reply as JSON text before
    // handing it back, so a later search also covers nested fields. The arguments are raw JSON
    // without outer brackets, such as 12,1 or a quoted string.
    engine::ValueDict Call(const std::string& method, const std::string& args = "") {
        auto reply = server.Call(method, args, link.pilot.userId);
        replies.push_back(engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(reply))));
        return reply;
    }
    std::int64_t Id() const { return std::stoll(link.PlayerId()); }

    TestServer& server;
    Player link;
    std::vector<std::string> replies;
};

// Collects the ids in the reply's own order, so a comparison with a vector also checks order and
// duplicates. A value that is not a list gives an empty result.
std::vector<std::int64_t> Ids(const engine::ValueDict& reply, const std::string& key) {
    std::vector<std::int64_t> ids;
    const auto list = reply.At(key).AsList();
    if (list)
        for (const auto& entry : *list)
            ids.push_back(entry.AsDict()->At("id").ToInt64());
    return ids;
}

// Returns a copy of the first entry with this id. The value under the key must be a list, as it is
// dereferenced unchecked.
engine::ValueDict EntryOf(const engine::ValueDict& reply, const std::string& key, std::int64_t id) {
    for (const auto& entry : *reply.At(key).AsList())
        if (entry.AsDict()->At("id").ToInt64() == id)
            return *entry.AsDict();
    // The ASSERT macros cannot be used in a function that returns a value, so a missing entry is
    // recorded as a failure and the test goes on with an empty dictionary.
    ADD_FAILURE() << "no entry " << id << " in " << key;
    return {};
}

// Walks one friendship through search, application, acceptance, parting and renewal, reading both
// sides after the changes so that neither player's lists can drift from the other's.
TEST(FriendLogic, PlayersFindApplyAndAcceptEachOtherAndShareOneConversation) {
    TestServer server;
    Friend ann(server, "friend-ann");
    Friend bob(server, "friend-bob");
    // A new player's alias is built from the player id: id 12 gives "Pilot12".
    const std::string bobAlias = "Pilot" + std::to_string(bob.Id());

    const auto found = ann.Call("FriendLogic:SearchFriends", "\"" + bobAlias + "\"");
    ASSERT_EQ(found.At("code").ToInt32(), 0) << found.At("errorMsg").ToString();
    EXPECT_EQ(Ids(found, "#searchFriends"), std::vector<std::int64_t>{bob.Id()});

    const auto applied = ann.Call("FriendLogic:ApplyForFriend", std::to_string(bob.Id()));
    ASSERT_EQ(applied.At("code").ToInt32(), 0);
    EXPECT_EQ(Ids(applied, "#myApplyList"), std::vector<std::int64_t>{bob.Id()});
    EXPECT_TRUE(bob.link.Await("UpdateFriendSys").has_value());

    // Bob asks for his lists himself, since the push checked above is awaited without looking at
    // its content. An application alone must not yet make a friend.
    const auto seen = bob.Call("FriendLogic:RequestUpdateFriendSys", "0");
    EXPECT_EQ(Ids(seen, "#othersApplyList"), std::vector<std::int64_t>{ann.Id()});
    EXPECT_TRUE(Ids(seen, "#friendList").empty());

    // The second argument, 1, accepts. The application must leave Bob's list in the same reply
    // that adds the friend.
    const auto accepted = bob.Call("FriendLogic:HandleFriendApply", std::to_string(ann.Id()) + ",1");
    ASSERT_EQ(accepted.At("code").ToInt32(), 0);
    EXPECT_EQ(Ids(accepted, "#friendList"), std::vector<std::int64_t>{ann.Id()});
    EXPECT_TRUE(Ids(accepted, "#othersApplyList").empty());
    EXPECT_TRUE(ann.link.Await("UpdateFriendSys").has_value());

    const auto annSide = ann.Call("FriendLogic:RequestUpdateFriendSys", "1");
    // The conversation id is taken from Ann's list and then compared with the one in Bob's earlier
    // reply, so both sides must hold the same number.
    const std::int64_t conv = EntryOf(annSide, "#friendList", bob.Id()).At("#cid").ToInt64();
    EXPECT_GE(conv, Zarn::Services::FriendGraph::kFirstConvId);
    EXPECT_EQ(EntryOf(accepted, "#friendList", ann.Id()).At("#cid").ToInt64(), conv);
    EXPECT_EQ(EntryOf(annSide, "#friendList", bob.Id()).At("UserAlias").ToString(), bobAlias);

    // Friends once more after parting keep their conversation.
    ASSERT_EQ(ann.Call("FriendLogic:DissolveFriend", std::to_string(bob.Id())).At("code").ToInt32(), 0);
    // Ann alone ended the friendship, yet it has to be gone from Bob's list too.
    EXPECT_TRUE(Ids(bob.Call("FriendLogic:RequestUpdateFriendSys", "0"), "#friendList").empty());
    // Parting removes the friendship, so a second application and acceptance are needed before the
    // old conversation id can show up again.
    ann.Call("FriendLogic:ApplyForFriend", std::to_string(bob.Id()));
    const auto again = bob.Call("FriendLogic:HandleFriendApply", std::to_string(ann.Id()) + ",1");
    EXPECT_EQ(EntryOf(again, "#friendList", ann.Id()).At("#cid").ToInt64(), conv);

    // No reply of either names the other's user id.
    for (const Friend* who : {&ann, &bob})
        for (const Friend* other : {&ann, &bob})
            if (who != other)
                for (const std::string& reply : who->replies)
                    EXPECT_EQ(reply.find(other->link.pilot.userId), std::string::npos) << reply;
}

// Runs a table of requests that must fail with their own codes, then checks that Ann's four lists
// are still empty and that Bob was told nothing.
TEST(FriendLogic, RequestsForWhatIsNotThePlayersAreRefusedAndChangeNothing) {
    TestServer server;
    Friend ann(server, "friend-ann");
    Friend bob(server, "friend-bob");
    const std::string bobId = std::to_string(bob.Id());
    const std::string annId = std::to_string(ann.Id());
    struct Case {
        const char* method;
        std::string args;
        std::int32_t code;
    };
    // No row may change state, so each one meets the same empty friend graph. In the last row the
    // argument is a JSON string whose content is the list [1,"x"], refused because its second
    // element is not a number.
    const std::vector<Case> cases = {
        {"FriendLogic:HandleFriendApply", bobId + ",1", -60103}, // bob never applied
        {"FriendLogic:DissolveFriend", bobId, -60102},
        {"FriendLogic:GiveGoldToFriend", bobId, -60102},
        {"FriendLogic:AcceptGoldFromPlayer", bobId, -60106},
        {"FriendLogic:RemoveFromBlackList", bobId, -60104},
        {"FriendLogic:ApplyForFriend", annId, -60108},
        {"FriendLogic:ApplyForFriend", "987654", -60101},
        {"FriendLogic:SearchFriends", "\"\"", -99992},
        {"FriendLogic:GiveGoldToFriendBatch", "\"[1,\\\"x\\\"]\"", -99992},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ann.Call(c.method, c.args).At("code").ToInt32(), c.code) << c.method << " " << c.args;
    const auto lists = ann.Call("FriendLogic:RequestUpdateFriendSys", "0");
    for (const char* key : {"#friendList", "#myApplyList", "#othersApplyList", "#blackList"})
        EXPECT_TRUE(Ids(lists, key).empty()) << key;
    EXPECT_FALSE(bob.link.Heard("UpdateFriendSys"));
}

// An application to someone who blocked the sender is stored but hidden: no push and no entry
// while the block stands, then an entry as soon as it is lifted.
TEST(FriendLogic, ABlockedPlayersApplicationsAreNotShownUntilUnblocked) {
    TestServer server;
    Friend ann(server, "friend-ann");
    Friend bob(server, "friend-bob");
    ASSERT_EQ(ann.Call("FriendLogic:AddToBlackList", std::to_string(bob.Id())).At("code").ToInt32(), 0);
    bob.Call("FriendLogic:ApplyForFriend", std::to_string(ann.Id()));
    EXPECT_FALSE(ann.link.Heard("UpdateFriendSys"));
    const auto blocked = ann.Call("FriendLogic:RequestUpdateFriendSys", "0");
    EXPECT_EQ(Ids(blocked, "#blackList"), std::vector<std::int64_t>{bob.Id()});
    EXPECT_TRUE(Ids(blocked, "#othersApplyList").empty());
    const auto unblocked = ann.Call("FriendLogic:RemoveFromBlackList", std::to_string(bob.Id()));
    EXPECT_TRUE(Ids(unblocked, "#blackList").empty());
    // Bob does not apply again, so this entry can come only from the application he made while
    // blocked.
    EXPECT_EQ(Ids(unblocked, "#othersApplyList"), std::vector<std::int64_t>{bob.Id()});
}

TEST(FriendLogic, ASeededPilotIsFoundAcceptsAtOnceAndReturnsTheGoldGiftOncePerDay) {
    TestServer server;
    Friend ann(server, "friend-ann");
    const auto found = ann.Call("FriendLogic:SearchFriends", "\"juno\"");
    // This has to be an ASSERT, because the next line takes element 0.
    ASSERT_EQ(Ids(found, "#searchFriends").size(), 1u);
    const std::int64_t kestrel = Ids(found, "#searchFriends")[0];
    EXPECT_NE(Ids(ann.Call("FriendLogic:GetRecommendFriends"), "#recommendFriends").size(), 0u);

    const auto befriended = ann.Call("FriendLogic:ApplyForFriend", std::to_string(kestrel));
    // A seeded pilot needs no HandleFriendApply: the reply to the application already lists the
    // friend and leaves nothing pending.
    EXPECT_EQ(Ids(befriended, "#friendList"), std::vector<std::int64_t>{kestrel});
    EXPECT_TRUE(Ids(befriended, "#myApplyList").empty());

    const auto given = ann.Call("FriendLogic:GiveGoldToFriendBatch", "[" + std::to_string(kestrel) + "]");
    ASSERT_EQ(given.At("code").ToInt32(), 0);
    // In "#giveGold" 1 means given today. In "#acceptGold" 1 means a gift is waiting, here the one
    // the seeded pilot returned at once, and 2 means it was taken.
    EXPECT_EQ(given.At("#giveGold").AsDict()->At(std::to_string(kestrel)).ToInt32(), 1);
    EXPECT_EQ(given.At("#acceptGold").AsDict()->At(std::to_string(kestrel)).ToInt32(), 1);
    // The single and the batch method share one daily record, so a gift made through the batch
    // blocks this one.
    EXPECT_EQ(ann.Call("FriendLogic:GiveGoldToFriend", std::to_string(kestrel)).At("code").ToInt32(), -60105);

    const std::int32_t gold = ann.Call("UpdateUserProfile").At("Gold").ToInt32();
    const auto accepted = ann.Call("FriendLogic:AcceptGoldFromPlayer", std::to_string(kestrel));
    ASSERT_EQ(accepted.At("code").ToInt32(), 0);
    // One gift is worth 100 gold, measured against the balance read just before.
    EXPECT_EQ(accepted.At("Gold").ToInt32(), gold + 100);
    EXPECT_EQ(accepted.At("#acceptGold").AsDict()->At(std::to_string(kestrel)).ToInt32(), 2);
    EXPECT_EQ(ann.Call("FriendLogic:AcceptGoldFromPlayer", std::to_string(kestrel)).At("code").ToInt32(), -60106);

    // The next day the gift can be given again.
    server.Clock().Advance(86400LL * 1000);
    // The clock moved by exactly 86400 seconds, which raises the day number by one whatever the
    // time of day was.
    const auto nextDay = ann.Call("FriendLogic:GiveGoldToFriend", std::to_string(kestrel));
    EXPECT_EQ(nextDay.At("code").ToInt32(), 0);
}

// Uses up the daily limit in three steps: 18 gifts fit, two of the next three fit, and a single
// one after that is refused.
TEST(FriendLogic, NoMoreThanTwentyGiftsAreAcceptedADay) {
    TestServer server;
    Friend ann(server, "friend-ann");
    // Days are counted in whole 86400-second steps of the server's clock: 86400000 ms is day 1.
    // The gifts are stored under this number so that they count as today's.
    const std::int64_t day = server.Clock().NowMs() / 1000 / 86400;
    std::vector<std::int64_t> givers;
    // The database is used on the server's own thread. The lambda fills the local list by
    // reference, and the list is read right after this call.
    server.Server().RunOnServerThread([&] {
        auto& db = server.Server().Context().Database();
        Zarn::Services::FriendGraph graph(db);
        // The 22 givers cover the three steps below: 18, then 3, then 1.
        for (int i = 0; i < 22; ++i) {
            const auto pilot =
                server.Server().Context().Players().Create("giver-" + std::to_string(i), engine::ValueDict(), 0);
            graph.Befriend(ann.Id(), pilot.playerId, 0);
            graph.SetGift(pilot.playerId, ann.Id(), day, Zarn::Services::FriendGraph::kGiftWaiting);
            givers.push_back(pilot.playerId);
        }
    });
    // The closing bracket is left off here and added in the call.
    std::string first18 = "[";
    for (int i = 0; i < 18; ++i)
        first18 += (i ? "," : "") + std::to_string(givers[i]);
    const std::int32_t gold = ann.Call("UpdateUserProfile").At("Gold").ToInt32();
    const auto batch = ann.Call("FriendLogic:AcceptGoldFromPlayerBatch", first18 + "]");
    ASSERT_EQ(batch.At("code").ToInt32(), 0);
    EXPECT_EQ(batch.At("Gold").ToInt32(), gold + 1800);
    // This time the list travels inside a JSON string; the method takes both forms.
    const auto more = ann.Call("FriendLogic:AcceptGoldFromPlayerBatch", "\"[" + std::to_string(givers[18]) + "," +
                                                                            std::to_string(givers[19]) + "," +
                                                                            std::to_string(givers[20]) + "]\"");
    // Two places are left of twenty, so two of these three gifts pay out: 1800 + 200 = 2000. The
    // third keeps state 1, still waiting.
    EXPECT_EQ(more.At("Gold").ToInt32(), gold + 2000);
    EXPECT_EQ(more.At("#acceptGold").AsDict()->At(std::to_string(givers[20])).ToInt32(), 1);
    // This giver's gift is still waiting, so the code reports the used-up limit and not a missing
    // gift.
    EXPECT_EQ(ann.Call("FriendLogic:AcceptGoldFromPlayer", std::to_string(givers[21])).At("code").ToInt32(), -60107);
}

} // namespace
