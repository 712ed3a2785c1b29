#include "game/social/page/social_global.h"

#include "engine/base/ordered_dict.h"
#include "game/core/base/messenger.h"
#include "game/data/tables/game_func_mgr.h"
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
    // PENDING(im): refused while ChatProfile.Forbiddened, which shows its own tip
    if (!Zarn::GameFuncMgr::IsWorldChatUnlock()) {
        TipsMgr::Inst()->Create("GlobalChatUnlockTip", engine::Color{0, 0, 0, 0},
                                {std::to_string(Zarn::GameFuncMgr::WorldChatLev())});
        return;
    }
    // PENDING(im): "ChatLogic:SendWorldMsg" with the JSON text of MessageUtils.GetChatMsg(text)
    (void)text;
}

void Social_Global::UpdateRealyMsg(std::int32_t& index) {
    // PENDING(im): every message of ChatRoomMsgMgr.Msgs, skipping senders on FriendSysProfile's black list
    std::vector<std::shared_ptr<engine::ValueDict>> messages;
    for (const auto& message : messages) {
        const std::string text = ChatMessageReads::Text(*message, "TextContent");
        const float height = MeasuredHeight(kHeightPrefix + text, text);
        FakeChatItemMgr->AddFakeItem(index, height, message);
        ++index;
    }
    _privateHasMessageProperty.SetValue(index > 0);
}

} // namespace ZarnGUI
