/*
 * Turns the room's pushes and join replies into a list of message bodies. Live and history entries
 * take the same path through AddMsg, which filters them, parses their text and adds the receipt
 * keys before keeping them. The id set outlives rejections, so it can hold more ids than there are
 * kept messages.
 */
#include "game/social/chat/chat_room_msg_mgr.h"

#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "game/core/base/dont_destroy.h"
#include "game/core/base/messenger.h"
#include "game/social/chat/chat_message_extensions.h"
#include "game/social/friends/friend_sys_profile.h"

namespace Zarn::Realtime {

void ChatRoomMsgMgr::Construct() {
    GetGameObject().SetName("ChatRoomMsgMgr");
    if (!GetGameObject().GetComponent<DontDestroy>())
        GetGameObject().AddComponent<DontDestroy>();
}

void ChatRoomMsgMgr::OnReceived(const engine::ValueDict& map) {
    // An entry present under both keys is kept once, in the place of the live one, because its id
    // is already known when the history is read.
    if (const engine::Value* msg = map.Find("msg"))
        AddMsg(*msg, true);
    if (const engine::Value* history = map.Find("historyMsg"))
        AddHistoryMsg(*history);
}

void ChatRoomMsgMgr::AddMsg(const engine::Value& entry, bool broadcast) {
    const auto map = entry.AsDict();
    if (map == nullptr)
        return;
    const engine::Value* id = map->Find("msgId");
    if (id == nullptr || !id->IsInteger()) {
        engine::Log::Warning("ChatRoomMsgMgr: a room message without a whole msgId was dropped");
        return;
    }
    const std::int64_t msgId = id->ToInt64();
    // Noted before any other test, so that a dropped message stays dropped.
    if (!_msgIds.insert(msgId).second)
        return;
    const engine::Value* data = map->Find("data");
    Body body = data != nullptr && data->Is<std::string>()
                    ? ChatMessageExtensions::ParseReceivedBody(data->Get<std::string>())
                    : nullptr;
    if (body == nullptr)
        return;
    const engine::Value* from = map->Find("from");
    // A missing or non-integer sender becomes 0, and the message still goes through the block
    // check.
    const std::int32_t sender = from != nullptr && from->IsInteger() ? from->ToInt32() : 0;
    if (FriendSysProfile::Inst()->IsInBlackList(sender))
        return;
    const engine::Value* timestamp = map->Find("timestamp");
    // Set after parsing, so these values replace entries of the same name that the sender wrote.
    // "from" is the first alias of "SenderId", which is how readers get this sender.
    body->Set("ServerTimestamp", timestamp != nullptr ? *timestamp : engine::Value(std::int64_t{0}));
    body->Set("msgId", msgId);
    body->Set("from", sender);
    _msgs.push_back(std::move(body));
    // History entries skip this, so a list of 50 causes one broadcast at its end instead of 50.
    if (broadcast) {
        SortMsg();
        Messenger<bool>::Broadcast("UpdateWorldMsg", true);
    }
}

void ChatRoomMsgMgr::AddHistoryMsg(const engine::Value& list) {
    const auto entries = list.AsList();
    if (entries == nullptr)
        return;
    for (const engine::Value& entry : *entries)
        AddMsg(entry, false);
    SortMsg();
    Messenger<bool>::Broadcast("UpdateWorldMsg", false);
}

// Both go together: with the ids left behind, messages delivered again in a later history would be
// refused as repeats.
void ChatRoomMsgMgr::Clear() {
    _msgIds.clear();
    _msgs.clear();
}

} // namespace Zarn::Realtime
