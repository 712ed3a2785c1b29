// The page helper's step for Dr Ghost's boards: the bubble of a pilot on them.
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {

void PageHepler::CallDrGhostRankBubble(std::int32_t playerId, const std::string& alias, std::int32_t teamId,
                                       engine::Vector2 posOffset) {
    const auto param = PageParam::Hash("playerId", playerId, "alias", alias, "teamId", teamId, "posOffset", posOffset);
    BubbleManager::Inst()->Show("DrGhostRankBubble", BubbleDirection::Right, param.get());
}

} // namespace ZarnGUI
