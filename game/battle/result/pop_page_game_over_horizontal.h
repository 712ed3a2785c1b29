#pragma once

#include "game/battle/result/pop_page_game_over_page.h"

namespace ZarnGUI {

/// The result pages with a horizontal row of battle rewards: chest, medal, win bonus, kill gold,
/// team stars and money, experience and league points, in that order. A lost battle outside the
/// activities gets the hints.
class PopPage_GameOverHorizontal : public PopPage_GameOverPage {
public:
    void OnRefresh() override;
    bool CanShowFailHelp() const override;
    /// The chest the game server put into a slot once the offline result was posted: the row
    /// is filled again and the chest revealed in its place.
    void ShowAwardedChest();

private:
    void FillBounds();
};

} // namespace ZarnGUI
