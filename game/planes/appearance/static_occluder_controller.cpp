/*
 * Puts its object's highlightable component into occluder mode on creation, adding the component
 * only if the object has none yet.
 */
#include "game/planes/appearance/static_occluder_controller.h"

#include "engine/render/highlightable_object.h"
#include "engine/scene/game_object.h"

namespace Zarn {

void StaticOccluderController::OnObjectCreated() {
    auto* highlight = GetGameObject().GetComponent<engine::HighlightableObject>();
    if (highlight == nullptr)
        highlight = &GetGameObject().AddComponent<engine::HighlightableObject>();
    highlight->SetOccluder(true);
}

} // namespace Zarn
