/*
 * Sets up the weather camera to draw over the existing picture and copies the live camera's
 * rotation late in each frame.
 */
#include "game/battle/world/weather_controller.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "game/battle/camera/camera_manager.h"

namespace Zarn {

void WeatherController::OnObjectCreated() {
    if (engine::Camera* camera = WeatherCamera.Get()) {
        camera->clearFlags = engine::CameraClearFlags::Depth;
        camera->SetEnabled(true);
    }
}

void WeatherController::OnLateFrame() {
    if (!CameraManager::Exist())
        return;
    // Only the rotation is taken over; the layer's position is left alone.
    if (const engine::Camera* current = CameraManager::Inst()->CurrentCamera())
        GetTransform().SetRotation(current->Rotation());
}

} // namespace Zarn
