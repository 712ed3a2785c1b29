/*
 * Both handlers ignore the event data and run the bound Action, if one is set.
 */
#include "game/battle/hud/view_press_bindings.h"

namespace Zarn {

void ViewPointerDownBinding::OnPointerDown(engine::PointerEventData&) {
    if (Action)
        Action();
}

void ViewPointerUpBinding::OnPointerUp(engine::PointerEventData&) {
    if (Action)
        Action();
}

} // namespace Zarn
