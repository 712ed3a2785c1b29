#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Zarn {

/// The aiming reticle: every frame it stands on the screen where the plane's guns point, a little
/// towards where its nose points, and parks out of view while the plane is not flying and once
/// the battle is over.
class ReticleControl : public engine::Component {
public:
    /// Where the reticle parks out of view. The HUD's canvas draws at every depth, so it parks far
    /// below the screen rather than behind the camera.
    static constexpr engine::Vector3 InvisiblePoint{0.0f, -200000.0f, 0.0f};
    static constexpr float kHeadShare = 0.1484f;

protected:
    void OnLateFrame() override;

private:
    void Park();

    engine::Ref<engine::Transform> _root;
    engine::Ref<engine::Transform> _head;
};

} // namespace Zarn
