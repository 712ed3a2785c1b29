#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Zarn {

/// Spins its object about its own axes: `forward` × `speed` degrees per second of game time, so a
/// paused game stops it.
class RotateSceneObject : public engine::Component {
public:
    float speed = 10.0f;
    engine::Vector3 forward = engine::Vector3::Forward();
    engine::Ref<engine::Transform> myTransform;

protected:
    void OnObjectCreated() override;
    void OnFrame() override;
};

} // namespace Zarn
