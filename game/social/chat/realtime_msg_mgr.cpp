/*
 * Passes chat room traffic and personal pushes from the realtime connection to the parts that
 * display them. Outgoing commands go through Run, whose reply may carry room history; incoming
 * ones enter at OnCommand, which sorts them by name. Room messages, live or from history, end in
 * ChatRoomMsgMgr, while personal pushes go on to OnRealtimeMsg and become a tip or an invitation.
 * The class keeps no state of its own here.
 */
#include "game/social/chat/realtime_msg_mgr.h"

#include "game/social/invite/invite_tips_mgr.h"

#include "game/data/profiles/user_profile.h"
#include "game/realtime/realtime.h"
#include "game/realtime/realtime_mgr.h"
#include "game/social/chat/chat_message_extensions.h"
#include "game/social/chat/chat_room_msg_mgr.h"
#include "game/startup/scenes/level2.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/tips_mgr.h"

#include <algorithm>
#include <cctype>

namespace Zarn::Realtime {
namespace {

// Both sides are lowered, so "chatroommsg" matches "ChatRoomMsg".
bool SameName(std::string text, std::string_view name) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == lower;
}

} // namespace

void RealtimeMsgMgr::Construct() {
    RealtimeMgr::OnCommandReceived.Add({this, &RealtimeMsgMgr::OnCommand});
    RealtimeMgr::OnDisconnectedEvent.Add({this, &RealtimeMsgMgr::OnDisconnected});
}

void RealtimeMsgMgr::Release() {
    RealtimeMgr::OnCommandReceived.Remove({this, &RealtimeMsgMgr::OnCommand});
    RealtimeMgr::OnDisconnectedEvent.Remove({this, &RealtimeMsgMgr::OnDisconnected});
}

// Sends nothing when there is no realtime manager. The callback captures nothing, so it does not
// depend on this object when the reply arrives; a reply without "historyMsg" is dropped.
void RealtimeMsgMgr::Run(const std::string& command, engine::ValueDict args) {
    if (!RealtimeMgr::Exist())
        return;
    RealtimeMgr::Inst()->Connection().RunCommandAsync(command, std::move(args)).Then([](const auto& done) {
        const auto result = done.Result();
        if (result && result->ContainsKey("historyMsg"))
            ChatRoomMsgMgr::Inst()->OnReceived(result->Map());
    });
}

void RealtimeMsgMgr::JoinChatRoom(const std::string& convId, bool getHistoryMsg) {
    engine::ValueDict args;
    args.Set("convId", convId);
    args.Set("getHistoryMsg", getHistoryMsg);
    Run("JoinCR", std::move(args));
}

void RealtimeMsgMgr::GetChatRoomHistoryMsg(const std::string& convId) {
    engine::ValueDict args;
    args.Set("convId", convId);
    Run("GetCRHistoryMsg", std::move(args));
}

void RealtimeMsgMgr::OnCommand(engine::ValueDict map, std::string) {
    const engine::Value* cmd = map.Find("cmd");
    if (cmd == nullptr || !cmd->Is<std::string>())
        return;
    if (SameName(cmd->Get<std::string>(), "ChatRoomMsg"))
        ChatRoomMsgMgr::Inst()->OnReceived(map);
    else if (SameName(cmd->Get<std::string>(), "RealtimeMsg"))
        OnRealtimeMsg(map);
}

void RealtimeMsgMgr::OnRealtimeMsg(const engine::ValueDict& push) {
    // A push that names a host counts only if it matches the hash of the player's own host; one
    // without a host is accepted.
    if (const engine::Value* host = push.Find("host");
        host != nullptr && host->ToString() != UserProfile::Inst().HostNameMd5())
        return;
    const engine::Value* msg = push.Find("msg");
    const auto map = msg != nullptr ? msg->AsDict() : nullptr;
    if (map == nullptr)
        return;
    const std::string type = ChatMessageExtensions::ReadOrDefault(*map, "type", "");
    if (type == "Donation") {
        const std::string plane = ChatMessageExtensions::ReadOrDefault(*map, "plane", "");
        const std::string alias = ChatMessageExtensions::ReadOrDefault(*map, "alias", "");
        ZarnGUI::TipsMgr::Inst()->Create("DonationForYou", engine::Color::Clear(),
                                         {LocalizeUtils::GetPlaneName(plane), alias});
    } else if (type == "BattleInvite" && Level2::Exist()) {
        // Invitations are shown only while Level2 exists; at other times they are dropped, not
        // kept for later.
        ZarnGUI::InviteTipsMgr::Inst()->ShowInviteTips(map);
    }
}

} // namespace Zarn::Realtime
