#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui_behaviour.h"

#include <array>
#include <vector>

namespace engine {
class RectTransform;
}

namespace Zarn {

/// A plain UI component base with the measurements of its own rectangle: size, centre, world
/// position and corners, as `UIBaseEffect` gives them for an effect's graphic.
class UIRectTransform : public engine::UIBehaviour {
public:
    /// Its own rectangle, looked up once.
    engine::RectTransform& GetRectTransform();
    virtual float GetWidth();
    virtual float GetHeight();
    virtual engine::Vector2 GetRectSize();
    virtual engine::Vector2 GetRectCenter();
    virtual const std::array<engine::Vector3, 4>& GetWouldCorners();
    virtual const std::array<engine::Vector2, 4>& GetRectCorners();
    engine::Vector2 GetPosition();
    engine::Vector2 GetPoivt();

    std::vector<engine::Vector2> CornersOffset{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

private:
    engine::Ref<engine::RectTransform> m_RectTransform;
    std::array<engine::Vector3, 4> wouldCorners{};
    std::array<engine::Vector2, 4> rectCorners{};
};

} // namespace Zarn
