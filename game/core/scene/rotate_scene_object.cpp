/*
 * Scales each turn by the frame's length, so 10 degrees per second over 0.02 s adds 0.2 degrees.
 */
#include "game/core/scene/rotate_scene_object.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace Zarn {

void RotateSceneObject::OnObjectCreated() {
    myTransform = &GetTransform();
}

void RotateSceneObject::OnFrame() {
    myTransform->Rotate(forward * speed * engine::Time::DeltaTime(), engine::Space::Self);
}

} // namespace Zarn
