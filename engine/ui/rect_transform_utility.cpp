/*
 * Converts between screen points and the plane of a UI rectangle. The hit test builds on the local
 * point, which builds on a ray cast from the screen onto the rectangle's plane. A null camera
 * means that screen and world x and y are the same.
 */
#include "engine/ui/rect_transform_utility.h"

#include "engine/math/matrix4x4.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

#include <cmath>

namespace engine {

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                const Camera* camera) {
    // Without a camera the ray starts at z = -1 and runs along +z, so an unrotated rectangle at z
    // = 0 is met at t = 1.
    Vector3 origin{screenPoint.x, screenPoint.y, -1.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
    if (camera != nullptr) {
        origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, camera->nearClipPlane});
        const Vector3 far = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, camera->farClipPlane});
        direction = (far - origin).Normalized();
    }
    const Matrix4x4 toWorld = rect.LocalToWorld();
    const Vector3 planePoint = toWorld.GetPosition();
    const Vector3 normal = toWorld.MultiplyVector({0, 0, 1}).Normalized();
    const float along = Vector3::Dot(direction, normal);
    // The ray runs along the plane, as when the rectangle is seen edge-on; dividing by a value
    // this small would give no usable point.
    if (std::fabs(along) < 1e-6f)
        return std::nullopt;
    const float t = Vector3::Dot(planePoint - origin, normal) / along;
    // The plane lies behind the ray's start, which with a camera is on the near clip plane.
    if (t < 0.0f)
        return std::nullopt;
    return origin + direction * t;
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                const Camera* camera) {
    const auto world = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
    if (!world)
        return std::nullopt;
    // Local space has its origin at the pivot, as `GetRect` does, so the result can be tested
    // against that rectangle directly.
    const Vector3 local = rect.WorldToLocal().MultiplyPoint3x4(*world);
    return Vector2{local.x, local.y};
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    const auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    return local && rect.GetRect().Contains(*local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (camera == nullptr)
        return {world.x, world.y};
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

} // namespace engine
