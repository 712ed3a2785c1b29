#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Zarn {

/// A burning piece that flies off at a random tilt and slowly turns to dive straight down.
class PlaneFireMove : public engine::Component {
public:
    engine::Quaternion targetRot;
    float speed = 100.0f;
    engine::Ref<engine::Transform> myTransform;

protected:
    void OnObjectCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;
};

} // namespace Zarn
