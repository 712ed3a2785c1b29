/*
 * Shows or hides a part by activating or deactivating its whole game object.
 */
#include "game/hangar/decorations/plane_component_visible_controller.h"

#include "engine/scene/game_object.h"

namespace Zarn {

void PlaneComponentVisibleController::SetVisible(bool visible) {
    GetGameObject().SetActive(visible);
}

} // namespace Zarn
