#pragma once

#include "game/battle/result/pop_page_game_over_horizontal.h"

namespace ZarnGUI {

/// The campaign's result page: the mode (or the boss) as subtitle, the duel's score.
class PopPage_GameOverMap : public PopPage_GameOverHorizontal {
public:
    void OnRefresh() override;
};

} // namespace ZarnGUI
