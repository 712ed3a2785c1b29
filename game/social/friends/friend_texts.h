#pragma once

#include "engine/math/vector.h"
#include "game/ui/pages/bubble_direction.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ZarnGUI {

/// What the friend pages share: their tips, another player's name made safe to show, the
/// broadcast that makes the chat lists drop or bring back a player, and the friend bubble.
struct FriendTexts {
    /// A white tip of the key's text, formatted with the arguments.
    static void Tip(const std::string& key, const std::vector<std::string>& args = {});
    /// Another player's name as plain text: an opening bracket becomes a look-alike, so that a tag
    /// in his name cannot restyle or hide what stands around it.
    static std::string PlainName(const std::string& name);
    /// The name as a question about him shows it: plain, in the cyan that reads on a dialog's
    /// dark panel.
    static std::string NameInQuestion(const std::string& name);
    /// "UpdateWorldMsg" (false) and "UpdateFriendMsg": the chat lists read the black list again.
    static void BroadcastChatListsChanged();
    /// Opens "FriendBubble" beside the row just tapped.
    static void CallFriendBubble(std::int32_t playerId, const std::string& alias, std::int32_t teamId,
                                 engine::Vector2 posOffset, BubbleDirection direction);
};

} // namespace ZarnGUI
