#pragma once

#include "game/battle/result/pop_page_game_over_horizontal.h"
#include "game/ui/binding/property.h"

#include <string>

namespace ZarnGUI {

/// The campaign's result page: the mode (or the boss) as subtitle, the duel's score, and what
/// lost the battle, when it was lost and the game knows (a crash, being shot down, giving up, the time).
class PopPage_GameOverMap : public PopPage_GameOverHorizontal {
public:
    void OnRefresh() override;
    /// The text key of what lost the battle just ended, or empty when the game does not know.
    static std::string LossCauseKey();
    std::string Cause() const { return _privateCauseProperty.Value; }

private:
    /// The height of the line under the outcome that says what ended the battle.
    static constexpr float kCauseBand = 48.0f;

    Zarn::Property<std::string> _privateCauseProperty;
};

} // namespace ZarnGUI
