/*
 * Exercises chat from end to end: a message is sent as a game call, and its readers learn of it
 * over their realtime links. World chat pushes the whole message to the room, while friend and
 * team chat push only a notice with the conversation's id, after which the reader fetches the
 * messages by id. The tests cover the text rules, who may read or write, history paging, the
 * sender data the server fills in, and bans by report. World messages are limited by an interval,
 * so tests advance the clock between them.
 */
#include "services/cloudwing_server.h"
#include "services/game/player_store.h"
#include "services/game/social/friends/friend_graph.h"
#include "services/server_context.h"
#include "services/support/realtime_player.h"
#include "services/support/test_server.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using testing_support::Player;
using testing_support::TestServer;

/// A pilot on both servers: his game-server calls carry his user id, his link gets the pushes.
struct Chatter {
    // The default experience is high enough for world chat and for reports that count. Tests pass
    // 0 to get a pilot who has hardly played.
    Chatter(TestServer& server, const std::string& device, std::int32_t exp = 1000000)
        : server(server), link(std::make_unique<Player>(server, device)), device(device) {
        SetExp(exp);
    }

    // The user id is read from the current link, so this needs a live link: between dropping it
    // and Reconnect it must not be called.
    engine::ValueDict Send(const std::string& method, const std::string& args) {
        return server.Call(method, args, link->pilot.userId);
    }
    /// A world or conversation body as the client writes it, as a JSON string argument.
    static std::string Body(const std::string& text, const std::string& extra = "") {
        engine::ValueDict body;
        body.Set("_c", text);
        // A false sender name goes into every body, so that tests can see the server put its own
        // in place.
        body.Set("_sn", "Posed");
        const std::string json = engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(body)));
        // Extra members are spliced in before the closing brace: the last character is cut off,
        // then a comma, the extra text and a new brace follow. The extra text must therefore be
        // bare members without braces, such as "_vip":true.
        const std::string withExtra = extra.empty() ? json : json.substr(0, json.size() - 1) + "," + extra + "}";
        // Written a second time, now as a string: the body travels as JSON text inside a JSON
        // argument, so its quotation marks are escaped.
        return engine::Json::Write(engine::Value(withExtra));
    }
    std::int64_t Id() const { return std::stoll(link->PlayerId()); }
    void SetExp(std::int32_t exp) { Seed("Exp", exp); }
    void Seed(const std::string& key, engine::Value value) {
        // The profile is loaded, changed and saved in one go on the server's thread, so no request
        // handled there can come between the load and the save.
        server.Server().RunOnServerThread([&] {
            Zarn::Services::PlayerStore store(server.Server().Context().Database());
            auto player = store.Find(link->pilot.userId);
            player->profile.Set(key, value);
            store.Save(*player);
        });
    }
    /// Drops the link and logs in again with a fresh signature.
    void Reconnect() {
        // The old link is dropped explicitly first. Assignment alone would build the new link
        // while the old one was still open.
        link.reset();
        link = std::make_unique<Player>(server, device);
    }

    TestServer& server;
    std::unique_ptr<Player> link;
    std::string device;
};

std::int32_t FriendConversation(TestServer& server, const Chatter& a, const Chatter& b) {
    std::int32_t convId = 0;
    // The id is written through the captured reference and read once RunOnServerThread has
    // returned, which relies on that call waiting for its work.
    server.Server().RunOnServerThread([&] {
        convId = static_cast<std::int32_t>(
            Zarn::Services::FriendGraph(server.Server().Context().Database()).Befriend(a.Id(), b.Id(), 0));
    });
    return convId;
}

std::vector<std::int64_t> Ids(const engine::ValueDict& reply, std::int32_t convId) {
    std::vector<std::int64_t> ids;
    // A reply holds its conversations under their ids as text, so conversation 7 is found under
    // "7". The ids are returned in the order of the reply, unsorted, which lets callers check that
    // order.
    const auto conv = reply.At("data").AsDict()->At(std::to_string(convId)).AsDict();
    for (const engine::Value& msg : *conv->At("msgs").AsList())
        ids.push_back(msg.AsDict()->At("id").ToInt64());
    return ids;
}

