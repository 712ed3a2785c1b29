#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace Zarn {

/// A smoke plume that trails a badly damaged plane: each frame it stands where its target is.
/// Idle plumes wait in the smoke pool with no target.
class PlaneSmokeControl : public engine::Component {
public:
    /// Follows a plane's model from now on; none to stop.
    void Follow(engine::Transform* target);

    engine::Ref<engine::Transform> Target;

protected:
    void OnFrame() override;
};

} // namespace Zarn
