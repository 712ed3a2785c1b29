/*
 * Checks how chat bodies are read, wrapped and kept. A field is looked up by its canonical name
 * and then by its aliases, and a received message has its sender and time set from the message
 * itself and not from the text. The room takes histories and single pushes, drops repeats and
 * blocked senders by message id, and announces changes through UpdateWorldMsg. The last test
 * covers the time until which a player may not write.
 */
#include "engine/scene/scene_fixture.h"
#include "game/core/base/messenger.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/net/json_rpc_result.h"
#include "game/social/chat/chat_message_extensions.h"
#include "game/social/chat/chat_profile.h"
#include "game/social/chat/chat_room_msg_mgr.h"
#include "game/social/chat/message.h"
#include "game/social/friends/friend_sys_profile.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/value_list.h"

#include <gtest/gtest.h>

namespace {

using Zarn::Messenger;
using Zarn::Realtime::ChatMessageExtensions;
using Zarn::Realtime::ChatRoomMsgMgr;
using Zarn::Realtime::Message;

// Returns a copy, because the parsed value is a temporary that ends with this statement. The text
// must be a JSON object.
engine::ValueDict Dict(const std::string& json) {
    return *engine::Json::Parse(json).AsDict();
}

TEST(ChatBody, CanonicalNamesReadTheirAliasesInOrder) {
    const auto body = Dict(R"({"_lctext":"long","_c":"short","from":7,"_sid":9,"_sn":"Ann","_tt":30,
                               "ServerTimestamp":5,"_stm":6,"_vip":true})");
    // Where several aliases are present the order decides: "_lctext" wins over "_c", and "from"
    // over "_sid".
    EXPECT_EQ(ChatMessageExtensions::GetMessageContent(body, "TextContent", ""), "long");
    EXPECT_EQ(ChatMessageExtensions::GetMessageContent(body, "SenderId", 0), 7) << "the receipt's sender first";
    EXPECT_EQ(ChatMessageExtensions::GetMessageContent(body, "SenderAlias", ""), "Ann");
    EXPECT_EQ(ChatMessageExtensions::GetMessageContent(body, "TeamTitle", 0), 30);
    EXPECT_EQ(ChatMessageExtensions::GetMessageContent(body, "ServerTimestamp", std::int64_t{0}), 5)
        << "a canonical name stored as itself is read directly";
    EXPECT_TRUE(ChatMessageExtensions::GetMessageContent(body, "IsVip", false));
    // The default also sets the type that is read, which is why timestamps pass a 64-bit zero. A
    // missing field gives the default back, here -1.
    EXPECT_EQ(ChatMessageExtensions::GetMessageContent(body, "SenderTeamId", -1), -1) << "outside a team";
    EXPECT_EQ(ChatMessageExtensions::GetMessageContent(body, "_unknown", "none"), "none");
}

TEST(ChatBody, AWrongTypeFailsTheStrictReadAndGivesTheDefaultToTheLists) {
    const auto body = Dict(R"({"_tt":4294967296,"_vip":1,"_c":{"x":1},"from":"7","_sn":null})");
    // Written as try and catch, since the wording of the error is checked as well. 4294967296 is 2
    // to the power of 32 and does not fit a 32-bit int.
    try {
        ChatMessageExtensions::GetMessageContent(body, "TeamTitle", 0);
        ADD_FAILURE() << "no cast failure";
    } catch (const engine::InvalidCastError& error) {
        EXPECT_NE(std::string(error.what()).find("Can not Cast from long to int 4294967296"), std::string::npos);
    }
    EXPECT_THROW(ChatMessageExtensions::GetMessageContent(body, "IsVip", false), engine::InvalidCastError);
    // The same bodies that throw in the strict read give the caller's default here, so one bad
    // field does not stop a list.
    EXPECT_EQ(ChatMessageExtensions::ReadOrDefault(body, "TeamTitle", 3), 3);
    EXPECT_FALSE(ChatMessageExtensions::ReadOrDefault(body, "IsVip", false));
    EXPECT_EQ(ChatMessageExtensions::ReadOrDefault(body, "TextContent", "?"), "?");
    EXPECT_EQ(ChatMessageExtensions::ReadOrDefault(body, "SenderId", 0), 0);
    EXPECT_EQ(ChatMessageExtensions::GetMessageContent(body, "SenderAlias", "x"), "x") << "null reads as absent";
}

TEST(ChatBody, AReceivedBodyCannotNameItsOwnSenderOrTimeOrPoseAsADonation) {
    Message message("im_msg_x_1");
    message.id = 41;
    message.SenderId = 5;
    message.CreateAt = 1700000000;
    // The text claims sender 1 and time 9 and brings a "_type". WrapperMsg must put the message's
    // own sender 5 and its own time in their place and remove the type.
    message.Content = R"({"_c":"<color=red>hi</color> 🙂","SenderId":1,"ServerTimestamp":9,"_type":0,"from":1})";
    message.WrapperMsg();
    const auto& body = *message.MsgDict();
    EXPECT_EQ(ChatMessageExtensions::GetMessageContent(body, "SenderId", 0), 5);
    // CreateAt is in seconds and the body holds milliseconds: 1700000000 becomes 1700000000000.
    EXPECT_EQ(ChatMessageExtensions::GetMessageContent(body, "ServerTimestamp", std::int64_t{0}), 1700000000000);
    EXPECT_FALSE(body.Contains("_type"));
    EXPECT_EQ(body.At("msgId").ToInt64(), 41);
    EXPECT_EQ(ChatMessageExtensions::GetMessageContent(body, "TextContent", ""), "<color=red>hi</color> 🙂");

    // An array, a bare string, broken JSON and an empty text all leave no dictionary, so callers
    // must check MsgDict for null.
    for (const char* content : {"[1,2]", "\"text\"", "not json", ""}) {
        Message odd;
        odd.Content = content;
        odd.WrapperMsg();
        EXPECT_EQ(odd.MsgDict(), nullptr) << content;
    }
}

