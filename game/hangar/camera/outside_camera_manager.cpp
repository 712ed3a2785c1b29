/*
 * Keeps at most one scene camera current outside battle. Requests by type are turned into a
 * pointer by GetCamera and end in the pointer overload of SwitchCamera, which enables the match,
 * disables the other scene camera and records the type. CurrentCamera relies on that record and
 * falls back to the main camera when it leads to none.
 */
#include "game/hangar/camera/outside_camera_manager.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"

#include <string>

namespace Zarn {

namespace {

const char* CameraTypeName(OutsideCameraType type) {
    switch (type) {
    case OutsideCameraType::UICamera:
        return "UICamera";
    case OutsideCameraType::MainCamera:
        return "MainCamera";
    case OutsideCameraType::MapCamera:
        return "MapCamera";
    default:
        return "None";
    }
}

} // namespace

void OutsideCameraManager::Construct() {
    // SwitchCamera walks this list, so a new camera type has to be added here as well as in
    // GetCamera.
    _cameraValues = {OutsideCameraType::None, OutsideCameraType::UICamera, OutsideCameraType::MainCamera,
                     OutsideCameraType::MapCamera};
}

engine::Camera* OutsideCameraManager::GetCamera(OutsideCameraType type) const {
    switch (type) {
    case OutsideCameraType::UICamera:
        return UICamera.Get();
    case OutsideCameraType::MainCamera:
        return MainCamera.Get();
    case OutsideCameraType::MapCamera:
        return MapCamera.Get();
    default:
        return nullptr;
    }
}

engine::Camera* OutsideCameraManager::CurrentCamera() {
    // Also true at the start, when the type is None; without a main camera the result is still
    // null.
    if (GetCamera(_currentCameraType) == nullptr)
        SwitchCamera(OutsideCameraType::MainCamera);
    return GetCamera(_currentCameraType);
}

void OutsideCameraManager::SwitchCamera(OutsideCameraType type) {
    SwitchCamera(GetCamera(type));
}

bool OutsideCameraManager::SwitchCamera(engine::Camera* camera) {
    // Null changes nothing: the present camera stays enabled and current.
    if (camera == nullptr)
        return false;
    OutsideCameraType chosen = OutsideCameraType::None;
    for (const OutsideCameraType type : _cameraValues) {
        engine::Camera* candidate = GetCamera(type);
        if (type == OutsideCameraType::UICamera || candidate == nullptr)
            continue;
        candidate->SetEnabled(candidate == camera);
        if (candidate == camera)
            chosen = type;
    }
    _currentCameraType = chosen;
    engine::Log::Debug(std::string("[") + CameraTypeName(chosen) + "]Switch To[" + CameraTypeName(chosen) + "]");
    return chosen != OutsideCameraType::None;
}

} // namespace Zarn
