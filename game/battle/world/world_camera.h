#pragma once

namespace engine {
class Camera;
}

namespace Zarn {

/// The camera the battlefield's scenery dresses itself around: the camera manager's current
/// camera while a battle runs, else the scene's main camera (tagged "MainCamera"),
/// else the camera that draws the world; none when there is no camera at all.
class WorldCamera {
public:
    static engine::Camera* Current();
};

} // namespace Zarn
