#pragma once

#include "engine/math/vector.h"

namespace engine {

class Camera;

/// A component that narrows where touches find its object (a sprite's shape, an enlarged
/// area): a graphic is hit only when every filter on it and above accepts the point.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

} // namespace engine
