#include "game/social/page/social_global.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/core/base/messenger.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/net/client.h"
#include "game/social/chat/chat_message_extensions.h"
#include "game/social/chat/chat_profile.h"
#include "game/social/chat/chat_room_msg_mgr.h"
#include "game/social/page/chat_message_reads.h"
#include "game/social/page/fake_chat_item_mgr.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

void Social_Global::OnCreate() {
    Social_Chat::OnCreate();
    Zarn::Messenger<bool>::AddListener("UpdateWorldMsg", {this, &Social_Global::UpdateWorldMsg});
}

void Social_Global::OnBringIn() {
    Social_Chat::OnBringIn();
    CheckBtnState();
    if (!_listening) {
        Zarn::Messenger<>::AddListener("UserProfileUpdate", {this, &Social_Global::CheckBtnState});
        _listening = true;
    }
}

void Social_Global::OnDismiss(bool destroyed) {
    Social_Chat::OnDismiss(destroyed);
    if (_listening) {
        Zarn::Messenger<>::RemoveListener("UserProfileUpdate", {this, &Social_Global::CheckBtnState});
        _listening = false;
    }
}

void Social_Global::OnObjectDestroyed() {
    Social_Chat::OnObjectDestroyed();
    Zarn::Messenger<bool>::RemoveListener("UpdateWorldMsg", {this, &Social_Global::UpdateWorldMsg});
}

void Social_Global::CheckBtnState() {
    _privateWorldChatUnlockProperty.SetValue(Zarn::GameFuncMgr::IsWorldChatUnlock());
}

void Social_Global::UpdateWorldMsg(bool newMessage) {
    (void)newMessage;
    UpdateMsg();
}

void Social_Global::SendMsg(const std::string& text) {
    if (Zarn::ProfileMgr::Get<Zarn::ChatProfile>()->Forbiddened())
        return;
    if (!Zarn::GameFuncMgr::IsWorldChatUnlock()) {
        TipsMgr::Inst()->Create("GlobalChatUnlockTip", engine::Color{0, 0, 0, 0},
                                {std::to_string(Zarn::GameFuncMgr::WorldChatLev())});
        return;
    }
    // The message reaches the list when the room sends it back.
    const std::string body =
        engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(Zarn::MessageUtils::GetChatMsg(text))));
    Zarn::Client::BlockedRequest("ChatLogic:SendWorldMsg", {engine::Value(body)});
}

void Social_Global::UpdateRealyMsg(std::int32_t& index) {
    static const std::vector<std::shared_ptr<engine::ValueDict>> kNone;
    const auto& messages =
        Zarn::Realtime::ChatRoomMsgMgr::Exist() ? Zarn::Realtime::ChatRoomMsgMgr::Inst()->Msgs() : kNone;
    for (const auto& message : messages) {
        // PENDING(friends): skip senders on FriendSysProfile's black list
        const std::string text = ChatMessageReads::Text(*message, "TextContent");
        const float height = MeasuredHeight(kHeightPrefix + text, text);
        FakeChatItemMgr->AddFakeItem(index, height, message);
        ++index;
    }
    _privateHasMessageProperty.SetValue(index > 0);
}

} // namespace ZarnGUI
