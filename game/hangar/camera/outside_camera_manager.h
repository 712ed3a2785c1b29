#pragma once

#include "engine/scene/ref.h"
#include "game/core/base/component_singleton.h"

#include <array>

namespace engine {
class Camera;
}

namespace Zarn {

enum class OutsideCameraType : std::int32_t { None = 0, UICamera = 1, MainCamera = 2, MapCamera = 3 };

/// The cameras used outside battle: the interface camera, the hangar's main camera and the campaign
/// map's camera. Switching enables the chosen scene camera and disables the other; the interface
/// camera is never switched.
class OutsideCameraManager : public ComponentSingleton<OutsideCameraManager> {
public:
    engine::Ref<engine::Camera> UICamera;
    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<engine::Camera> MapCamera;

    engine::Camera* GetCamera(OutsideCameraType type) const;
    OutsideCameraType CurrentCameraType() const { return _currentCameraType; }
    /// The current camera; when it is missing, the main camera becomes current first.
    engine::Camera* CurrentCamera();
    void SwitchCamera(OutsideCameraType type);
    /// True when a camera of a listed type became current.
    bool SwitchCamera(engine::Camera* camera);

protected:
    void Construct() override;
    void Release() override {}

private:
    std::array<OutsideCameraType, 4> _cameraValues{};
    OutsideCameraType _currentCameraType = OutsideCameraType::None;
};

} // namespace Zarn
