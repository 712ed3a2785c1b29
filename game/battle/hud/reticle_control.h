#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/battle/hud/own_plane_outline.h"

#include <vector>

namespace engine {
class Camera;
class RectTransform;
} // namespace engine

namespace Zarn {

/// The aiming reticle: every frame it stands on the screen where the plane's guns point, a little
/// towards where its nose points, and parks out of view while the plane is not flying and once
/// the battle is over. It never stands on the own plane: where the plane's outline on the screen
/// would reach its ring, it rises until it stands clear above it.
class ReticleControl : public engine::Component {
public:
    /// Where the reticle parks out of view. The HUD's canvas draws at every depth, so it parks far
    /// below the screen rather than behind the camera.
    static constexpr engine::Vector3 InvisiblePoint{0.0f, -200000.0f, 0.0f};
    static constexpr float kHeadShare = 0.1484f;
    /// How far the reticle's ring and ticks reach from its centre, and the sky kept between them
    /// and the plane, in the HUD's units.
    static constexpr float kReach = 48.0f;
    static constexpr float kClearance = 14.0f;

    /// How far a reticle centred at `at` must rise so that no point of the plane's outline (in the
    /// same units) comes within its reach and clearance: 0 when it stands clear already.
    static float LiftClear(engine::Vector2 at, const std::vector<engine::Vector2>& outline);

protected:
    void OnLateFrame() override;

private:
    void Park();
    /// The plane's outline as the HUD sees it now, in the reticle's parent's units.
    void ProjectOutline(engine::Camera& camera, engine::RectTransform& parent);

    engine::Ref<engine::Transform> _root;
    engine::Ref<engine::Transform> _head;
    OwnPlaneOutline _outline;
    std::vector<engine::Vector2> _projected;
};

} // namespace Zarn
