/*
 * Wraps the camera's two point conversions so that x, y and z serve as both input and output, the
 * result overwriting the point passed in.
 */
#include "game/battle/camera/camera_extend.h"

#include "engine/render/camera.h"

namespace Zarn {

void CameraExtend::WorldToScreenPoint(const engine::Camera& camera, float& x, float& y, float& z) {
    const engine::Vector3 p = camera.WorldToScreenPoint({x, y, z});
    x = p.x;
    y = p.y;
    z = p.z;
}

void CameraExtend::ScreenToWorldPoint(const engine::Camera& camera, float& x, float& y, float& z) {
    const engine::Vector3 p = camera.ScreenToWorldPoint({x, y, z});
    x = p.x;
    y = p.y;
    z = p.z;
}

} // namespace Zarn
