#pragma once

#include "engine/base/value.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/ui_behaviour.h"

namespace walks {

/// A tappable rectangle for the panels a walk builds for itself: a click calls the walk's Lua
/// function. It stands in for no game control; it only gives walks of the engine something to
/// press until the game's own controls are on screen.
class WalkButton : public engine::UIBehaviour, public engine::IPointerClickHandler {
public:
    /// The function value called on each click, with no arguments.
    engine::Value onClick;
    int clicks = 0;

    void OnPointerClick(engine::PointerEventData& eventData) override;
};

} // namespace walks
