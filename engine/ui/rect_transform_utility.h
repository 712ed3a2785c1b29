#pragma once

#include "engine/math/vector.h"

#include <optional>

namespace engine {

class Camera;
class RectTransform;

/// Screen points against UI rectangles. Screen points are pixels from the bottom left; with
/// no camera the rectangle is taken to be on an overlay canvas, whose world units are pixels.
class RectTransformUtility {
public:
    /// The point in the rectangle's local space where the screen point's ray meets its plane;
    /// empty when the ray runs parallel to the plane or meets it behind the camera.
    static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                                     const Camera* camera);
    static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                                     const Camera* camera);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
    /// Pixels from the bottom left where a world point shows.
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
};

} // namespace engine
