#pragma once

#include "engine/scene/component.h"

namespace Zarn {

/// Hides the battle's overlay (markers, arrows, centre labels, the gold reward, the kill feed and
/// the missile warning) while a pop-up page or the layout editor is open over the battle, so that
/// the pop-up stands alone and nothing of the fight sticks out round it; the overlay comes back
/// as the last one closes. It works through a canvas group on its own object.
class OverlayUnderPopUp : public engine::Component {
public:
    /// The page that edits the HUD's layout over the paused battle.
    static constexpr const char* kLayoutEditor = "KeyPositionPage";

    /// Whether the overlay gives way now.
    static bool Covered();

protected:
    void OnLateFrame() override;
};

} // namespace Zarn
