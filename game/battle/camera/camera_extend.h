#pragma once

namespace engine {
class Camera;
}

namespace Zarn {

/// Screen and world points for script patches, which pass plain numbers and read them back.
class CameraExtend {
public:
    static void WorldToScreenPoint(const engine::Camera& camera, float& x, float& y, float& z);
    static void ScreenToWorldPoint(const engine::Camera& camera, float& x, float& y, float& z);
};

} // namespace Zarn
