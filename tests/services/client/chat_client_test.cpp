/*
 * Runs the signed-in client against a test server while a friend writes chat messages, and
 * compares the messages held, the unread count in memory and the stored one. Start signs in, makes
 * the friendship on the server and feeds the friend list to the client, so a test calls it first.
 * After that, messages enter through FriendSays and reach the client by pushes or syncs, which the
 * tests wait for by running frames. The "UpdateConvMsg" broadcasts gather in one shared list,
 * which is emptied before a wait that must see a new one.
 */
#include "services/client/realtime_client_fixture.h"
#include "services/game/social/friends/friend_graph.h"
#include "services/support/realtime_player.h"

#include "engine/base/json.h"
#include "game/core/base/messenger.h"
#include "game/core/storage/sqlite_helper.h"
#include "game/core/storage/sqlite_helper_mgr.h"
#include "game/realtime/realtime.h"
#include "game/social/chat/chat_room_msg_mgr.h"
#include "game/social/chat/im_mgr.h"
#include "game/social/friends/friend_sys_profile.h"

#include <algorithm>

namespace {

using Zarn::Messenger;
using Zarn::Realtime::IMMgr;
using Zarn::Realtime::Message;
using Zarn::Realtime::RealtimeMgr;

/// The game client signed in, with a friend on a raw link of his own and their conversation.
class ChatClient : public client_test::RealtimeClientTest {
protected:
    void Start(const std::string& device) {
        manager = &SignIn(device);
        friendLink = std::make_unique<testing_support::Player>(server, device + "-friend");
        // The profile's id is that of the signed-in player, so SignIn has to come first.
        const std::int64_t me = Zarn::UserProfile::Inst().id();
        const std::int64_t other = std::stoll(friendLink->PlayerId());
        // The lambda writes convId by reference and the friend list below is built from it, so
        // this relies on the call returning only after the lambda has run.
        server.Server().RunOnServerThread([&] {
            convId = static_cast<std::int32_t>(
                Zarn::Services::FriendGraph(server.Server().Context().Database()).Befriend(me, other, 0));
        });
        // Listening starts before the friend list is loaded, so that no update caused by the load
        // is missed.
        Messenger<std::int32_t, bool>::AddListener("UpdateConvMsg", updates);
        // The friend list as the friend logic answers it, with the pair's conversation.
        Zarn::FriendSysProfile::Inst()->LoadProfile(
            Zarn::JsonRPCResult(*engine::Json::Parse(R"({"#friendList":[{"id":)" + std::to_string(other) +
                                                     R"(,"#cid":)" + std::to_string(convId) + "}]}")
                                     .AsDict()));
    }
    void TearDown() override {
        // The callback captures this fixture, so it has to be gone before the fixture is
        // destroyed.
        Messenger<std::int32_t, bool>::RemoveListener("UpdateConvMsg", updates);
        RealtimeClientTest::TearDown();
    }

    /// The friend writes over the game server, as his client would.
    void FriendSays(const std::string& text) {
        // The message is JSON text carried inside a JSON string: Write quotes and escapes the
        // inner object. The text itself is pasted in unescaped, so it must hold no quotes or
        // backslashes.
        const std::string body = engine::Json::Write(engine::Value("{\"_c\":\"" + text + "\",\"_sn\":\"Bob\"}"));
        const auto reply =
            server.Call("ChatLogic:SendFriendMsg", body + "," + std::to_string(convId), friendLink->pilot.userId);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(reply.At("code").ToInt32(), 0) << reply.At("errorMsg").ToString();
    }
    std::vector<std::int64_t> HeldIds() {
        std::vector<std::int64_t> ids;
        // GetMsgs gives a pointer that may be null, which counts here as no messages.
        if (const auto* msgs = IMMgr::Inst()->GetMsgs(convId))
            for (const Message& message : *msgs)
                ids.push_back(message.id);
        return ids;
    }
    std::int64_t StoredUnread() {
        auto db = Zarn::SqliteHelperMgr::Helper();
        auto reader = db->ExecuteQuery("SELECT UnreadCount FROM " +
                                           Zarn::SqliteHelper::QuoteIdentifier(IMMgr::Inst()->RecordTableName()) +
                                           " WHERE ConvId = @ConvId",
                                       {{"@ConvId", convId}});
        // -1 tells a missing row from a stored count of zero.
        const std::int64_t count = reader.Read() ? reader.GetInt64(0) : -1;
        reader.Close();
        return count;
    }

    RealtimeMgr* manager = nullptr;
    std::unique_ptr<testing_support::Player> friendLink;
    std::int32_t convId = 0;
    std::vector<std::pair<std::int32_t, bool>> events;
    // Kept as a member because Start and TearDown must name the same callback object.
    Messenger<std::int32_t, bool>::Callback updates{
        [this](std::int32_t conv, bool isNew) { events.emplace_back(conv, isNew); }};
};

TEST_F(ChatClient, AConversationSurvivesADroppedLinkWholeInOrderAndCountedOnce) {
    Start("im-client-1");
    // The login's own sync of the friend list's conversations comes first (a slow client may
    // otherwise fetch the friend's first words with it, not through their pushes).
    ASSERT_TRUE(RunUntil([&] {
        return std::find(events.begin(), events.end(), std::pair{convId, false}) != events.end();
    })) << "the login syncs the conversations";
    events.clear();
    FriendSays("one");
    FriendSays("two");
    ASSERT_TRUE(RunUntil([&] { return HeldIds().size() == 2; })) << "the pushes sync the conversation";
    EXPECT_EQ(IMMgr::Inst()->GetUnreadMsgCount(convId), 2);
    EXPECT_TRUE(std::find(events.begin(), events.end(), std::pair{convId, true}) != events.end());
    // Both messages are read here, so the unread count after the reconnection can come only from
    // later ones.
    IMMgr::Inst()->ReadConv(convId);
    EXPECT_EQ(StoredUnread(), 0);

    // The link drops while the friend goes on writing; the pushes of that time are lost.
    int reconnected = 0;
    manager->Connection().OnReconnected.Add([&](std::string) { ++reconnected; });
    manager->Connection().SimDisconnect();
    for (const char* text : {"three", "four", "five"})
        FriendSays(text);
    // 6000 frames of 0.02 seconds give the reconnection 120 seconds on the manual clock, twice the
    // default.
    ASSERT_TRUE(RunUntil([&] { return reconnected > 0; }, 6000));
    // The reconnection itself syncs every conversation of the friend list.
    ASSERT_TRUE(RunUntil([&] { return HeldIds().size() == 5; }));
    // The wait above ends at the first moment five are held; these extra frames give a late
    // duplicate the chance to show.
    RunFor(0.5);

    const auto ids = HeldIds();
    ASSERT_EQ(ids.size(), 5u) << "nothing lost, nothing twice";
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    // The ids are sorted, so equal ones would be neighbours and this finds any duplicate.
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    // Five are held and "one" and "two" were read, which leaves 3.
    EXPECT_EQ(IMMgr::Inst()->GetUnreadMsgCount(convId), 3);
    EXPECT_EQ(StoredUnread(), 3) << "what came after the read is stored too, for the next start";
    EXPECT_EQ(IMMgr::Inst()->GetMsgs(convId)->back().MsgDict()->At("_c").ToString(), "five");
    EXPECT_EQ(IMMgr::Inst()->GetLastMsgTime(convId), IMMgr::Inst()->GetMsgs(convId)->back().CreateAt);
    EXPECT_FALSE(IMMgr::Inst()->GetLastMsgTime(convId + 1)) << "a conversation without messages has no time";

    // The same messages again change nothing.
    ASSERT_TRUE(Await(IMMgr::Inst()->SyncMsg(convId)).has_value());
    EXPECT_EQ(HeldIds(), ids);
    EXPECT_EQ(IMMgr::Inst()->GetUnreadMsgCount(convId), 3);
}

TEST_F(ChatClient, OlderHistoryFromTheServerIsShownAndNotCountedAsUnread) {
    Start("im-client-2");
    // A reconnection syncs the conversations by itself, which would blur where the messages came
    // from.
    manager->Connection().AutoReconnect = false;
    // 25 messages are one page of 20 and five older ones.
    for (int i = 0; i < 25; ++i)
        FriendSays("m" + std::to_string(i));
    ASSERT_TRUE(RunUntil([&] { return HeldIds().size() >= 20; }));
    RunFor(0.5);
    // A conversation new to the device starts with the newest page; the rest is history.
    ASSERT_EQ(HeldIds().size(), 20u);
    // The client knows of a lower id than the oldest it holds, which is how it can tell that
    // history remains.
    EXPECT_LT(IMMgr::Inst()->GetMinMsgId(convId), HeldIds().front());
    // With the count at zero beforehand, any unread message seen at the end would have come from
    // the history.
    IMMgr::Inst()->ReadConv(convId);
    events.clear();
    // The oldest held id marks where the history begins. The five messages before it are not among
    // those held, so the pull brings 20 + 5 = 25.
    IMMgr::Inst()->LoadLocalMsg(convId, HeldIds().front());
    ASSERT_TRUE(RunUntil([&] {
        return std::find(events.begin(), events.end(), std::pair{convId, false}) != events.end();
    })) << "the pull that asked for history hears of it";
    const auto ids = HeldIds();
    ASSERT_EQ(ids.size(), 25u);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(IMMgr::Inst()->GetUnreadMsgCount(convId), 0) << "older history is no news";
    EXPECT_EQ(StoredUnread(), 0);
    EXPECT_EQ(IMMgr::Inst()->GetMinMsgId(convId), ids.front()) << "the whole history is held";
}

} // namespace
