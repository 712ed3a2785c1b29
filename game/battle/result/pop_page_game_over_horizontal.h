#pragma once

#include "game/battle/result/pop_page_game_over_page.h"

#include <array>
#include <optional>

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

protected:
    /// The space between the last row shown and the button under it.
    static constexpr float kButtonGap = 24.0f;

    /// Puts the main button `gap` under the rows shown (the rewards or their tip, and the hints
    /// after a lost battle) and fits the frame to it, leaving no empty band where hidden hints
    /// would stand. Gives the button's new height from the body's middle, or nothing when the
    /// page lacks one of its parts.
    std::optional<float> FitFrameUnderRows(float gap);
    /// Lowers the rewards, their tip and the hints by `by` from where the template places them,
    /// making room for a line under the outcome; 0 puts them back.
    void LowerRows(float by);

private:
    void FillBounds();

    /// Where the template hangs the rewards, their tip and the hints, read on the first move.
    std::optional<std::array<float, 3>> _rowTops;
};

} // namespace ZarnGUI
