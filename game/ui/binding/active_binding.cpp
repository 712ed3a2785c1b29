/*
 * Applies a flag to the object itself, as its active state or as one of two positions, set in
 * world or local space by `Space`.
 */
#include "game/ui/binding/active_binding.h"

#include "engine/scene/game_object.h"

namespace Zarn {

void ActiveBinding::ApplyNewValue(bool value) {
    GetGameObject().SetActive(value);
}

void ActivePositionBinding::ApplyNewValue(bool value) {
    const engine::Vector3 position = value ? ActivePosition : DeactivePosition;
    if (Space == engine::Space::World)
        GetTransform().SetPosition(position);
    else
        GetTransform().SetLocalPosition(position);
}

} // namespace Zarn
