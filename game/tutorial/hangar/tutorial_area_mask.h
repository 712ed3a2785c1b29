#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/maskable_graphic.h"
#include "engine/ui/raycast_filter.h"
#include "engine/ui/rect_transform.h"

namespace Zarn {

/// The guide's darkened screen with one clear hole over the control the player should tap. It
/// draws four bands around the hole and takes every touch outside it; touches inside pass through
/// to whatever lies below. Without a target it takes every touch, and the picture keeps the last
/// hole until a new target is set (the mesh is rebuilt only when asked).
class TutorialAreaMask : public engine::MaskableGraphic, public engine::IRaycastFilter {
public:
    static constexpr int kVertexCount = 16;
    static constexpr int kTriangleCount = 8;

    /// The control the hole is cut over; it may be destroyed at any time.
    engine::Ref<engine::RectTransform> targetRect;
    /// The hole's centre in the mask's local space, and its size, as last built.
    engine::Vector2 centerPos{0.0f, 0.0f};
    engine::Vector2 size{100.0f, 100.0f};

    /// Rebuilds the picture at the next canvas update.
    void UpdateHotArea();
    /// True when the mask takes the touch: the point lies outside the target's rectangle.
    bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const override;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    /// Takes the hole's centre and size from the target's corners as the mask sees them, so a
    /// target pivoted off its centre, scaled or on another canvas still lies inside its hole.
    void FollowTarget(const engine::RectTransform& target);
};

} // namespace Zarn
