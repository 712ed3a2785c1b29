#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace Zarn {

/// Hides the battle's overlay (markers, arrows, centre labels, the gold reward, the kill feed and
/// the missile warning) while a pop-up page or the layout editor is open over the battle, so that
/// the pop-up stands alone and nothing of the fight sticks out round it; the overlay comes back
/// as the last one closes. The flight lesson's title and its guide's speech box are pop-ups that
/// talk about the fight and what the overlay marks on it (the enemy's frame, its lock): under them
/// the overlay stays. It works through a canvas group on its own object.
class OverlayUnderPopUp : public engine::Component {
public:
    /// The page that edits the HUD's layout over the paused battle.
    static constexpr const char* kLayoutEditor = "KeyPositionPage";
    /// The pop-ups that lie over the fight as part of it: the flight lesson's title and guide.
    static const std::vector<std::string>& OverTheFight();

    /// Whether the overlay gives way now.
    static bool Covered();

protected:
    void OnLateFrame() override;
};

} // namespace Zarn
