/*
 * Copies the far camera's settings in the late phase, so changes made during the frame's updates
 * are picked up in the same frame.
 */
#include "game/battle/camera/near_camera_control.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace Zarn {

void NearCameraControl::OnLateFrame() {
    auto* nearCamera = GetComponent<engine::Camera>();
    if (nearCamera == nullptr || !farCamera)
        return;
    nearCamera->SetEnabled(farCamera->IsEnabled());
    nearCamera->fieldOfView = farCamera->fieldOfView;
    nearCamera->depth = farCamera->depth + 1.0f;
}

} // namespace Zarn
