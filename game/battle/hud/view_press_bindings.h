#pragma once

#include "engine/ui/event_interfaces.h"
#include "game/ui/binding/command_binding.h"

namespace Zarn {

/// Runs a command of the context when a finger presses this control: the hold-style HUD buttons
/// act on touch-down, not on a click.
class ViewPointerDownBinding : public ActionBinding, public engine::IPointerDownHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
};

/// Runs a command of the context when the finger that pressed this control lifts, wherever it is.
class ViewPointerUpBinding : public ActionBinding, public engine::IPointerUpHandler {
public:
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

} // namespace Zarn
