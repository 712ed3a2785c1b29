/*
 * Puts the sender's squadron title on a chat row: it is stored for display in both builds, shown
 * in its own field in the Chinese build and appended to the tip elsewhere.
 */
#include "game/teams/hub/team_chat_text_msg_item.h"

#include "game/data/config/game_config_extensions.h"
#include "game/social/chat/chat_message_extensions.h"
#include "game/ui/pages/i18n/localize_utils.h"

namespace ZarnGUI {

void TeamChatTextMsgItem::SetUp(const std::shared_ptr<engine::ValueDict>& message, float height) {
    ChatTextMsgItem::SetUp(message, height);
    if (message == nullptr)
        return;
    const auto title = Zarn::Realtime::ChatMessageExtensions::ReadOrDefault<std::int32_t>(*message, "TeamTitle", 0);
    // A message from before the sender had a title carries none.
    _teamTitle.SetValue(title > 0 ? Zarn::LocalizeUtils::GetTeamTitle(title) : std::string());
    _showTeamTitle.SetValue(Zarn::GameConfigExtensions::IsChinaVersion());
}

void TeamChatTextMsgItem::SetTip(const std::string& tip) {
    if (Zarn::GameConfigExtensions::IsChinaVersion()) {
        ChatTextMsgItem::SetTip(tip);
        return;
    }
    // Uses the title stored at this moment, so a title set later doesn't change a tip already
    // passed on. With no title, no trailing space is added.
    ChatTextMsgItem::SetTip(TeamTitle().empty() ? tip : tip + " " + TeamTitle());
}

} // namespace ZarnGUI
