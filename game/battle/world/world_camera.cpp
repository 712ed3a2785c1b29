#include "game/battle/world/world_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/terrain/terrain_lod.h"
#include "game/battle/camera/camera_manager.h"

namespace Zarn {

engine::Camera* WorldCamera::Current() {
    if (CameraManager::Exist())
        if (engine::Camera* camera = CameraManager::Inst()->CurrentCamera())
            return camera;
    for (engine::Camera* camera : engine::Camera::AllCameras())
        if (camera->GetGameObject().CompareTag("MainCamera"))
            return camera;
    // A scene without a tagged camera is seen through the camera that draws the world.
    return engine::TerrainLod::ViewingCamera();
}

} // namespace Zarn
