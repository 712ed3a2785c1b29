/*
 * Passes the engine's dimension-change callback on as an event, after the base handling.
 */
#include "game/ui/widgets/layout/rect_transform_listener.h"

namespace Zarn {

void RectTransformListener::OnRectTransformDimensionsChange() {
    UIBehaviour::OnRectTransformDimensionsChange();
    rectSizeChanged.Invoke();
}

} // namespace Zarn