TEST(WorldChat, AMessageReachesEveryoneInTheRoomTheSenderToo) {
    TestServer server;
    Chatter ann(server, "chat-ann");
    Chatter bob(server, "chat-bob");
    // Both have to join the room before the message is sent, as the push is awaited by each of
    // them, the sender included.
    ASSERT_EQ(ann.link->Code("JoinCR", R"("convId":"world","getHistoryMsg":true)"), 0);
    ASSERT_EQ(bob.link->Code("JoinCR", R"("convId":"world","getHistoryMsg":false)"), 0);

    const auto sent = ann.Send("ChatLogic:SendWorldMsg",
                               Chatter::Body("hi <color=red>all</color> 🙂", R"("SenderId":1,"_alias":"Admin")"));
    ASSERT_EQ(sent.At("code").ToInt32(), 0) << sent.At("errorMsg").ToString();
    for (Player* reader : {ann.link.get(), bob.link.get()}) {
        const auto push = reader->Await("ChatRoomMsg");
        ASSERT_TRUE(push);
        const auto msg = push->At("msg").AsDict();
        EXPECT_EQ(msg->At("from").ToInt64(), ann.Id());
        // Current time is about 1.7 thousand million in seconds and a thousand times that in
        // milliseconds, so a bound of one million million tells the two units apart.
        EXPECT_GT(msg->At("timestamp").ToInt64(), 1000000000000) << "the room counts milliseconds";
        const auto body = engine::Json::Parse(msg->At("data").ToString()).AsDict();
        EXPECT_EQ(body->At("_c").ToString(), "hi <color=red>all</color> 🙂") << "tags and emoji travel as they were";
        EXPECT_FALSE(body->Contains("SenderId")) << "a sender cannot name another sender";
        EXPECT_FALSE(body->Contains("_alias"));
        // The body claimed the name "Posed", and what arrives is the name the server holds for the
        // player.
        EXPECT_EQ(body->At("_sn").ToString(), "Pilot" + std::to_string(ann.Id()));
        // The user id is what game calls are made under, so it must appear nowhere in what the
        // room receives. The whole message is searched as text, to catch it in any field.
        EXPECT_EQ(engine::Json::Write(engine::Value(msg)).find(ann.link->pilot.userId), std::string::npos);
    }

    // A quick second message is refused; once the interval has passed it goes out.
    EXPECT_EQ(ann.Send("ChatLogic:SendWorldMsg", Chatter::Body("again")).At("code").ToInt32(), -51101);
    // Ten seconds, given in milliseconds, are enough for the interval between two world messages
    // to pass.
    server.Clock().Advance(10000);
    EXPECT_EQ(ann.Send("ChatLogic:SendWorldMsg", Chatter::Body("again")).At("code").ToInt32(), 0);

    const auto history = bob.link->Call("GetCRHistoryMsg", R"("convId":"world")");
    const auto list = history.At("historyMsg").AsList();
    // Three sends were tried and two accepted, so a count of two shows that the refused one was
    // not kept.
    ASSERT_EQ(list->Count(), 2u);
    // History runs from older to newer, with growing message ids.
    EXPECT_LT((*list)[0].AsDict()->At("msgId").ToInt64(), (*list)[1].AsDict()->At("msgId").ToInt64());
    EXPECT_NE(bob.link->Code("JoinCR", R"("convId":"elsewhere","getHistoryMsg":true)"), 0);
}

