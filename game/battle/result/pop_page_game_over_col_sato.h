#pragma once

#include "game/battle/result/pop_page_game_over_page.h"

namespace ZarnGUI {

/// An officer's result page (Col Sato's): the outcome, the mode as subtitle, and the way back. His battle pays on
/// the map, where a won stage's reward waits on his page, and the page says so; a lost battle
/// says there is nothing this time. It gives no hints.
class PopPage_GameOverColSato : public PopPage_GameOverPage {
public:
    void OnRefresh() override;
    bool CanShowFailHelp() const override { return false; }
};

} // namespace ZarnGUI
