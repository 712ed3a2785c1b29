#pragma once

#include "engine/base/delegate.h"
#include "game/ui/pages/bubble_direction.h"

#include "game/chests/reward_content_item.h"

#include <cstdint>
#include <string>

namespace Zarn {

/// The ways a chest is opened from a page: the opening page over an open action, and a battle
/// chest's slot opened through it; and what follows a reward, such as a new plane in the hangar.
class ChestWorkflows {
public:
    using Action = engine::Delegate<void()>;

    /// Shows the opening page, which runs `openAction` and, at its end, `closeAction`; a chest
    /// id below 1 has no picture to play, so the open action runs at once without the page.
    static void Workflow_OpenChestReward(std::int32_t chestId, Action openAction, Action closeAction);
    /// The summary page over the rewards, running `closeAction` when it closes.
    static void Workflow_ShowRewardBalance(const RewardList& content, Action closeAction);
    /// Opens the slot's chest (with keys or not) under the opening page.
    static void Workflow_OpenBattleChest(const std::string& slotId, bool useKey);
    /// What a chest of a league holds, in the chest bubble beside the element just tapped.
    /// The league whose contents a chest bubble shows: -1 stands for the rank of the player's own
    /// medals, and a pilot without medals yet is shown the lowest league's contents, not empty ones.
    static std::int32_t BubbleLeagueLevel(std::int32_t leagueLevel);
    static void CallChestBubble(std::int32_t chestId, std::int32_t leagueLevel,
                                ZarnGUI::BubbleDirection direction = ZarnGUI::BubbleDirection::Bottom);
    /// A plane just received: the hangar turns to it and a tip welcomes it. Outside the hangar
    /// scene nothing happens.
    static void ShowNewPlane(const std::string& planeCode);
    /// The daily task page's chests under the opening page: the free chest next in line (whose
    /// reward is a chest), the score chest, the versus supply chest. Each sends its collection as
    /// the page opens and runs `closeAction` when the page closes, whether or not it went through.
    static void Workflow_ReceiveDailyGift(Action closeAction);
    static void Workflow_ReceiveScoreChest(Action closeAction);
    static void Workflow_ReceivePvPChest(Action closeAction);
    /// Whether one of the pages of a chest being opened (opening, reveal, summary) is up.
    static bool IsInOpenChestPageProcess();
};

} // namespace Zarn
