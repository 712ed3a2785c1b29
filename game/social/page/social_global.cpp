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
#include "game/social/friends/friend_sys_profile.h"
#include "game/social/page/fake_chat_item_mgr.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

void Social_Global::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
    Social_Chat::OnCreate();
    Zarn::Messenger<bool>::AddListener("UpdateWorldMsg", {this, &Social_Global::UpdateWorldMsg});
}

void Social_Global::OnProfileUpdated() {
    CheckBtnState();
}

void Social_Global::OnBringIn() {
    Social_Chat::OnBringIn();
    CheckBtnState();
}

void Social_Global::OnDismiss(bool destroyed) {
    Social_Chat::OnDismiss(destroyed);
}

void Social_Global::OnObjectDestroyed() {
    Social_Chat::OnObjectDestroyed();
    Zarn::Messenger<bool>::RemoveListener("UpdateWorldMsg", {this, &Social_Global::UpdateWorldMsg});
}

void Social_Global::CheckBtnState() {
    const bool unlocked = Zarn::GameFuncMgr::IsWorldChatUnlock();
    _privateWorldChatUnlockProperty.SetValue(unlocked);
    const std::string lock =
        Zarn::LanguageManager::GetValue("GlobalChatUnlockTip", std::to_string(Zarn::GameFuncMgr::WorldChatLev()));
    _privateEmptyTextProperty.SetValue(unlocked ? Zarn::LanguageManager::GetValue("WorldChatEmpty") : lock);
    // The list already says when he may speak; the input only says that it takes nothing yet.
    _privateInputHintProperty.SetValue(
        Zarn::LanguageManager::GetValue(unlocked ? "WorldChatHint" : "WorldChatReadOnlyHint"));
    if (!unlocked && InputField)
        InputField->SetTextWithoutNotify("");
    RefreshCanSend();
}

bool Social_Global::MaySpeak() const {
    return Zarn::GameFuncMgr::IsWorldChatUnlock();
}

void Social_Global::UpdateWorldMsg(bool newMessage) {
    (void)newMessage;
    UpdateMsg();
}

void Social_Global::SendMsg(const std::string& text) {
    // A banned player hears how long his ban still runs, from the profile itself.
    if (Zarn::ProfileMgr::Get<Zarn::ChatProfile>()->Forbiddened())
        return;
    if (!Zarn::GameFuncMgr::IsWorldChatUnlock())
        return;
    // The reply is not used: the message comes back through the room, as everyone else's does.
    const std::string body =
        engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(Zarn::MessageUtils::GetChatMsg(text))));
    Zarn::Client::BlockedRequest("ChatLogic:SendWorldMsg", {engine::Value(body)})
        .Then([](const engine::Task<Zarn::JsonRPCResult>&) {});
}

float Social_Global::RowHeight(const engine::ValueDict& message) {
    // The room gives each message an id of its own: a rebuild finds its height by the id, and
    // only a message not listed before reads its text and asks the shared cache.
    const engine::Value* id = message.Find("msgId");
    const std::optional<std::int64_t> msgId = id != nullptr && id->IsInteger() ? id->TryToInt64() : std::nullopt;
    if (msgId) {
        if (const auto found = _heightByMsgId.find(*msgId); found != _heightByMsgId.end())
            return found->second;
    }
    const std::string text = Zarn::Realtime::ChatMessageExtensions::ReadOrDefault(message, "TextContent", "");
    const float height = MeasuredHeight(kHeightPrefix + text, text);
    if (msgId)
        _heightByMsgId.emplace(*msgId, height);
    return height;
}

void Social_Global::UpdateRealyMsg(std::int32_t& index) {
    if (!Zarn::Realtime::ChatRoomMsgMgr::Exist())
        return;
    const auto friends = Zarn::FriendSysProfile::Inst();
    const bool anyBlocked = !friends->GetBlackList().empty();
    for (const auto& message : Zarn::Realtime::ChatRoomMsgMgr::Inst()->Msgs()) {
        if (!message)
            continue;
        if (anyBlocked && friends->IsInBlackList(Zarn::Realtime::ChatMessageExtensions::ReadOrDefault<std::int32_t>(
                              *message, "SenderId", 0)))
            continue;
        FakeChatItemMgr->AddFakeItem(index, RowHeight(*message), message);
        ++index;
    }
    _privateHasMessageProperty.SetValue(index > 0);
}

} // namespace ZarnGUI