class ChatRoom : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Messenger<bool>::AddListener("UpdateWorldMsg", listener);
    }
    // The listener captures this fixture, so it has to be removed before the fixture is destroyed.
    void TearDown() override {
        Messenger<bool>::RemoveListener("UpdateWorldMsg", listener);
        SceneTest::TearDown();
    }
    // The body travels as a string inside the JSON entry, hence the escaped quotes in data. The
    // sender is 7 and the time is already in milliseconds.
    static std::string Entry(std::int64_t id, const std::string& data = R"({\"_c\":\"hi\"})") {
        return R"({"msgId":)" + std::to_string(id) + R"(,"data":")" + data + R"(","from":7,"timestamp":1700000000123})";
    }
    // One value for each announcement: false for a history, true for a live push.
    std::vector<bool> events;
    Messenger<bool>::Callback listener{[this](bool live) { events.push_back(live); }};
};

TEST_F(ChatRoom, AMessageIsKeptOnceFromHistoryOrPushAndAgainAfterClear) {
    ChatRoomMsgMgr& room = *ChatRoomMsgMgr::Inst();
    // The number 5 and the entry whose id is "x" are skipped, and messages 1 and 2 are kept.
    room.OnReceived(Dict(R"({"historyMsg":[)" + Entry(1) + "," + Entry(2) + R"(,5,{"msgId":"x"}]})"));
    EXPECT_EQ(events, (std::vector<bool>{false})) << "one event for a whole history";
    // Message 2 came with the history, so this push adds nothing and sends no event. Of the pushes
    // before the count, only message 3 is announced.
    room.OnReceived(Dict(R"({"cmd":"ChatRoomMsg","msg":)" + Entry(2) + "}"));
    room.OnReceived(Dict(R"({"cmd":"ChatRoomMsg","msg":)" + Entry(3, R"({\"_c\":\"x\",\"SenderId\":1})") + "}"));
    room.OnReceived(Dict(R"({"cmd":"ChatRoomMsg","msg":)" + Entry(4, "[1]") + "}"));
    ASSERT_EQ(room.Msgs().size(), 3u) << "the repeat and the body that is no object are not listed";
    EXPECT_EQ(events, (std::vector<bool>{false, true}));
    const auto& last = *room.Msgs().back();
    EXPECT_EQ(ChatMessageExtensions::GetMessageContent(last, "SenderId", 0), 7);
    EXPECT_EQ(ChatMessageExtensions::GetMessageContent(last, "ServerTimestamp", std::int64_t{0}), 1700000000123);
    // Message 4 now has a readable body, but its id was remembered when the first one was dropped.
    room.OnReceived(Dict(R"({"cmd":"ChatRoomMsg","msg":)" + Entry(4) + "}"));
    EXPECT_EQ(room.Msgs().size(), 3u) << "a dropped message stays dropped";

    room.AddHistoryMsg(engine::Json::Parse("[]"));
    EXPECT_EQ(events.back(), false) << "an empty history is announced too";
    // Clear also forgets the ids seen, so message 2 is accepted a second time.
    room.Clear();
    room.OnReceived(Dict(R"({"msg":)" + Entry(2) + "}"));
    EXPECT_EQ(room.Msgs().size(), 1u);
}

TEST_F(ChatRoom, ABlockedSendersMessageIsNeverKeptNotEvenAfterTheUnblock) {
    auto friends = Zarn::FriendSysProfile::Inst();
    // Blocks id 7, the sender that Entry writes into every message.
    friends->LoadProfile(Zarn::JsonRPCResult(Dict(R"({"#blackList":[{"id":7}]})")));
    ASSERT_TRUE(friends->IsInBlackList(7));
    ChatRoomMsgMgr& room = *ChatRoomMsgMgr::Inst();
    room.OnReceived(Dict(R"({"msg":)" + Entry(10) + "}"));
    EXPECT_TRUE(room.Msgs().empty());
    friends->LoadProfile(Zarn::JsonRPCResult(Dict(R"({"#blackList":[]})")));
    // Message 10 was dropped while its sender was blocked, and its id stays on record. Only
    // message 11, first seen after the unblock, is listed.
    room.OnReceived(Dict(R"({"historyMsg":[)" + Entry(10) + "," + Entry(11) + "]}"));
    ASSERT_EQ(room.Msgs().size(), 1u);
    EXPECT_EQ(room.Msgs()[0]->At("msgId").ToInt64(), 11);
}

TEST_F(ChatRoom, TheBanRunsUntilItsTimeFromAReplyOrAPush) {
    auto chat = Zarn::ProfileMgr::Get<Zarn::ChatProfile>();
    // A reply without a ban time leaves the player free to write.
    chat->LoadProfile(Zarn::JsonRPCResult(Dict(R"({"code":0})")));
    EXPECT_FALSE(chat->Forbiddened());
    chat->UpdateForbiddenTextTime(4102444800.0); // 2100
    EXPECT_TRUE(chat->Forbiddened());
    // FBT is in Unix seconds, and 1000 lies far in the past, so the reply ends the ban set by the
    // push above. The time itself is still stored.
    chat->LoadProfile(Zarn::JsonRPCResult(Dict(R"({"FBT":1000})")));
    EXPECT_FALSE(chat->Forbiddened());
    EXPECT_EQ(chat->ForbiddenTime(), 1000.0);
}

} // namespace
