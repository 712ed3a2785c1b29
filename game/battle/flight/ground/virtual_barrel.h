#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

#include <vector>

namespace Zarn {

/// The turret of a gun or missile site: the barrel part turns toward an aim point at a limited
/// rate, and the muzzle is where shots leave. The angle ranges are kept with the template, but
/// turrets have no view limit, so every point counts as in view.
class VirtualBarrel : public engine::Component {
public:
    static constexpr bool LIMIT_VIEW = false;

    engine::Ref<engine::Transform> barrelTrans;
    engine::Ref<engine::Transform> muzzleTrans;
    /// Allowed angle ranges per axis (from, to), in degrees.
    std::vector<engine::Vector2> eulerX;
    std::vector<engine::Vector2> eulerY;
    std::vector<engine::Vector2> eulerZ;
    engine::Ref<engine::Transform> trans;
    engine::Ref<engine::Transform> parentTrans;
    /// A reference point under the parent, where the barrel stood when it was made.
    engine::Ref<engine::Transform> tempTrans;
    /// Degrees per second.
    float rotateSpeed = 90.0f;

    bool IsInView(engine::Vector3 targetPos) const;
    /// Turns the barrel part toward the point by at most one frame's worth; always true.
    bool AimAtTargetPos(engine::Vector3 targetPos);
    /// Where shots leave: the muzzle, else the barrel, else this object.
    engine::Transform& Muzzle();

protected:
    void OnObjectCreated() override;
};

} // namespace Zarn