TEST(WorldChat, RefusesWhatBreaksTheRulesAndStoresNothing) {
    TestServer server;
    Chatter ann(server, "chat-ann");
    Chatter novice(server, "chat-novice", 0);
    // This emoji lies outside the basic plane and takes two UTF-16 units, so 40 of them make
    // exactly 80 units and one more makes 82. Counting characters or UTF-8 bytes would draw the
    // limit elsewhere.
    std::string emoji40;
    for (int i = 0; i < 40; ++i)
        emoji40 += "🙂";
    // Each row pairs an argument with the code it must get. Malformed bodies and forbidden
    // characters, text that is empty to the eye, and text that is too long or has too many lines
    // have a code each. The Hangul filler U+3164 counts as a letter in Unicode but shows as a
    // blank, so it is refused like spaces. In the last row the byte C3 opens a two-byte sequence
    // that never completes, and the request is turned away with 400 before chat looks at it.
    const struct {
        const char* what;
        std::string args;
        std::int32_t code;
    } cases[] = {
        {"no object", R"("just text")", -99992},
        {"no text", R"("{\"_sn\":\"x\"}")", -99992},
        {"blank", Chatter::Body("  \n "), -51107},
        {"81 units", Chatter::Body(std::string(81, 'x')), -51104},
        {"41 emoji are 82 units", Chatter::Body(emoji40 + "🙂"), -51104},
        {"four lines", Chatter::Body("a\nb\nc\nd"), -51104},
        {"a bell", Chatter::Body("ding\a"), -99992},
        {"a right-to-left override", Chatter::Body("\u202Eevil"), -99992},
        {"fillers only", Chatter::Body("\u3164\u3164"), -51107},
        {"a lone surrogate", R"("{\"_c\":\"\\ud800\"}")", -99992},
        {"invalid UTF-8, refused by the frame", "\"{\\\"_c\\\":\\\"\xC3\\\"}\"", 400},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ann.Send("ChatLogic:SendWorldMsg", c.args).At("code").ToInt32(), c.code) << c.what;
    // The text is fine here. It is the sender without experience who is refused, with another
    // code.
    EXPECT_EQ(novice.Send("ChatLogic:SendWorldMsg", Chatter::Body("hi")).At("code").ToInt32(), -50100);
    EXPECT_EQ(ann.link->Call("GetCRHistoryMsg", R"("convId":"world")").At("historyMsg").AsList()->Count(), 0u);
    // The clock has not moved since the refusals, so this also shows that a refused message does
    // not start the sending interval.
    EXPECT_EQ(ann.Send("ChatLogic:SendWorldMsg", Chatter::Body(emoji40)).At("code").ToInt32(), 0)
        << "40 emoji are 80 UTF-16 units, the limit";
}

TEST(FriendChat, BothMembersHearOfAMessageAndOnlyTheyReadIt) {
    TestServer server;
    Chatter ann(server, "chat-ann");
    Chatter bob(server, "chat-bob");
    Chatter eve(server, "chat-eve");
    const std::int32_t convId = FriendConversation(server, ann, bob);
    const std::string conv = std::to_string(convId);

    // Friend messages take a second argument, the conversation's id, placed after the body.
    ASSERT_EQ(ann.Send("ChatLogic:SendFriendMsg", Chatter::Body("hello") + "," + conv).At("code").ToInt32(), 0);
    for (Player* member : {ann.link.get(), bob.link.get()}) {
        const auto push = member->Await("syncMsg");
        ASSERT_TRUE(push);
        // The notice is checked for the conversation's id alone. The text itself is fetched with
        // the sync call below.
        EXPECT_EQ(push->At("convId").ToInt32(), convId);
    }
    // A local id of 0 says that the client holds nothing yet, so the answer starts from the first
    // message.
    const auto synced = bob.link->Call("SyncConvMsg", R"("convId":)" + conv + R"(,"localId":0)");
    ASSERT_EQ(Ids(synced, convId).size(), 1u);
    const auto msg = synced.At("data").AsDict()->At(conv).AsDict()->At("msgs").AsList()->operator[](0).AsDict();
    EXPECT_EQ(msg->At("from").ToInt64(), ann.Id());
    // The reverse of the world chat bound: milliseconds would be far above a hundred thousand
    // million, seconds are far below it.
    EXPECT_LT(msg->At("timestamp").ToInt64(), 100000000000) << "conversations count seconds";

    // Someone outside the conversation can neither read nor write it, and changes nothing.
    EXPECT_EQ(eve.link->Code("SyncConvMsg", R"("convId":)" + conv + R"(,"localId":0)"), 403);
    EXPECT_EQ(eve.link->Code("GetMoreMsg", R"("convId":)" + conv + R"(,"msgId":99)"), 403);
    EXPECT_EQ(eve.link->Code("SyncConvsMsg", R"("conv":{")" + conv + R"(":0})"), 403);
    // On the game call the outsider gets a chat code, where the link answered 403. A conversation
    // id of 0 is refused in the same way on the next line.
    EXPECT_EQ(eve.Send("ChatLogic:SendFriendMsg", Chatter::Body("me too") + "," + conv).At("code").ToInt32(), -51103);
    EXPECT_EQ(ann.Send("ChatLogic:SendFriendMsg", Chatter::Body("x") + ",0").At("code").ToInt32(), -51103);
    // Still one message, so neither refused write left anything behind.
    EXPECT_EQ(Ids(bob.link->Call("SyncConvMsg", R"("convId":)" + conv + R"(,"localId":0)"), convId).size(), 1u);

    // Friends no more, they keep reading what they wrote but write nothing new.
    server.Server().RunOnServerThread(
        [&] { Zarn::Services::FriendGraph(server.Server().Context().Database()).Dissolve(ann.Id(), bob.Id()); });
    // A former friend gets a code different from the outsider's: the conversation is still his to
    // read, but closed to new messages.
    EXPECT_EQ(bob.Send("ChatLogic:SendFriendMsg", Chatter::Body("still?") + "," + conv).At("code").ToInt32(), -51105);
    EXPECT_EQ(Ids(bob.link->Call("SyncConvMsg", R"("convId":)" + conv + R"(,"localId":0)"), convId).size(), 1u);
}

TEST(FriendChat, ALinkDroppedMidConversationGetsTheWholeHistoryInOrderOnceAgain) {
    TestServer server;
    Chatter ann(server, "chat-ann");
    Chatter bob(server, "chat-bob");
    const std::int32_t convId = FriendConversation(server, ann, bob);
    const std::string conv = std::to_string(convId);
    // Each send is asserted on the spot, yet a failure inside the lambda ends only that send, and
    // the test goes on to its later checks. Friend messages go out here without moving the clock,
    // as the world chat interval does not hold them back.
    auto send = [&](Chatter& who, const std::string& text) {
        ASSERT_EQ(who.Send("ChatLogic:SendFriendMsg", Chatter::Body(text) + "," + conv).At("code").ToInt32(), 0);
    };
    send(ann, "one");
    send(bob, "two");
    // This call takes several conversations at once, each id paired with the last message id the
    // client holds, here 0 for none.
    const auto before = Ids(bob.link->Call("SyncConvsMsg", R"("conv":{")" + conv + R"(":0})"), convId);
    ASSERT_EQ(before.size(), 2u);

    // With the link gone no notice can reach him, so the three messages below exist for him only
    // in the stored history.
    bob.link.reset();
    for (const char* text : {"three", "four", "five"})
        send(ann, text);
    bob.Reconnect();
    // He names the last id he had seen, and the answer must begin strictly after it: of five
    // stored messages he gets the last three.
    const auto missed = Ids(
        bob.link->Call("SyncConvsMsg", R"("conv":{")" + conv + R"(":)" + std::to_string(before.back()) + "}"), convId);
    ASSERT_EQ(missed.size(), 3u) << "exactly the messages sent while the link was down";
    EXPECT_GT(missed.front(), before.back());
    EXPECT_TRUE(std::is_sorted(missed.begin(), missed.end()));

    // Older history comes a page at a time, below the oldest the client holds.
    for (int i = 0; i < 25; ++i)
        send(ann, "more " + std::to_string(i));
    // There are now 2 + 3 + 25 = 30 messages. A sync from 0 gives the newest 20, not the oldest.
    const auto newest = bob.link->Call("SyncConvMsg", R"("convId":)" + conv + R"(,"localId":0)");
    const auto page = Ids(newest, convId);
    ASSERT_EQ(page.size(), 20u);
    // The lowest id of the whole conversation comes along with the page. While it is below the
    // page's first id, the client can tell that older messages remain.
    EXPECT_EQ(newest.At("data").AsDict()->At(conv).AsDict()->At("minMsgId").ToInt64(), before.front());
    // The given id is an exclusive upper bound: below the page of 20 lie the other 10, reaching
    // down to the very first message and not repeating the page.
    const auto older = Ids(
        bob.link->Call("GetMoreMsg", R"("convId":)" + conv + R"(,"msgId":)" + std::to_string(page.front())), convId);
    ASSERT_EQ(older.size(), 10u);
    EXPECT_EQ(older.front(), before.front());
    EXPECT_LT(older.back(), page.front());
}

TEST(TeamChat, OnlyAPlayerInATeamWritesInItsConversation) {
    TestServer server;
    Chatter ann(server, "chat-ann");
    EXPECT_EQ(ann.Send("ChatLogic:SendTeamMsg", Chatter::Body("hi")).At("code").ToInt32(), -51108);
    // The profile now names a team, but no team was ever joined, and the refusal must stay the
    // same.
    ann.Seed("TeamId", 12);
    EXPECT_EQ(ann.Send("ChatLogic:SendTeamMsg", Chatter::Body("hi")).At("code").ToInt32(), -51108)
        << "a team id in the profile is no membership";
    ann.Seed("Gold", 100000);
    ASSERT_EQ(ann.Send("TeamLogic:CreateTeam", R"("Owls","11",0,0,"")").At("code").ToInt32(), 0);
    // No conversation id is passed: the server finds the conversation from the sender's team, and
    // the test learns its id from the notice.
    ASSERT_EQ(ann.Send("ChatLogic:SendTeamMsg", Chatter::Body("hi")).At("code").ToInt32(), 0);
    const auto push = ann.link->Await("syncMsg");
    ASSERT_TRUE(push);
    const std::int32_t convId = push->At("convId").ToInt32();
    EXPECT_EQ(
        Ids(ann.link->Call("SyncConvMsg", R"("convId":)" + std::to_string(convId) + R"(,"localId":0)"), convId).size(),
        1u);
    // When an id is passed it must be the team's own. The next number up is not, and is refused
    // like a foreign friend conversation.
    EXPECT_EQ(
        ann.Send("ChatLogic:SendTeamMsg", Chatter::Body("x") + "," + std::to_string(convId + 1)).At("code").ToInt32(),
        -51103)
        << "another team's conversation";
}

// A mate writes his message dressed as his team's commander, a VIP, another avatar and another
// team, under every name a receiver reads these by. What is stored is who he is.
TEST(ChatSender, WhoSentAMessageIsTheServersRecordNotTheSendersWord) {
    TestServer server;
    Chatter ann(server, "chat-ann");
    Chatter bob(server, "chat-bob");
    ann.Seed("Gold", 100000);
    ASSERT_EQ(ann.Send("TeamLogic:CreateTeam", R"("Owls","11",0,0,"")").At("code").ToInt32(), 0);
    const std::int64_t team = ann.Send("TeamLogic:GetTeam", "").At("TeamId").ToInt64();
    ASSERT_EQ(bob.Send("TeamLogic:RequestJoinTeam", std::to_string(team)).At("code").ToInt32(), 0);
    // The stored avatar is "3" while the body will claim "9", so the two sources cannot be
    // confused.
    bob.Seed("UserAvatar", "3");
    // These members are appended to the body in the same way as in the first test. Some use the
    // names the server itself fills in, others are alternative names for the same facts.
    const std::string posed = R"("_tt":30,"TeamTitle":30,"_teamTitle":30,"_vip":true,"IsVip":true,"_isVip":true,)"
                              R"("_smt":true,"SMT":true,"_sa":"9","SenderAvatar":"9","_avatar":"9","_tid":77,)"
                              R"("SenderTeamId":77,"_tn":"Kestrel Flight","SenderTeamName":"Kestrel Flight",)"
                              R"("_ta":"99","_teamAvatar":"99","SenderAlias":"Kestrel","_sendAlias":"Kestrel",)"
                              R"("_sendId":1,"_sid":1)";
    // Two kinds of check: members the server fills in must carry its own values, and the other
    // names must be gone altogether, since a reader who looked there would still see the claim.
    // The same check serves team and world chat, so both paths have to treat the body alike.
    const auto expectBob = [&](const engine::ValueDict& body) {
        EXPECT_EQ(body.At("_sn").ToString(), "Pilot" + std::to_string(bob.Id()));
        // The body claimed 30, and the stored role of an ordinary member is 10.
        EXPECT_EQ(body.At("_tt").ToInt32(), 10) << "a mate, not the commander";
        EXPECT_EQ(body.At("_tid").ToInt64(), team);
        EXPECT_EQ(body.At("_tn").ToString(), "Owls");
        EXPECT_EQ(body.At("_sa").ToString(), "3");
        EXPECT_FALSE(body.At("_vip").Get<bool>());
        EXPECT_FALSE(body.At("_smt").Get<bool>());
        for (const char* key :
             {"TeamTitle", "_teamTitle", "IsVip", "_isVip", "SMT", "SenderAvatar", "_avatar", "SenderTeamId",
              "SenderTeamName", "_teamAvatar", "SenderAlias", "_sendAlias", "_sendId", "_sid"})
            EXPECT_FALSE(body.Contains(key)) << key;
    };

    ASSERT_EQ(bob.Send("ChatLogic:SendTeamMsg", Chatter::Body("orders", posed)).At("code").ToInt32(), 0);
    const auto push = ann.link->Await("syncMsg");
    ASSERT_TRUE(push);
    const std::string conv = push->At("convId").ToString();
    const auto synced = ann.link->Call("SyncConvMsg", R"("convId":)" + conv + R"(,"localId":0)");
    const auto msgs = synced.At("data").AsDict()->At(conv).AsDict()->At("msgs").AsList();
    ASSERT_EQ(msgs->Count(), 1u);
    // The message's data is JSON text in its turn and has to be parsed before its members can be
    // read.
    expectBob(*engine::Json::Parse((*msgs)[0].AsDict()->At("data").ToString()).AsDict());

    // He joins the room himself, because the world message is read back from his own link.
    ASSERT_EQ(bob.link->Code("JoinCR", R"("convId":"world","getHistoryMsg":false)"), 0);
    ASSERT_EQ(bob.Send("ChatLogic:SendWorldMsg", Chatter::Body("hello", posed)).At("code").ToInt32(), 0);
    const auto world = bob.link->Await("ChatRoomMsg");
    ASSERT_TRUE(world);
    expectBob(*engine::Json::Parse(world->At("msg").AsDict()->At("data").ToString()).AsDict());

    // Out of the team, he writes as a pilot of none.
    ASSERT_EQ(bob.Send("TeamLogic:LeftTeam", "").At("code").ToInt32(), 0);
    // His last world message was sent at the present clock time, so the interval has to pass
    // before the next one.
    server.Clock().Advance(10000);
    ASSERT_EQ(bob.Send("ChatLogic:SendWorldMsg", Chatter::Body("alone", posed)).At("code").ToInt32(), 0);
    const auto alone = bob.link->Await("ChatRoomMsg");
    ASSERT_TRUE(alone);
    const auto body = engine::Json::Parse(alone->At("msg").AsDict()->At("data").ToString()).AsDict();
    // The body still claims a team id, name, avatar and title. With no team to replace them from,
    // the server must drop them and not let them through.
    for (const char* key : {"_tid", "_tn", "_ta", "_tt"})
        EXPECT_FALSE(body->Contains(key)) << key;
}

TEST(ChatBans, ReportsFromThreePlayersBanAndTheBannedHearsOfIt) {
    TestServer server;
    Chatter dan(server, "chat-dan");
    Chatter a(server, "chat-a");
    Chatter b(server, "chat-b");
    Chatter c(server, "chat-c");
    const std::string dan_id = std::to_string(dan.Id());
    // Whoever reads world chat has met him there.
    ASSERT_EQ(dan.Send("ChatLogic:SendWorldMsg", Chatter::Body("you all fly badly")).At("code").ToInt32(), 0);
    // Lets the sending interval pass, so that the refusal expected further down comes from the
    // ban.
    server.Clock().Advance(10000);
    EXPECT_EQ(a.Send("ChatLogic:ReportUser", dan_id + "," + std::to_string(b.Id())).At("code").ToInt32(), -40005)
        << "a report in another's name";
    // Reporting oneself gets the same code as reporting in another's name, while an unknown player
    // has a code of his own.
    EXPECT_EQ(a.Send("ChatLogic:ReportUser", std::to_string(a.Id())).At("code").ToInt32(), -40005);
    EXPECT_EQ(a.Send("ChatLogic:ReportUser", "999999").At("code").ToInt32(), -51106);
    // The second argument names the reporter and is accepted when it is the caller himself. Later
    // reports leave it out.
    EXPECT_EQ(a.Send("ChatLogic:ReportUser", dan_id + "," + std::to_string(a.Id())).At("code").ToInt32(), 0);
    // A repeated report is refused, so one player cannot supply the count of three alone.
    EXPECT_EQ(a.Send("ChatLogic:ReportUser", dan_id).At("code").ToInt32(), -50005);
    EXPECT_EQ(b.Send("ChatLogic:ReportUser", dan_id).At("code").ToInt32(), 0);
    // Two different reporters so far, and no notice has come. The next report, from the third,
    // must bring it.
    EXPECT_FALSE(dan.link->Heard("ForbiddenChat"));
    EXPECT_EQ(c.Send("ChatLogic:ReportUser", dan_id).At("code").ToInt32(), 0);

    const auto push = dan.link->Await("ForbiddenChat");
    ASSERT_TRUE(push);
    // The end of the ban is a time in Unix seconds, as its comparison with the server's clock
    // shows.
    const std::int64_t until = push->At("time").ToInt64();
    EXPECT_GT(until, server.Clock().NowSeconds());
    EXPECT_EQ(dan.Send("ChatLogic:SendWorldMsg", Chatter::Body("hi")).At("code").ToInt32(), -51102);
    // A player who logs in during the ban is told the same end time in the login reply, so he
    // learns of it without the push.
    const auto login = server.Call("Login", R"({"version":"1.0.0"},"chat-dan")", dan.link->pilot.userId);
    EXPECT_EQ(login.At("FBT").ToInt64(), until);

    // One second past the end, in milliseconds: with 3600 seconds left the clock would move by
    // 3601000.
    server.Clock().Advance((until - server.Clock().NowSeconds() + 1) * 1000);
    EXPECT_EQ(dan.Send("ChatLogic:SendWorldMsg", Chatter::Body("hi")).At("code").ToInt32(), 0);
}

// Guests cost a request each: three of them, or three pilots who never came across him, must
// not silence a player. Reports count from pilots who have played and met him: in a battle, in
// his team, or through a message of his they read; and each reporter's once.
TEST(ChatBans, ThrowawayAccountsAndStrangersSilenceNobody) {
    TestServer server;
    Chatter dan(server, "ban-dan");
    const std::string dan_id = std::to_string(dan.Id());
    // The probe sends a real world message and looks for the ban's code alone, so a message that
    // goes out counts as not banned. It uses up the sending interval, which is why the clock
    // advances before the next probe.
    const auto banned = [&] {
        return dan.Send("ChatLogic:SendWorldMsg", Chatter::Body("hi")).At("code").ToInt32() == -51102;
    };
    // Held by pointer so that a reporter keeps his address when the vector grows, and the
    // reference returned below stays valid.
    std::vector<std::unique_ptr<Chatter>> reporters;
    const auto report = [&](const std::string& device, std::int32_t exp) -> Chatter& {
        Chatter& reporter = *reporters.emplace_back(std::make_unique<Chatter>(server, device, exp));
        // Even a report that will not count is answered with 0, so the reporter cannot tell the
        // difference from the reply.
        EXPECT_EQ(reporter.Send("ChatLogic:ReportUser", dan_id).At("code").ToInt32(), 0) << device;
        return reporter;
    };

    // Two groups of three, each enough for a ban by number alone: the guests have no experience,
    // the strangers have plenty but no contact with him.
    for (const char* guest : {"ban-guest-1", "ban-guest-2", "ban-guest-3"})
        report(guest, 0);
    for (const char* stranger : {"ban-stranger-1", "ban-stranger-2", "ban-stranger-3"})
        report(stranger, 1000000);
    EXPECT_FALSE(dan.link->Heard("ForbiddenChat"));
    EXPECT_FALSE(banned()) << "reports of players who never met him";
    server.Clock().Advance(10000);

    // Met in a battle, in his team, and through a message in their friend conversation.
    Chatter flew(server, "ban-flew");
    Chatter mate(server, "ban-mate");
    Chatter pal(server, "ban-pal");
    // The battle is not flown. The meeting is written straight into the friend graph with the
    // current time.
    server.Server().RunOnServerThread([&] {
        Zarn::Services::FriendGraph(server.Server().Context().Database())
            .MetInBattle(flew.Id(), dan.Id(), server.Clock().NowSeconds());
    });
    dan.Seed("Gold", 100000);
    ASSERT_EQ(dan.Send("TeamLogic:CreateTeam", R"("Owls","11",0,0,"")").At("code").ToInt32(), 0);
    const std::int64_t team = dan.Send("TeamLogic:GetTeam", "").At("TeamId").ToInt64();
    // Joining the team that the reported player has just created is the second way to have met
    // him.
    ASSERT_EQ(mate.Send("TeamLogic:RequestJoinTeam", std::to_string(team)).At("code").ToInt32(), 0);
    const std::string conv = std::to_string(FriendConversation(server, dan, pal));
    ASSERT_EQ(dan.Send("ChatLogic:SendFriendMsg", Chatter::Body("hey") + "," + conv).At("code").ToInt32(), 0);

    // Each reports twice, and the refused repeat must not become the third report that counts.
    for (Chatter* reporter : {&flew, &mate}) {
        EXPECT_EQ(reporter->Send("ChatLogic:ReportUser", dan_id).At("code").ToInt32(), 0);
        EXPECT_EQ(reporter->Send("ChatLogic:ReportUser", dan_id).At("code").ToInt32(), -50005) << "once each";
    }
    // Eight reports have been accepted by now, six from guests and strangers and two that count,
    // and still there is no ban.
    EXPECT_FALSE(banned()) << "two reports that count";
    server.Clock().Advance(10000);
    // The third report that counts. The notice has to arrive on his link and the probe has to meet
    // the ban's code.
    EXPECT_EQ(pal.Send("ChatLogic:ReportUser", dan_id).At("code").ToInt32(), 0);
    EXPECT_TRUE(dan.link->Await("ForbiddenChat").has_value());
    EXPECT_TRUE(banned());
}

} // namespace
