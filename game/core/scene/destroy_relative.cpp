/*
 * Reacts to an object's destruction or a call of `End` by deactivating objects with
 * `SetActive(false)`, never by destroying them.
 */
#include "game/core/scene/destroy_relative.h"

#include "engine/scene/game_object.h"

namespace Zarn {

void DestroyRelative::OnObjectDestroyed() {
    for (const engine::Ref<engine::GameObject>& relative : relativeObjs) {
        if (engine::GameObject* object = relative.Get())
            object->SetActive(false);
    }
}

void EmitAutoDisable::End() {
    GetGameObject().SetActive(false);
}

} // namespace Zarn
