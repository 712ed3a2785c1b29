#pragma once

#include "game/battle/result/pop_page_game_over_horizontal.h"

namespace ZarnGUI {

/// The campaign's result page: the mode (or the boss) as subtitle, the duel's score.
class PopPage_GameOverMap : public PopPage_GameOverHorizontal {
public:
    /// The space between the last row shown and the button under it.
    static constexpr float kButtonGap = 24.0f;

    void OnRefresh() override;

private:
    /// Puts the button under the rows shown (the rewards, and the hints after a lost battle) and
    /// fits the frame to it, leaving no empty band where hidden hints would stand.
    void FitFrame();
};

} // namespace ZarnGUI
