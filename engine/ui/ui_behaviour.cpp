/*
 * Finds a UI component's rectangle through the object that carries it.
 */
#include "engine/ui/ui_behaviour.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform& UIBehaviour::GetRectTransform() const {
    return RectTransform::Of(GetGameObject());
}

} // namespace engine
