#pragma once

#include "engine/math/vector.h"
#include "engine/ui/base_mesh_effect.h"

#include <array>
#include <vector>

namespace engine {
class RectTransform;
}

namespace Zarn {

/// The base of the game's own mesh effects: the measurements of the rectangle of the graphic it
/// rewrites (size, centre, world position, corners). The corner properties fill arrays the
/// effect owns, so a caller copies what it keeps before the next call.
class UIBaseEffect : public engine::BaseMeshEffect {
public:
    /// The rectangle of the graphic on this object (this object's own rectangle).
    engine::RectTransform& GetRectTransform() const;
    virtual float GetWidth() const;
    virtual float GetHeight() const;
    virtual engine::Vector2 GetRectSize() const;
    virtual engine::Vector2 GetRectCenter() const;
    virtual const std::array<engine::Vector3, 4>& GetWouldCorners();
    virtual const std::array<engine::Vector2, 4>& GetRectCorners();
    /// The rectangle's centre in world space (x and y).
    engine::Vector2 GetPosition() const;
    engine::Vector2 GetPoivt() const;
    /// The scale factor of the graphic's canvas; 1 without graphic or canvas.
    float GetScaleFactor() const;

    /// One quad's triangle-list vertices in unit half-sizes from the centre.
    std::vector<engine::Vector3> ImageOffset{{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}};
    /// Bottom left, top left, top right, bottom right.
    std::vector<engine::Vector2> CornersOffset{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

private:
    std::array<engine::Vector3, 4> wouldCorners{};
    std::array<engine::Vector2, 4> rectCorners{};
};

} // namespace Zarn
