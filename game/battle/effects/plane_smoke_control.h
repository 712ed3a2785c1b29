#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Transform;
}

namespace Zarn {

/// A smoke plume that trails a badly damaged plane: each frame it stands where its target is.
/// Idle plumes wait in the smoke pool with no target.
class PlaneSmokeControl : public engine::Component {
public:
    engine::Ref<engine::Transform> Target;

protected:
    void OnFrame() override;
};

} // namespace Zarn
