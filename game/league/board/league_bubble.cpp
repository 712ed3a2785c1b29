/*
 * Opens the champions cup's pilot bubble, with the name and team taken from the league's current
 * battle records.
 */
#include "game/league/board/league_bubble.h"

#include "engine/math/vector.h"
#include "game/data/profiles/user_profile.h"
#include "game/league/board/cl_bracket.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {

void LeagueBubble::ShowPlayer(std::int32_t playerId) {
    // The test comes before the records are read, so an empty seat, whose id is 0, costs no lookup
    // and opens no bubble.
    if (playerId == 0 || playerId == Zarn::UserProfile::Inst().id())
        return;
    const Zarn::CLGroupTable& records = Zarn::CLBracket::Records();
    const auto param =
        PageParam::Hash("alias", Zarn::CLBracket::GetPlayerName(records, playerId), "playerId", playerId, "teamId",
                        Zarn::CLBracket::GetPlayerTeamId(records, playerId), "posOffset", engine::Vector2(0.0f, 0.0f));
    BubbleManager::Inst()->Show("ChampionsRankBubble", BubbleDirection::Auto, param.get());
}

} // namespace ZarnGUI
