/*
 * Gives the friend pages thin, stateless wrappers over the tip, messenger and bubble managers. The
 * question form of a name is built on the plain one, so the colour tag is put around text that has
 * already been made plain.
 */
#include "game/social/friends/friend_texts.h"

#include "engine/text/rich_text.h"
#include "game/core/base/messenger.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

void FriendTexts::Tip(const std::string& key, const std::vector<std::string>& args) {
    if (args.empty())
        TipsMgr::Inst()->Create(key, engine::Color::Clear());
    else
        TipsMgr::Inst()->Create(key, engine::Color::Clear(), args);
}

std::string FriendTexts::PlainName(const std::string& name) {
    return engine::RichText::Plain(name);
}

std::string FriendTexts::NameInQuestion(const std::string& name) {
    return "<color=#3CC8FF>" + PlainName(name) + "</color>";
}

void FriendTexts::BroadcastChatListsChanged() {
    // Neither message requires a listener, so both can be sent while no chat list is open.
    Zarn::Messenger<bool>::Broadcast("UpdateWorldMsg", false, Zarn::MessengerMode::DontRequireListener);
    Zarn::Messenger<>::Broadcast("UpdateFriendMsg", Zarn::MessengerMode::DontRequireListener);
}

void FriendTexts::CallFriendBubble(std::int32_t playerId, const std::string& alias, std::int32_t teamId,
                                   engine::Vector2 posOffset, BubbleDirection direction) {
    // The direction travels twice: as an integer among the page's parameters and as the enum for
    // the manager.
    const auto param = PageParam::Hash("playerId", playerId, "userAlias", alias, "teamId", teamId, "posOffset",
                                       posOffset, "direction", static_cast<std::int32_t>(direction));
    BubbleManager::Inst()->Show("FriendBubble", direction, param.get());
}

} // namespace ZarnGUI
