#pragma once

#include "game/social/chat/chat_text_msg_item.h"

namespace ZarnGUI {

/// A message of the squadron's chat: the world chat's row with the sender's title in the
/// squadron. The Chinese build shows the title beside the name; the others add it to the time
/// line under the name, where the longer titles of other languages fit. A tap on a mate's message
/// opens his bubble as a squadron bubble, not a world chat one.
class TeamChatTextMsgItem : public ChatTextMsgItem {
public:
    void SetUp(const std::shared_ptr<engine::ValueDict>& message, float height) override;
    void SetTip(const std::string& tip) override;

    std::string TeamTitle() const { return _teamTitle.Value; }
    bool ShowTeamTitle() const { return _showTeamTitle.Value; }

protected:
    bool IsGlobal() const override { return false; }
};

} // namespace ZarnGUI
